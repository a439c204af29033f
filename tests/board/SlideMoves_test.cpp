// The click rule on the real board: slides, refusals, the step record, restarting and the back key.
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using game::Grid;
using testing_support::SceneTest;

// Plays clicks on loaded levels and checks that the value grid, the button index grid, the button
// positions and the step record stay in agreement. A legal click shifts every button between the
// clicked cell and the blank by one cell and counts as one step; a refused click changes none of
// this and opens a notice. The later tests cover restarting, the back key and touches that land on
// an open dialog. Most clicks go through ClickCell, while the last test queues pointer events
// itself to include hit testing.
class SlideMovesTest : public SceneTest {};

TEST_F(SlideMovesTest, OneClickSolvesLevelZero) {
    auto& board = LoadLevel(0);
    ClickCell(0, 2);
    // The 100 slides from column 2 into the blank at column 1 and leaves the blank behind it. The
    // record keeps the clicked cell as row,column followed by a semicolon.
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (Grid{{1, 100, -1}}));
    EXPECT_EQ(TextOf("WalkedStepsText"), "step: 1");
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "0,2;");
    EXPECT_EQ(board.view.gPuzzleButtonObjs[1]->AnchoredPosition().x, board.GetButtonLocation(0, 1));
    EXPECT_FALSE(board.gGameRunFlag);
    EXPECT_TRUE(board.gIsGameOverSuccessFlag);
}

TEST_F(SlideMovesTest, OneClickMovesEveryButtonBetweenItAndTheBlank) {
    auto& board = LoadLevel(1); // [1, -1, 10, 100], limit 1
    EXPECT_EQ(TextOf("WalkedStepsText"), "step: 0 / 1");
    // The step limit panel opens with this level and the board refuses clicks until it has gone,
    // so it must be put away first.
    DismissStepCounterPanel();
    ClickCell(0, 3);
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (Grid{{1, 10, 100, -1}}));
    // The index grid was 0, -1, 1, 2 before the click. Buttons keep their index when they move, so
    // both grids must shift together; afterwards button i stands in column i, which the loop below
    // relies on.
    EXPECT_EQ(board.gPuzzleCurrentButtonIndexs, (Grid{{0, 1, 2, -1}}));
    EXPECT_EQ(TextOf("WalkedStepsText"), "step: 1 / 1");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(board.view.gPuzzleButtonObjs[i]->AnchoredPosition().x, board.GetButtonLocation(0, i));
}

TEST_F(SlideMovesTest, StepCountInEachLanguage) {
    for (const auto& [language, start] :
         {std::pair{0, "step: 0 / 1"}, {1, "步数：0 / 1"}, {2, "步數：0 / 1"}}) {
        // The language is given at load time, so each one needs a fresh load of the level.
        LoadLevel(1, language);
        EXPECT_EQ(TextOf("WalkedStepsText"), start);
    }
    LoadLevel(3, 1);
    ClickCell(1, 2);
    EXPECT_EQ(TextOf("WalkedStepsText"), "步数：1") << "a level without a limit shows no bound";
}

TEST_F(SlideMovesTest, VerticalSlidesAndTheWalkedStepsText) {
    auto& board = LoadLevel(3); // [[10, 1, -1], [100, 110, 101]], no limit
    ClickCell(1, 2);            // up into the blank
    ClickCell(1, 0);            // along the bottom row: two buttons move
    // The first click lifts 101 to the top row and leaves the blank at 1,2. The second moves 110
    // and then 100 one cell right, so the blank ends at 1,0 after two steps although three buttons
    // moved.
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (Grid{{10, 1, 101}, {-1, 100, 110}}));
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "1,2;1,0;");
    EXPECT_EQ(TextOf("WalkedStepsText"), "step: 2");
    // Button 4 is the 101, the fifth button in reading order, and it now stands in row 0.
    EXPECT_EQ(board.view.gPuzzleButtonObjs[4]->AnchoredPosition().y, board.GetButtonLocation(1, 0));
}

// A click that must be refused, with the exact English notice it brings up.
struct Refusal {
    int level, row, col;
    const char* message;
};

TEST_F(SlideMovesTest, RefusedClicksChangeNothingAndSayWhy) {
    // In level 3 the blank is at 0,2, so cell 1,0 shares neither its row nor its column. Level 42
    // has no blank at all.
    const Refusal cases[] = {
        {3, 1, 0, "Please click in the same column or row with space !!"},
        {20, 0, 0, "There must be no obstacles between [click button] and [space] !!"}, // obstacle right next
                                                                                        // to the blank
        {42, 0, 0, "No space, can not move the button !!"},
        {54, 2, 3,
         "There must be no obstacles between [click button] and [space] !!"}, // a switch two cells away
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        auto& board = LoadLevel(c.level);
        // This is a copy, not a reference, so it keeps the grid from before the click.
        const Grid before = board.playState.gPuzzleCurrentValues;
        ClickCell(c.row, c.col);
        EXPECT_EQ(board.playState.gPuzzleCurrentValues, before);
        EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0);
        EXPECT_EQ(board.playState.gAlreadyWalkedXY, "");
        EXPECT_TRUE(IsActive("AlertDialog"));
        EXPECT_EQ(TextOf("AlertDialog/Text"), c.message);
        EXPECT_EQ(TextOf("AlertDialog/Ribbon/Text"), "Info");
        // A notice offers only OK; the restart question further down offers Yes and No instead.
        EXPECT_TRUE(IsActive("AlertDialog/Button_OK"));
        EXPECT_FALSE(IsActive("AlertDialog/Button_Yes"));
        Click("AlertDialog/Button_OK");
        EXPECT_FALSE(IsActive("AlertDialog"));
    }
}

