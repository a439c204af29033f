// Fitting a grid of items in a scroll view to the canvas width, and scrolling to an item.

#include "game/scenekit/LayoutKit.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

namespace {

using platform::GridLayout;
using platform::SceneObject;

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override { MakeEngine(1080); }
    // The canvas takes the screen's shape, so a canvas of another width needs a screen of its shape.
    void MakeEngine(int canvasWidth) {
        engine_.reset();
        engine_ = std::make_unique<platform::Engine>(
            std::make_unique<platform::NullRenderer>(canvasWidth, 1920),
            std::make_unique<platform::SilentAudio>(), platform::AssetStore{});
        engine_->SetCanvasSize({static_cast<float>(canvasWidth), 1920});
    }
    // A canvas of the given width holding "Scroll View/Viewport/Content" with `items` cells.
    void Build(float canvasWidth, float cellWidth, float spacingX, int items = 10) {
        MakeEngine(static_cast<int>(canvasWidth));
        engine_->RegisterScene("Grid", [=](platform::Engine&, SceneObject& root) {
            SceneObject& canvas = game::layout::Fill(root, "Canvas");
            SceneObject& view = game::layout::Node(canvas, "Scroll View", {{0.5f, 0.5f}, {}, {500, 800}});
            view.Add<platform::ScrollRect>();
            SceneObject& viewport = game::layout::Fill(view, "Viewport");
            SceneObject& content = game::layout::Fill(viewport, "Content");
            auto& grid = content.Add<GridLayout>();
            grid.cellSize = {cellWidth, 200};
            grid.spacing = {spacingX, 30};
            grid.constraintCount = 2;
            for (int i = 0; i < items; ++i) content.AddChild("Item" + std::to_string(i));
        });
        ASSERT_TRUE(engine_->LoadSceneNow("Grid"));
    }
    GridLayout& Grid() { return engine_->Require<GridLayout>("Scroll View/Viewport/Content"); }

    std::unique_ptr<platform::Engine> engine_;
};

TEST_F(ScrollViewTest, ColumnCountAndSpacingFollowTheCanvasWidth) {
    struct Case {
        float canvas, cell;
        bool adjustSpacing;
        int between, leftRight;
        int columns;
        float spacing; // 7 is the spacing the grid had before
    };
    for (Case c : {
             Case{1080, 200, true, 140, 30, 3, 140}, // 880 < 1020, four would need 1220
             Case{940, 200, true, 140, 30, 2, 240},  // three need exactly 880 = usable: not strictly less
             Case{1080, 200, false, 140, 30, 3, 7},  // spacing left alone
             Case{1080, 1100, true, 140, 20, 1, 7},  // wider than the usable width: one column, spacing kept
             Case{1080, 1000, true, 140, 60, 1, 7},  // fits once (1000 < 960 fails): still one column
             Case{1080, 300, true, 400, 20, 2, 220}, // 1000 < 1040 but 1700 is not: two, (1040 - 600) / 2
         }) {
        Build(c.canvas, c.cell, 7);
        game::ScrollViewItemsAutoAdjust(*engine_, "Scroll View", "ColumnCnt", c.adjustSpacing, c.between,
                                        c.leftRight);
        EXPECT_EQ(Grid().constraintCount, c.columns) << c.canvas << " " << c.cell;
        EXPECT_FLOAT_EQ(Grid().spacing.x, c.spacing) << c.canvas << " " << c.cell;
        EXPECT_FLOAT_EQ(Grid().spacing.y, 30);
        EXPECT_FLOAT_EQ(engine_->Require("Scroll View").LayoutSize().x, c.canvas);
    }
}

TEST_F(ScrollViewTest, ItemsAreLaidOutInCentredRows) {
    Build(1080, 200, 7);
    game::ScrollViewItemsAutoAdjust(*engine_, "Scroll View", "ColumnCnt", true, 140, 30);
    SceneObject* content = engine_->Find("Scroll View/Viewport/Content");
    // Three columns of 200 with 140 between: 880 wide, 100 free on each side of 1080.
    const platform::Rect first = content->RequireChild("Item0").CanvasRect();
    const platform::Rect fourth = content->RequireChild("Item3").CanvasRect();
    const platform::Rect c = content->CanvasRect();
    EXPECT_FLOAT_EQ(first.x - c.x, 100);
    EXPECT_FLOAT_EQ(content->RequireChild("Item2").CanvasRect().x - c.x, 100 + 2 * 340);
    EXPECT_FLOAT_EQ(fourth.x, first.x);
    EXPECT_FLOAT_EQ(first.y - fourth.y, 230);
    EXPECT_FLOAT_EQ(c.y + c.h - (first.y + first.h), 0);
    // Four rows of 200 with 30 between.
    EXPECT_FLOAT_EQ(content->LayoutSize().y, 4 * 200 + 3 * 30);

    // Ten items in three columns leave one in the last row: at the left, or in the middle when asked.
    EXPECT_FLOAT_EQ(content->RequireChild("Item9").CanvasRect().x, first.x);
    Grid().centerLastRow = true;
    Grid().Layout();
    EXPECT_FLOAT_EQ(content->RequireChild("Item9").CanvasRect().x,
                    content->RequireChild("Item1").CanvasRect().x);
    EXPECT_FLOAT_EQ(content->RequireChild("Item6").CanvasRect().x, first.x) << "full rows are unchanged";
}

TEST_F(ScrollViewTest, OtherModesKeepTheColumnsAndMissingViewsChangeNothing) {
    Build(1080, 200, 7);
    game::ScrollViewItemsAutoAdjust(*engine_, "Scroll View", "None", true, 140, 30);
    EXPECT_EQ(Grid().constraintCount, 2);
    EXPECT_FLOAT_EQ(Grid().spacing.x, (1020.0f - 400) / 2);
    game::ScrollViewItemsAutoAdjust(*engine_, "No Such View", "ColumnCnt", true, 140, 30);
    EXPECT_EQ(Grid().constraintCount, 2);
}

TEST_F(ScrollViewTest, CentreOnItemScrollsItToTheMiddleWithinTheContent) {
    Build(1080, 200, 0, 40); // 20 rows of 200 + 30: 4570 high in an 800-high view
    auto* scroll = &engine_->Require<platform::ScrollRect>("Scroll View");
    SceneObject* viewport = engine_->Find("Scroll View/Viewport");
    Grid().Layout();
    scroll->CenterOnItem(engine_->Require("Item20")); // row 10
    const platform::Rect item = engine_->Require("Item20").CanvasRect(), view = viewport->CanvasRect();
    EXPECT_NEAR(item.y + item.h / 2, view.y + view.h / 2, 0.5);
    scroll->CenterOnItem(engine_->Require("Item0")); // cannot scroll past the top
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
    scroll->CenterOnItem(engine_->Require("Item39"));
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
}

} // namespace
