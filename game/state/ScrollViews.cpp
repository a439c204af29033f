// Fits a grid of items in a scroll view to the canvas width.

#include "game/state/SceneServices.h"
#include "platform/device/Log.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace game {

void ScrollViewItemsAutoAdjust(platform::Engine& pEngine, const std::string& pScrollViewName,
                               const std::string& pScrollViewItemAutoAdjust,
                               bool pScrollViewItemSpaceWidthAufoAdjust, int pScrollViewSpaceBetweenMin,
                               int pScrollViewSpaceLeftRight) {
    platform::SceneObject* scrollView = pEngine.Find(pScrollViewName);
    platform::SceneObject* content = pEngine.Find(pScrollViewName + "/Viewport/Content");
    platform::SceneObject* canvas = pEngine.Find("Canvas");
    // grid is null both when the content object is missing and when it carries no GridLayout, so
    // one test covers both.
    platform::GridLayout* grid = content ? content->Get<platform::GridLayout>() : nullptr;
    if (!scrollView || !grid || !canvas) {
        platform::Log("scroll view \"" + pScrollViewName +
                      "\" has no grid content or there is no Canvas; left as it is");
        return;
    }
    const float canvasWidth = canvas->LayoutSize().x;
    const float cellWidth = grid->cellSize.x;

    // The scroll view spans the canvas width, keeping its height.
    platform::RectTransform& r = scrollView->Rect();
    // Anchors set apart already give the view a share of its parent's width, and sizeDelta.x
    // supplies the rest: with canvas and parent both 1080 wide, anchors 0 to 1 leave 0 to add,
    // while anchors at one point leave 1080.
    const float stretched =
        scrollView->Parent() ? (r.anchorMax.x - r.anchorMin.x) * scrollView->Parent()->LayoutSize().x : 0;
    r.sizeDelta.x = canvasWidth - stretched;

    const float usable = canvasWidth - 2.0f * static_cast<float>(pScrollViewSpaceLeftRight);
    if (pScrollViewItemAutoAdjust == "ColumnCnt") {
        const float gap = static_cast<float>(pScrollViewSpaceBetweenMin);
        // Counts the columns whose cells and minimum gaps stay strictly below the usable width:
        // with 1000 usable, cells of 300 and a gap of 40, three columns take 980 and a fourth
        // would need 1320, so the count is 3.
        int columns = 0;
        // A cell of no width would fit without end; such a grid keeps one column.
        if (cellWidth + gap > 0)
            while (static_cast<float>(columns + 1) * cellWidth + static_cast<float>(columns) * gap < usable)
                ++columns;
        // A cell too wide to fit even once still gets a column.
        grid->constraintCount = std::max(1, columns);
    }
    // Read back from the grid because in modes other than ColumnCnt the grid's existing count
    // applies.
    const int columns = grid->constraintCount;
    // The width left over is divided by the number of columns, not of gaps: 1000 usable with three
    // cells of 300 gives a spacing of about 33.3. Cells wider than the usable width together give
    // 0 instead of a negative spacing.
    if (columns >= 2 && pScrollViewItemSpaceWidthAufoAdjust)
        grid->spacing.x =
            std::max(0.0f, (usable - cellWidth * static_cast<float>(columns)) / static_cast<float>(columns));
    // Has to come last, so that the items are placed with the new column count and spacing.
    grid->Layout();
}

} // namespace game
