// The board model and layout, button creation, faces and the lifecycle of the game scene.
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using game::Grid;
using testing_support::SceneTest;

// Loads real levels into the game scene and checks what stands on the board before a move is made:
// sizes, object names, positions, sprites, tints and the title. LoadLevel returns the live board,
// and the tests read its view fields directly or look objects up by name in the engine. Session
// and canvas settings come before the load, because the board is laid out from them. Button and
// marker indices run in reading order and pass over blank cells, so an index is not a column
// number.
class BoardLayoutTest : public SceneTest {};

// One row of the layout table: the level and canvas width go in, and the four integers are the
// exact figures expected from the view.
struct LayoutCase {
    int levelId;
    float canvasWidth;
    int dist, size, offsetY, promptSize;
};

// The 1080 row is not the 720 row times 1.5: 220 would give 330 where 331 is expected, and 60
// would give 90 where 91 is expected. Figures for a new width must therefore be worked out for
// that width, not scaled from another row.
TEST_F(BoardLayoutTest, LayoutFiguresFollowCanvasWidthAndGridSize) {
    const LayoutCase cases[] = {
        {7, 720, 14, 220, 234, 60},  // 3 x 3 with one blank
        {15, 720, 8, 133, 211, 36},  // 5 x 4 with one blank
        {0, 720, 14, 220, 0, 60},    // 3 x 1
        {7, 1080, 21, 331, 352, 91}, // the reference canvas
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.levelId) + " on a canvas " +
                     std::to_string(int(c.canvasWidth)) + " wide");
        // The height follows from the width at 16:9, so 720 gives 1280 and 1080 gives 1920. It
        // must be set before LoadLevel, which lays the board out.
        Engine().SetCanvasSize({c.canvasWidth, c.canvasWidth * 16 / 9});
        auto& board = LoadLevel(c.levelId);
        EXPECT_EQ(board.view.gButtonDist, c.dist);
        EXPECT_EQ(board.view.gButtonSize, c.size);
        EXPECT_EQ(board.view.gOffsetY, c.offsetY);
        EXPECT_EQ(board.view.gPromptImageSize, c.promptSize);
    }
}

TEST_F(BoardLayoutTest, ButtonsAreCreatedInReadingOrderAndPlacedOnTheirCells) {
    auto& board = LoadLevel(0); // starting grid [1, -1, 100]
    // The index grid holds -1 where there is no button, so the value 100 in column 2 belongs to
    // button 1.
    EXPECT_EQ(board.gPuzzleCurrentButtonIndexs, (Grid{{0, -1, 1}}));
    ASSERT_EQ(board.view.gPuzzleButtonObjs.size(), 2u);
    EXPECT_EQ(board.view.gPuzzleButtonObjs[0]->Name(), "PuzzleButton000");
    EXPECT_EQ(board.view.gPuzzleButtonObjs[1]->Name(), "PuzzleButton001");
    // GetButtonLocation takes the axis first: 0 turns a column into x, 1 turns a row into y.
    EXPECT_EQ(board.view.gPuzzleButtonObjs[0]->AnchoredPosition().x, board.GetButtonLocation(0, 0));
    EXPECT_EQ(board.view.gPuzzleButtonObjs[1]->AnchoredPosition().x, board.GetButtonLocation(0, 2));
    EXPECT_EQ(board.view.gPuzzleButtonObjs[1]->AnchoredPosition().y, board.GetButtonLocation(1, 0));
    EXPECT_EQ(board.view.gPromptImageObjs[1]->Name(), "PromptImage001");
    Wait(1); // the markers drop in one after the other
    EXPECT_TRUE(IsActive("PromptImage000"));
    EXPECT_TRUE(IsActive("PromptImage001"));
}

TEST_F(BoardLayoutTest, LevelWithoutBlankHasAButtonOnEveryCell) {
    auto& board = LoadLevel(42);
    // Nine buttons are numbered 000 to 008, so finding 008 but not 009 fixes the count from both
    // sides.
    EXPECT_EQ(board.gPuzzleButtonsCount, 9);
    EXPECT_NE(Engine().Find("PuzzleButton008"), nullptr);
    EXPECT_EQ(Engine().Find("PuzzleButton009"), nullptr);
}

TEST_F(BoardLayoutTest, ObstacleInTargetTakesAPromptIndexButStaysHidden) {
    auto& board = LoadLevel(20); // target [[100, -2, 101], [1, -1, 10]]
    // Only the blank is left out of the six target cells, so the obstacle holds index 1 and the 10
    // in the last cell gets index 4.
    ASSERT_EQ(board.view.gPromptImageObjs.size(), 5u);
    Wait(1);
    EXPECT_TRUE(IsActive("PromptImage000"));
    EXPECT_FALSE(IsActive("PromptImage001")); // the obstacle
    EXPECT_TRUE(IsActive("PromptImage002"));
    EXPECT_TRUE(IsActive("PromptImage004"));
}

