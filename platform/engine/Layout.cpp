// Grid layout and scroll view placement.

#include "platform/engine/Components.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A positive constraintCount wins outright; otherwise as many cells as fit in the width between
// the paddings. The last cell needs no spacing after it, so one spacing is added before dividing:
// 320 usable with 100 wide cells and spacing 10 gives 330 / 110 = 3. The result is at least 1, so
// Layout() can divide by it.
int GridLayout::ColumnCount() const {
    if (constraintCount > 0) return constraintCount;
    const SceneObject* owner = Owner();
    if (!owner || cellSize.x + spacing.x <= 0) return 1;
    const float usable = owner->LayoutSize().x - paddingLeft - paddingRight;
    return std::max(1, static_cast<int>(std::floor((usable + spacing.x) / (cellSize.x + spacing.x))));
}

void GridLayout::Layout() {
    SceneObject* owner = Owner();
    if (!owner) return;
    const int columns = ColumnCount();
    const float width = owner->LayoutSize().x;
    const float block =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    // Centres the block of columns between the paddings; a block wider than that sticks out
    // equally on both sides.
    const float left = paddingLeft + (width - paddingLeft - paddingRight - block) / 2;
    int count = 0;
    for (const auto& child : owner->Children())
        if (child->ActiveSelf()) ++count;
    // With 7 active children in 3 columns, lastRow is 6 / 3 = 2 and inLastRow is 7 - 6 = 1.
    const int lastRow = count > 0 ? (count - 1) / columns : 0;
    const int inLastRow = count - lastRow * columns;
    int index = 0;
    for (const auto& child : owner->Children()) {
        if (!child->ActiveSelf()) continue;
        const int row = index / columns, column = index % columns;
        // Half the width of the missing cells: one cell left in a row of 3, 100 wide with spacing
        // 10, moves by 2 * 110 / 2 = 110, under the middle column. centerOnlyRow does this only
        // when the grid has a single row.
        const float shift = (centerLastRow || (centerOnlyRow && lastRow == 0)) && row == lastRow
                                ? static_cast<float>(columns - inLastRow) * (cellSize.x + spacing.x) / 2
                                : 0;
        RectTransform& r = child->Rect();
        // Anchored to the owner's top-left corner with a centre pivot, so anchoredPosition is the
        // cell's centre and rows go down into negative y.
        r.anchorMin = r.anchorMax = {0, 1};
        r.pivot = {0.5f, 0.5f};
        r.sizeDelta = cellSize;
        r.anchoredPosition = {
            left + shift + static_cast<float>(column) * (cellSize.x + spacing.x) + cellSize.x / 2,
            -(paddingTop + static_cast<float>(row) * (cellSize.y + spacing.y) + cellSize.y / 2)};
        ++index;
    }
    if (fitHeight) {
        // Rounds up, so a partly filled row counts whole; no active children give 0 rows and only
        // the paddings remain.
        const int rows = (index + columns - 1) / columns;
        const float height = paddingTop + paddingBottom + static_cast<float>(rows) * cellSize.y +
                             static_cast<float>(std::max(0, rows - 1)) * spacing.y;
        RectTransform& r = owner->Rect();
        const float stretched =
            owner->Parent() ? (r.anchorMax.y - r.anchorMin.y) * owner->Parent()->LayoutSize().y : 0;
        // sizeDelta comes on top of what the anchors stretch: for a height of 300 with anchors
        // spanning a parent 500 high, it is -200.
        r.sizeDelta.y = height - stretched;
    }
}

SceneObject* ScrollRect::Content() const {
    if (content) return content;
    return Owner() ? Owner()->FindChild("Viewport/Content") : nullptr;
}

SceneObject* ScrollRect::Viewport() const {
    if (!Owner()) return nullptr;
    SceneObject* viewport = Owner()->FindChild("Viewport");
    return viewport ? viewport : Owner();
}

// Both axes run from 0 to 1, with x 0 at the left and y 1 at the top. CenterOnItem() and DragBy()
// rely on the clamp here and may pass values beyond the ends.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    normalized_ = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
    Apply();
}

