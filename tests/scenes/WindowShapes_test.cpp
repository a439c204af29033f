// Windows of every shape from tall phones to 21:9: no black bands, a board as large as the height
// allows with its controls beside it, and clicks that land where things are drawn.
#include "game/state/GameSession.h"
#include "platform/engine/Components.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using platform::Rect;
using testing_support::SceneTest;

struct Shape {
    int width, height;
};
const Shape kShapes[] = {{540, 960}, {1280, 720}, {1920, 1080}, {2560, 1080}, {1024, 768}, {1080, 2400}};

std::string Name(Shape s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class WindowShapesTest : public SceneTest {
protected:
    void Open(Shape s) {
        UseSoftwareRenderer(s.width, s.height);
        Session().preferences.gBackgroundType = 5; // a gradient: no picture, nothing black of its own
    }
    Rect OnScreen(const std::string& path) {
        return Engine().CanvasToScreen(Engine().Require(path).CanvasRect());
    }
    // The share of the screen's pixels that are pure black, as bands beside a canvas would be.
    double BlackShare() {
        const auto image = Engine().ReadScreen(
            {0, 0, static_cast<float>(Engine().ScreenWidth()), static_cast<float>(Engine().ScreenHeight())});
        if (!image) return 1;
        size_t black = 0;
        for (size_t i = 0; i + 3 < image->rgba.size(); i += 4)
            if (image->rgba[i] == 0 && image->rgba[i + 1] == 0 && image->rgba[i + 2] == 0) ++black;
        return static_cast<double>(black) / static_cast<double>(image->rgba.size() / 4);
    }
    // A press and release at a screen point, through the input queue as a mouse would send them.
    void Tap(platform::Vec2 screen) {
        Engine().GetInput().QueuePointer(platform::PointerKind::Down, screen);
        Engine().GetInput().QueuePointer(platform::PointerKind::Up, screen);
        Frames(1);
    }
    static platform::Vec2 Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
};

class EveryShape : public WindowShapesTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(EveryShape, EverySceneFillsTheWindow) {
    Open(GetParam());
    for (const std::string& scene : Engine().SceneNames()) {
        SCOPED_TRACE(scene);
        if (scene == "MainScene") {
            LoadLevel(0);
        } else {
            OpenScene(scene);
        }
        Wait(1.5);
        EXPECT_LE(BlackShare(), 0.01);
    }
}

TEST_P(EveryShape, TheBoardAndItsControlsAreOnScreenApart) {
    const Shape shape = GetParam();
    Open(shape);
    LoadLevel(12); // four by four, no tutorial
    Frames(2);
    const Rect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    const Rect board = OnScreen("AreaBackground");
    EXPECT_TRUE(Overlap(board, screen));
    for (const char* control :
         {"TitleText", "WalkedStepsText", "PromptButton", "RefreshButton", "BoardBackButton"}) {
        SCOPED_TRACE(control);
        const Rect r = OnScreen(control);
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, screen.w);
        EXPECT_LE(r.y + r.h, screen.h);
        EXPECT_FALSE(Overlap(r, board));
    }
    if (shape.width > shape.height) {
        // As large as the height allows, and at least twice the area a 9:16 strip left it.
        EXPECT_GE(board.h, 0.75f * screen.h);
        const float strip = screen.h / 1920.0f; // pixels per canvas unit of the portrait strip
        const Rect built = Engine().Require("AreaBackground").CanvasRect();
        const float frameScale = Engine().Require("Canvas").LossyScale().x;
        const float stripArea = built.w / frameScale * strip * built.h / frameScale * strip;
        if (shape.width * 9 >= shape.height * 16) {
            EXPECT_GE(board.w * board.h, 2 * stripArea);
        }
    }
}

TEST_P(EveryShape, ClicksLandWhereThingsAreDrawn) {
    Open(GetParam());
    auto& board = LoadLevel(12);
    Frames(2);
    // The black button left of the blank corner: drawn black at its centre, and a tap there slides it.
    const int index = board.gPuzzleCurrentButtonIndexs[3][2];
    ASSERT_GE(index, 0);
    const platform::Vec2 cell =
        Centre(Engine().CanvasToScreen(board.TouchTargetOfButton(index)->CanvasRect()));
    const auto pixel = Engine().ReadScreen({cell.x, cell.y, 1, 1});
    ASSERT_TRUE(pixel);
    EXPECT_LT(pixel->rgba[0] + pixel->rgba[1] + pixel->rgba[2], 90);
    Tap(cell);
    EXPECT_EQ(board.gPuzzleCurrentButtonIndexs[3][3], index);

    // The way back: drawn blue on the green top of the background, and a tap there leaves the board.
    const Rect backRect = OnScreen("BoardBackButton");
    const platform::Vec2 back = Centre(backRect);
    // Left of its white icon, inside the blue disc.
    const auto backPixel = Engine().ReadScreen({backRect.x + backRect.w / 5, back.y, 1, 1});
    ASSERT_TRUE(backPixel);
    EXPECT_GT(backPixel->rgba[2], backPixel->rgba[1]);
    Tap(back);
    Wait(1);
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene");
}

// A window turned from portrait to landscape and back mid-game: the game goes on where it was, the
// scene is laid out for each shape, and the portrait places come back exactly.
TEST_F(WindowShapesTest, AResizedWindowKeepsTheGameAndLaysItOutAgain) {
    UseScreenSize(540, 960);
    auto& board = LoadLevel(12);
    Frames(1);
    ClickCell(3, 2);
    ASSERT_EQ(board.playState.gAlreadyWalkedSteps, 1);
    const Rect hint = Engine().Require("PromptButton").CanvasRect();
    const Rect title = Engine().Require("TitleText").CanvasRect();

    Engine().ScreenResized(1280, 720);
    Frames(1);
    EXPECT_FLOAT_EQ(Engine().CanvasSize().y, 1920);
    EXPECT_GT(Engine().Require("Canvas").LossyScale().x, 1.4f);
    EXPECT_FALSE(Overlap(Engine().Require("PromptButton").CanvasRect(),
                         Engine().Require("AreaBackground").CanvasRect()));
    ClickCell(3, 1); // still the same game, played on
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 2);
    EXPECT_EQ(TextOf("WalkedStepsText"), "step: 2");

    Engine().ScreenResized(540, 960);
    Frames(1);
    const Rect hintAgain = Engine().Require("PromptButton").CanvasRect();
    const Rect titleAgain = Engine().Require("TitleText").CanvasRect();
    EXPECT_EQ(std::tie(hint.x, hint.y, hint.w, hint.h),
              std::tie(hintAgain.x, hintAgain.y, hintAgain.w, hintAgain.h));
    EXPECT_EQ(std::tie(title.x, title.y, title.w, title.h),
              std::tie(titleAgain.x, titleAgain.y, titleAgain.w, titleAgain.h));

    // The menus take the new width too: more level tiles in a row of a landscape window.
    OpenScene("LevelScene");
    const int portraitColumns =
        Engine().Require<platform::GridLayout>("Scroll View/Viewport/Content").constraintCount;
    Engine().ScreenResized(1920, 1080);
    Frames(1);
    EXPECT_GT(Engine().Require<platform::GridLayout>("Scroll View/Viewport/Content").constraintCount,
              portraitColumns);
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryShape, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return Name(info.param); });

} // namespace