TEST_F(BoardLayoutTest, LetterAndColourFacesUseTheirMasks) {
    auto& board = LoadLevel(0);
    auto face = [&](int i) {
        return board.view.gPuzzleButtonObjs[i]->RequireChild("Image").Get<platform::Image>();
    };
    auto promptFace = [&](int i) {
        return board.view.gPromptImageObjs[i]->RequireChild("Image").Get<platform::Image>();
    };

    // The second argument is a button index, not a column: index 1 is the button in column 2, as
    // column 1 is blank.
    board.SetupButtonImage(0, 0, 1003);
    board.SetupPromptImage(0, 1003);
    EXPECT_EQ(face(0)->sprite.key, "MainScene/letter_D");
    EXPECT_EQ(face(0)->color, (platform::Color{0, 0.47058824f, 1, 1}));
    // For 1003 the marker is pure blue while the button has some green mixed in; for 1103 below,
    // both share one colour.
    EXPECT_EQ(promptFace(0)->color, (platform::Color{0, 0, 1, 1}));

    board.SetupButtonImage(0, 1, 1103);
    board.SetupPromptImage(1, 1103);
    EXPECT_EQ(face(1)->sprite.key, "MainScene/letter_D");
    EXPECT_EQ(face(1)->color, (platform::Color{1, 0, 0.47058824f, 1}));
    EXPECT_EQ(promptFace(1)->color, (platform::Color{1, 0, 0.47058824f, 1}));

    const platform::Color before = face(0)->color;
    const std::string spriteBefore = face(0)->sprite.key;
    // Face 0 still carries the letter and tint of 1003, so an unknown value must leave both alone
    // rather than clear them.
    board.SetupButtonImage(0, 0, 7); // not in the colour table
    EXPECT_EQ(face(0)->color, before);
    EXPECT_EQ(face(0)->sprite.key, spriteBefore);

    // Ball sprites count from one and have three digits, so 2011 shows ball 012.
    board.SetupButtonImage(0, 1, 2011);
    EXPECT_EQ(face(1)->sprite.key, "MainScene/ball_012");
}

TEST_F(BoardLayoutTest, ColourValuesTintTheFacesOfNormalLevels) {
    auto& board = LoadLevel(0); // [1, -1, 100]
    EXPECT_EQ(board.view.gPuzzleButtonObjs[0]->RequireChild<platform::Image>("Image").color,
              (platform::Color{0, 0, 1, 1}));
    EXPECT_EQ(board.view.gPuzzleButtonObjs[1]->RequireChild<platform::Image>("Image").color,
              (platform::Color{1, 0, 0, 1}));
    const float side = board.view.gButtonSize * 0.95f;
    EXPECT_EQ(board.view.gPuzzleButtonObjs[0]->RequireChild("Image").Rect().sizeDelta,
              (platform::Vec2{side, side}));
}

TEST_F(BoardLayoutTest, SwapLevelsCarryTheirFramesOnEveryCloneAndFunctionFramesOnSwitches) {
    auto& board = LoadLevel(45); // start [[1102, -4, 1101], [1103, -1, 1100]]
    // Reads the Image on the button object itself, which is the frame; the face is the Image on
    // its child.
    auto frame = [&](int i) { return board.view.gPuzzleButtonObjs[i]->Get<platform::Image>()->sprite.key; };
    EXPECT_EQ(frame(0), "MainScene/outter_image_02");
    EXPECT_EQ(frame(1), "MainScene/outter_image_02_func"); // the switch
    EXPECT_EQ(frame(4), "MainScene/outter_image_02");
    EXPECT_EQ(board.view.gPuzzleButtonObjs[1]->RequireChild<platform::Image>("Image").sprite.key,
              "MainScene/switch_left_right");
    for (auto* prompt : board.view.gPromptImageObjs)
        EXPECT_EQ(prompt->Get<platform::Image>()->sprite.key, "MainScene/outter_image_01");
    EXPECT_FALSE(board.view.gPromptImageObjs[1]->ActiveSelf()); // the switch's target cell
}

TEST_F(BoardLayoutTest, TitleNamesTheLevelInEachLanguage) {
    // Level ids count from zero and titles from one, so id 4 reads 5. Languages 2 and 3 share one
    // title.
    const std::pair<int, const char*> cases[] = {{0, "Level 5"}, {1, "关卡 5"}, {2, "關卡 5"}, {3, "關卡 5"}};
    for (const auto& [language, title] : cases) {
        LoadLevel(4, language);
        EXPECT_EQ(TextOf("TitleText"), title) << "language " << language;
    }
}

TEST_F(BoardLayoutTest, UnknownLevelIdOpensTheFirstLevelInstead) {
    Session().preferences.gIsChineseLanguage = 0;
    // The session is filled by hand and the scene loaded directly, so the bad id reaches the scene
    // as it is. The fallback also writes 0 back to the session.
    Session().current.gLevelId = 80;
    Session().current.gLevelType = 0;
    ASSERT_TRUE(Engine().LoadSceneNow("MainScene"));
    Frames(1);
    EXPECT_EQ(Session().current.gLevelId, 0);
    EXPECT_EQ(Board().gPuzzleXNum, 3);
    EXPECT_EQ(TextOf("TitleText"), "Level 1");
}

TEST_F(BoardLayoutTest, FrameFeaturesSwitchedOffInTheGameScene) {
    LoadLevel(0);
    EXPECT_FALSE(IsActive("TimerText"));
    EXPECT_FALSE(IsActive("GamePauseObj"));
    EXPECT_FALSE(IsActive("AlertDialog"));
    EXPECT_FALSE(Engine().Require<platform::Image>("Panel").enabled);
}

} // namespace
