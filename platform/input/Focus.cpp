#include "platform/input/Focus.h"

#include "platform/engine/Engine.h"
#include "platform/widgets/Dropdown.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Vec2 Centre(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

bool UnderGrid(const SceneObject& o) {
    for (const SceneObject* a = o.Parent(); a; a = a->Parent())
        if (a->Get<FocusGrid>()) return true;
    return false;
}

SceneObject* NearestButton(SceneObject* o) {
    for (; o; o = o->Parent())
        if (auto* b = o->Get<Button>()) return b->interactable ? o : nullptr;
    return nullptr;
}

bool IsDescendantOrSelf(const SceneObject* o, const SceneObject& ancestor) {
    for (; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

void CollectButtons(SceneObject& root, std::vector<SceneObject*>& out) {
    root.ForEach([&out](SceneObject& o) {
        const auto* b = o.Get<Button>();
        if (b && b->interactable && o.ActiveInHierarchy() && !UnderGrid(o)) out.push_back(&o);
    });
}

} // namespace

namespace {
ScrollRect* EnclosingScrollView(const SceneObject& o) {
    for (const SceneObject* a = o.Parent(); a; a = a->Parent())
        if (auto* scroll = a->Get<ScrollRect>()) return scroll;
    return nullptr;
}
} // namespace

bool KeyboardFocus::Reachable(const SceneObject& button) {
    if (!button.ActiveInHierarchy()) return false;
    const Rect r = button.CanvasRect();
    if (r.w <= 0 || r.h <= 0) return false;
    // An item of a list counts when the list can be reached: focusing it scrolls it into view.
    if (ScrollRect* scroll = EnclosingScrollView(button)) {
        SceneObject* hit = engine_.HitTest(Centre(scroll->Viewport()->CanvasRect()));
        return hit && IsDescendantOrSelf(hit, *scroll->Owner());
    }
    // What a click at its centre would reach: a covered or scrolled-away button is not reachable.
    for (SceneObject* hit = engine_.HitTest(Centre(r)); hit; hit = hit->Parent())
        if (hit->Get<Button>()) return hit == &button;
    return false;
}

bool KeyboardFocus::GridReachable(const FocusGrid& grid, int row, int column) {
    SceneObject* owner = grid.Owner();
    if (!owner || !owner->ActiveInHierarchy() || !grid.cellRect) return false;
    // At the cell's centre there is the grid itself, nothing, or a button standing on it (a tutorial's
    // finger that stands for the cell's button); not a dialog's panel or another layer.
    SceneObject* hit = engine_.HitTest(Centre(grid.cellRect(row, column)));
    return !hit || IsDescendantOrSelf(hit, *owner) || NearestButton(hit);
}

FocusGrid* KeyboardFocus::Grid() const {
    if (!cell_) return nullptr;
    SceneObject* owner = cell_->grid.Get();
    return owner ? owner->Get<FocusGrid>() : nullptr;
}

FocusGrid* KeyboardFocus::FirstReachableGrid() {
    FocusGrid* found = nullptr;
    for (SceneObject* root : {&engine_.SceneRoot(), &engine_.PersistentRoot()})
        root->ForEach([&](SceneObject& o) {
            auto* grid = o.Get<FocusGrid>();
            if (!found && grid && grid->rows > 0 && grid->columns > 0 && GridReachable(*grid, 0, 0))
                found = grid;
        });
    return found;
}

std::vector<SceneObject*> KeyboardFocus::TabStops() {
    engine_.LayOut();
    std::vector<SceneObject*> buttons;
    CollectButtons(engine_.SceneRoot(), buttons);
    CollectButtons(engine_.PersistentRoot(), buttons);
    std::erase_if(buttons, [this](SceneObject* b) { return !Reachable(*b); });
    // Reading order: rows from the top (a row is 60 canvas units high), then from the left.
    auto band = [](const SceneObject* o) {
        const Rect r = o->CanvasRect();
        return static_cast<int>(std::floor(-(r.y + r.h / 2) / 60.0f));
    };
    std::stable_sort(buttons.begin(), buttons.end(), [&band](const SceneObject* a, const SceneObject* b) {
        if (band(a) != band(b)) return band(a) < band(b);
        return a->CanvasRect().x < b->CanvasRect().x;
    });
    return buttons;
}

SceneObject* KeyboardFocus::DefaultButton() {
    for (SceneObject* b : TabStops())
        if (b->Get<Button>()->keyboardDefault) return b;
    return nullptr;
}

std::optional<Rect> KeyboardFocus::FocusRect() {
    if (SceneObject* o = object_.Get(); o && Reachable(*o)) return o->CanvasRect();
    if (FocusGrid* grid = Grid(); grid && GridReachable(*grid, cell_->row, cell_->column))
        return grid->cellRect(cell_->row, cell_->column);
    return std::nullopt;
}

SceneObject* KeyboardFocus::Target() {
    if (SceneObject* o = object_.Get(); o && Reachable(*o)) return o;
    if (FocusGrid* grid = Grid(); grid && GridReachable(*grid, cell_->row, cell_->column))
        return NearestButton(engine_.HitTest(Centre(grid->cellRect(cell_->row, cell_->column))));
    return DefaultButton(); // nothing focused in reach (a dialog covers it): Enter is the dialog's OK / Yes
}

bool KeyboardFocus::ObjectInReach() {
    SceneObject* o = object_.Get();
    return o && Reachable(*o);
}

void KeyboardFocus::Refresh() {
    // A focused button that went out of reach (its dialog closed, it was scrolled away) is let go; a
    // board cell is kept, for when the board is uncovered again.
    // A drop-down whose own open list covers it keeps the focus.
    SceneObject* o = object_.Get();
    const Dropdown* list = o ? o->Get<Dropdown>() : nullptr;
    if (o && !Reachable(*o) && !(list && list->IsExpanded())) object_ = {};
}

void KeyboardFocus::Clear() {
    cell_.reset();
    object_ = {};
    shown_ = false;
}

void KeyboardFocus::Move(int dx, int dy) {
    if (SceneObject* o = object_.Get(); o && Reachable(*o)) {
        MoveAmongButtons(dx, dy);
        return;
    }
    object_ = {};
    if (FocusGrid* grid = Grid(); grid && GridReachable(*grid, cell_->row, cell_->column)) {
        cell_->column = std::clamp(cell_->column + dx, 0, std::max(0, grid->columns - 1));
        cell_->row = std::clamp(cell_->row + dy, 0, std::max(0, grid->rows - 1));
        return;
    }
    // Nothing in reach has the focus. A board's focus stands at row 0, column 0 from the start, so the
    // first arrow already moves it; elsewhere (a dialog over the board) the first arrow picks the first
    // button.
    if (FocusGrid* grid = FirstReachableGrid()) {
        cell_ = CellFocus{grid->Owner()->Handle(), 0, 0};
        Move(dx, dy);
        return;
    }
    const auto stops = TabStops();
    if (!stops.empty()) object_ = stops.front()->Handle();
}

void KeyboardFocus::MoveAmongButtons(int dx, int dy) {
    SceneObject* from = object_.Get();
    const Vec2 origin = Centre(from->CanvasRect());
    SceneObject* best = nullptr;
    float bestScore = 0;
    for (SceneObject* b : TabStops()) {
        if (b == from) continue;
        const Vec2 d = Centre(b->CanvasRect()) - origin;
        // Canvas y grows upwards, so the Down key looks for a smaller y.
        const float along = dx != 0 ? d.x * static_cast<float>(dx) : -d.y * static_cast<float>(dy);
        const float across = dx != 0 ? std::fabs(d.y) : std::fabs(d.x);
        if (along <= 1) continue;
        const float score = along + 2 * across; // the nearest in that direction, keeping to the line
        if (!best || score < bestScore) best = b, bestScore = score;
    }
    if (best) object_ = best->Handle();
}

void KeyboardFocus::ScrollIntoView() {
    SceneObject* o = object_.Get();
    ScrollRect* scroll = o ? EnclosingScrollView(*o) : nullptr;
    if (!scroll) return;
    const Rect view = scroll->Viewport()->CanvasRect(), item = o->CanvasRect();
    const bool inside = item.x >= view.x - 0.5f && item.y >= view.y - 0.5f &&
                        item.x + item.w <= view.x + view.w + 0.5f &&
                        item.y + item.h <= view.y + view.h + 0.5f;
    if (!inside) scroll->CenterOnItem(*o);
}

Dropdown* KeyboardFocus::OpenList() {
    Dropdown* open = nullptr;
    engine_.SceneRoot().ForEach([&open](SceneObject& o) {
        if (auto* list = o.Get<Dropdown>(); !open && list && list->IsExpanded()) open = list;
    });
    return open;
}

void KeyboardFocus::Handle(Key key) {
    shown_ = true;
    // An open drop-down list has the keys: the arrows move its highlighted row, Enter or Space chooses
    // it, Tab closes the list without a choice.
    if (Dropdown* open = OpenList()) {
        object_ = open->Owner()->Handle();
        if (key == Key::Up || key == Key::Left) open->MoveHighlight(-1);
        if (key == Key::Down || key == Key::Right) open->MoveHighlight(1);
        if (key == Key::Enter || key == Key::Space) open->ChooseHighlighted();
        if (key == Key::Tab || key == Key::BackTab) open->Hide();
        return;
    }
    switch (key) {
    case Key::Left:
        Move(-1, 0);
        ScrollIntoView();
        break;
    case Key::Right:
        Move(1, 0);
        ScrollIntoView();
        break;
    case Key::Up:
        Move(0, -1);
        ScrollIntoView();
        break;
    case Key::Down:
        Move(0, 1);
        ScrollIntoView();
        break;
    case Key::Tab:
    case Key::BackTab: {
        const auto stops = TabStops();
        if (stops.empty()) break;
        SceneObject* current = object_.Get();
        auto it = std::find(stops.begin(), stops.end(), current);
        size_t index = 0;
        if (it != stops.end()) {
            const size_t at = static_cast<size_t>(it - stops.begin());
            index = key == Key::Tab ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
        } else if (key == Key::BackTab) {
            index = stops.size() - 1;
        }
        object_ = stops[index]->Handle(); // the board's cell stays, for the arrows to come back to
        ScrollIntoView();
        break;
    }
    case Key::Enter:
    case Key::Space:
        if (FocusGrid* grid = Grid();
            !ObjectInReach() && grid && GridReachable(*grid, cell_->row, cell_->column)) {
            // A cell is clicked where it stands, as the pointer would: an empty cell takes nothing.
            const Vec2 at = engine_.CanvasToScreenPoint(Centre(grid->cellRect(cell_->row, cell_->column)));
            engine_.SendPointer({PointerKind::Down, at});
            engine_.SendPointer({PointerKind::Up, at});
        } else if (SceneObject* target = Target()) {
            engine_.Click(*target);
        }
        Refresh(); // the click may have closed what held the focus
        break;
    }
}

} // namespace platform