namespace {
// Scrollable distance per axis, 0 where the content fits; callers test for that before dividing by
// it.
Vec2 Overflow(const SceneObject& content, const SceneObject& viewport) {
    const Vec2 c = content.LayoutSize(), v = viewport.LayoutSize();
    return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}
} // namespace

void ScrollRect::Apply() {
    SceneObject* c = Content();
    SceneObject* v = Viewport();
    if (!c || !v || c == v) return;
    RectTransform& r = c->Rect();
    // Hang the content from the viewport's top-left corner, keeping its size; the offset is the
    // scrolled distance.
    const Vec2 size = c->LayoutSize(), viewSize = v->LayoutSize();
    r.anchorMin.y = r.anchorMax.y = 1;
    r.sizeDelta.y = size.y;
    if (horizontal) {
        r.anchorMin.x = r.anchorMax.x = 0;
        r.sizeDelta.x = size.x;
    } else {
        r.anchorMin.x = 0, r.anchorMax.x = 1;
        // Here the anchors span the viewport's width, so only the difference is stored: content
        // 500 wide in a view of 600 gets -100.
        r.sizeDelta.x = size.x - viewSize.x;
    }
    r.pivot = {0, 1};
    const Vec2 overflow = Overflow(*c, *v);
    // With content 1000 high in a view of 400 the overflow is 600, so a y of 0.25 lifts the
    // content by 0.75 * 600 = 450.
    r.anchoredPosition = {horizontal ? -normalized_.x * overflow.x : 0,
                          vertical ? (1 - normalized_.y) * overflow.y : 0};
}

void ScrollRect::CenterOnItem(const SceneObject& item) {
    SceneObject* c = Content();
    SceneObject* v = Viewport();
    if (!c || !v || c == v) return;
    Apply(); // the content's place follows the current size before measuring from it
    const Rect contentRect = c->CanvasRect(), itemRect = item.CanvasRect();
    const Vec2 scale = c->LossyScale();
    const Vec2 overflow = Overflow(*c, *v);
    const Vec2 view = v->LayoutSize();
    Vec2 position = normalized_;
    if (vertical && overflow.y > 0) {
        // Canvas distances are divided by the content's scale to match the layout units of
        // overflow and view; the lower bound avoids dividing by zero.
        const float fromTop =
            (contentRect.y + contentRect.h - (itemRect.y + itemRect.h / 2)) / std::max(scale.y, 1e-6f);
        // An item 500 from the top, view 400 and overflow 600 give 1 - 300 / 600 = 0.5. Items near
        // an end give values outside 0 to 1 and stop at that end instead of being centred.
        position.y = 1 - (fromTop - view.y / 2) / overflow.y;
    }
    if (horizontal && overflow.x > 0) {
        const float fromLeft = (itemRect.x + itemRect.w / 2 - contentRect.x) / std::max(scale.x, 1e-6f);
        position.x = (fromLeft - view.x / 2) / overflow.x;
    }
    SetNormalizedPosition(position);
}

} // namespace platform

namespace platform {

// Turns a drag distance into a share of the overflow: at scale 1, 60 upwards over an overflow of
// 600 lowers y by 0.1. An axis that is disabled or has no overflow keeps its position.
void ScrollRect::DragBy(Vec2 delta) {
    SceneObject* c = Content();
    SceneObject* v = Viewport();
    if (!c || !v || c == v) return;
    const Vec2 overflow = Overflow(*c, *v);
    const Vec2 scale = c->LossyScale();
    Vec2 position = normalized_;
    // Content follows the pointer: dragging up shows what lies further down (y of 1 is the top).
    if (vertical && overflow.y > 0) position.y -= delta.y / std::max(scale.y, 1e-6f) / overflow.y;
    if (horizontal && overflow.x > 0) position.x -= delta.x / std::max(scale.x, 1e-6f) / overflow.x;
    SetNormalizedPosition(position);
}

void ScrollRect::ScrollBy(Vec2 notches) {
    // A notch away from the user shows what lies above, as the wheel does in every list.
    DragBy({notches.x * scrollSensitivity, -notches.y * scrollSensitivity});
}

} // namespace platform