TEST_F(SlideMovesTest, RefusalsInSimplifiedChinese) {
    LoadLevel(3, 1);
    ClickCell(1, 0);
    EXPECT_EQ(TextOf("AlertDialog/Ribbon/Text"), "讯息");
    EXPECT_EQ(TextOf("AlertDialog/Text"), "请与【空格】点击在同一列或同一行 !!");
}

TEST_F(SlideMovesTest, ReplayModeIgnoresTouchesOnButtons) {
    // The play status is set before the load so that the scene starts in this mode. The click on
    // 0,2 would otherwise solve the level.
    Session().mainScene.gPlayStatus = 2;
    auto& board = LoadLevel(0);
    ClickCell(0, 2);
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (Grid{{1, -1, 100}}));
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0);
}

TEST_F(SlideMovesTest, RefreshAsksAndRestartsFromTheStartingGrid) {
    auto& board = LoadLevel(7); // 3 x 3, blank at the bottom right
    const Grid start = board.playState.gPuzzleCurrentValues;
    // The first click moves two buttons right and brings the blank to 2,0. The second moves column
    // 0 down and brings it to 0,0, so both row and column positions have to be restored.
    ClickCell(2, 0);
    ClickCell(0, 0);
    ASSERT_EQ(board.playState.gAlreadyWalkedSteps, 2);

    Click("RefreshButton");
    EXPECT_EQ(TextOf("AlertDialog/Ribbon/Text"), "Restart");
    EXPECT_EQ(TextOf("AlertDialog/Text"), "Do you want to restart this level ?");
    EXPECT_TRUE(IsActive("AlertDialog/Button_Yes"));
    EXPECT_TRUE(IsActive("AlertDialog/Button_No"));
    EXPECT_FALSE(IsActive("AlertDialog/Button_OK"));
    // No must close the question without touching the game, so the two steps are still counted.
    Click("AlertDialog/Button_No");
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 2);

    Click("RefreshButton");
    Click("AlertDialog/Button_Yes");
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, start);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0);
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "");
    EXPECT_EQ(TextOf("WalkedStepsText"), "step: 0");
    // Every button is back on the cell it was created for.
    for (int r = 0, i = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // The blank takes no index, so i may advance only on cells with a button, just as at
            // creation: cell 1,0 is button 3.
            if (start[r][c] == -1) continue;
            EXPECT_EQ(board.gPuzzleCurrentButtonIndexs[r][c], i);
            EXPECT_EQ(board.view.gPuzzleButtonObjs[i]->AnchoredPosition().x, board.GetButtonLocation(0, c));
            EXPECT_EQ(board.view.gPuzzleButtonObjs[i]->AnchoredPosition().y, board.GetButtonLocation(1, r));
            ++i;
        }
}

TEST_F(SlideMovesTest, RefreshDoesNothingWhileATutorialHintIsShown) {
    auto& board = LoadLevel(7);
    // The finger group is switched on by hand to put the board into the state the refresh button
    // checks for.
    board.tutorial.gFingerGroupObj->SetActive(true);
    Click("RefreshButton");
    EXPECT_FALSE(IsActive("AlertDialog"));
}

TEST_F(SlideMovesTest, BackKeyClosesADialogFirstThenLeavesForTheLevelChooser) {
    LoadLevel(3);
    ClickCell(1, 0);
    ASSERT_TRUE(IsActive("AlertDialog"));
    PressBack();
    EXPECT_FALSE(IsActive("AlertDialog"));
    // The last request is still the one that loaded this scene, which shows that the first back
    // asked for no other.
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene");
    PressBack();
    EXPECT_EQ(Engine().LastRequestedScene(), "LevelScene");
    // A requested scene becomes the active one only after a frame has run.
    Frames(1);
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene");
}

TEST_F(SlideMovesTest, BackKeyGoesHomeWhenTheOnlyTypeHasOneLevel) {
    // With one type holding a single level there is nothing to choose, so back skips the level
    // chooser. The count is set before the load.
    Session().settings.gLevelCount = {1};
    LoadLevel(0);
    PressBack(); // the first back only puts the tutorial finger away
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene");
    PressBack();
    EXPECT_EQ(Engine().LastRequestedScene(), "HomeScene");
}

TEST_F(SlideMovesTest, ClicksThroughTheOpenDialogPanelAreBlocked) {
    auto& board = LoadLevel(3);
    ClickCell(1, 0); // refused: the dialog opens
    // Cell 1,2 lies right below the blank, so a touch that got through the panel would count as a
    // step. The index grid gives the button standing there.
    platform::SceneObject* button = board.view.gPuzzleButtonObjs[board.gPuzzleCurrentButtonIndexs[1][2]];
    const platform::Rect at = Engine().CanvasToScreen(button->CanvasRect());
    // Press and release at the same point, handled within one frame, make a click. Hit testing
    // decides what receives it.
    Engine().GetInput().QueuePointer({platform::PointerKind::Press, {at.x + at.w / 2, at.y + at.h / 2}});
    Engine().GetInput().QueuePointer({platform::PointerKind::Release, {at.x + at.w / 2, at.y + at.h / 2}});
    Frames(1);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0);
    EXPECT_FALSE(IsActive("AlertDialog")) << "the blocked click puts the notice away";
    // The blocked click moved nothing, so the same screen point still lies on the same button.
    Engine().GetInput().QueuePointer({platform::PointerKind::Press, {at.x + at.w / 2, at.y + at.h / 2}});
    Engine().GetInput().QueuePointer({platform::PointerKind::Release, {at.x + at.w / 2, at.y + at.h / 2}});
    Frames(1);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps,
              1); // a real pointer click on the board works once it is closed
}

} // namespace
