/*
 * Plays switch and transform buttons through a loaded scene. Each test loads a level, clicks cells
 * by row and column, and compares playState, the dialog text and the active canvas objects with
 * what the rules promise. A click changes the grid values at once, while the lock, the tutorial
 * finger and the end of the game settle only after a Wait, so the order of clicks and waits
 * matters. A refused choice opens a dialog, which the tests close before they click again.
 */
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/MainSceneLib.h"
#include "tests/support/SceneFixture.h"

namespace {

using Grid = game::Grid;

class SwapTransformTest : public testing_support::SceneTest {
protected:
    std::string Message() { return TextOf("Canvas/AlertDialog/Text"); }
    void CloseDialog() { Click("Canvas/AlertDialog/Button_OK"); }
};

TEST_F(SwapTransformTest, SwitchExchangesItsNeighboursAndLocksClicksUntilTheCheck) {
    game::MainSceneProgram& board = LoadLevel(41); // -1 -4 1101 1100
    // The switch at column 1 exchanges columns 0 and 2, here the blank and 1101. The switch itself
    // stays where it is.
    ClickCell(0, 1);
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (Grid{{1101, -4, -1, 1100}}));
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 1);
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "0,1;");
    EXPECT_TRUE(board.playState.gIsSwitchAnimRunFlag);

    // Still inside the locked time: the click below must be dropped, not queued, or the grid would
    // change later.
    Wait(0.2);
    ClickCell(0, 3); // would slide 1100 into the blank
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (Grid{{1101, -4, -1, 1100}}))
        << "clicks wait for the check";
    Wait(0.3);
    EXPECT_FALSE(board.playState.gIsSwitchAnimRunFlag);
    // The index grid tells which button object stands on a cell. After the switch the object
    // listed for (0,0) must also be drawn there, so values, indexes and view agree.
    const int moved = board.gPuzzleCurrentButtonIndexs[0][0];
    EXPECT_EQ(board.view.gPuzzleButtonObjs[moved]->AnchoredPosition().x,
              static_cast<float>(board.GetButtonLocation(0, 0)));
    // The same click as before now slides 1100 from column 3 into the blank at column 2 and counts
    // as the second step.
    ClickCell(0, 3);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 2);
}

TEST_F(SwapTransformTest, SwitchOutOfRangeIsRefusedWithoutAStep) {
    game::MainSceneProgram& board = LoadLevel(41);
    // Only the values are replaced: the switch now stands in column 0, where it has no left
    // neighbour to exchange.
    board.playState.gPuzzleCurrentValues = {{-4, 1101, -1, 1100}};
    board.ButtonFunction(0, 0, 0);
    EXPECT_EQ(Message(), "The swap position is out of range, so the swap action is not allowed !!");
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0);
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "");
    EXPECT_FALSE(board.playState.gIsSwitchAnimRunFlag);
}

TEST_F(SwapTransformTest, TransformChoosesTwoButtonsOfItsRow) {
    game::MainSceneProgram& board = LoadLevel(60); // 2002 -14 2001 2000, the first transform level
    // The finger index follows the choice: 1 before the transform button, 2 after it, 3 after the
    // first choice and -1 once the exchange has settled.
    ASSERT_EQ(Session().mainScene.gFingerShowIndex, 1);
    ClickCell(0, 1);
    EXPECT_EQ(board.playState.gTransformStatus, -14);
    EXPECT_TRUE(IsActive("Canvas/DescTextAboveAreaBackground"));
    EXPECT_EQ(TextOf("Canvas/DescTextAboveAreaBackground"),
              "Choose the first button\nin the same row\n(Press Esc to cancel)");
    EXPECT_FALSE(IsActive("Canvas/PromptButton"));
    EXPECT_EQ(Session().mainScene.gFingerShowIndex, 2);
    EXPECT_TRUE(IsActive("Canvas/FingerGroup")) << "the tutorial finger leads the choice";

    ClickCell(0, 0);
    EXPECT_TRUE(IsActive("Canvas/MainObjects2D/CircleRotateGroup"));
    EXPECT_EQ(TextOf("Canvas/DescTextAboveAreaBackground"),
              "Choose the second button\nin the same row\n(Press Esc to cancel)");
    EXPECT_EQ(Session().mainScene.gFingerShowIndex, 3);

    ClickCell(0, 0);
    EXPECT_EQ(Message(), "[Select button] cannot be the same as [First button] !!");
    CloseDialog();
    EXPECT_EQ(board.playState.gTransformStatus, -14) << "a refused choice keeps waiting";

    // Exchanges 2002 at column 0 with 2000 at column 3, which solves the level.
    ClickCell(0, 3);
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (Grid{{2000, -14, 2001, 2002}}));
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 1);
    // All three clicks are recorded together and count as one step.
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "0,1;0,0;0,3;");
    Wait(0.3);
    EXPECT_EQ(board.playState.gTransformStatus, 0);
    EXPECT_EQ(Session().mainScene.gFingerShowIndex, -1);
    EXPECT_FALSE(IsActive("Canvas/FingerGroup"));
    EXPECT_FALSE(IsActive("Canvas/PromptButton")) << "a solved board brings no hint back";
    // The end of the game comes later than the end of the transform: 0.5 after the exchange in
    // all, against 0.3.
    Wait(0.2);
    EXPECT_FALSE(board.gGameRunFlag);
    EXPECT_TRUE(board.gIsGameOverSuccessFlag);
}

TEST_F(SwapTransformTest, ChoicesOutsideTheTransformLineAreRefused) {
    game::MainSceneProgram& board = LoadLevel(61); // 2000 2001 2003 / -14 2002 -1
    // Sets the cells the clicks rely on: the transform at (1,0) and an ordinary button in the
    // other row at (0,1).
    board.playState.gPuzzleCurrentValues = {{2000, 2001, 2003}, {-14, 2002, -1}};
    ClickCell(1, 0);
    ASSERT_EQ(board.playState.gTransformStatus, -14);
    ClickCell(0, 1);
    EXPECT_EQ(Message(), "[Select button] must be in the same row as [Swap button] !!");
    CloseDialog();
    // A column of -1 marks a choice not yet made.
    EXPECT_EQ(board.playState.firstChoice.col, -1) << "still waiting for the first choice";

    game::MainSceneProgram& column = LoadLevel(63); // -13 at row 2, column 0
    ClickCell(2, 0);
    ASSERT_EQ(column.playState.gTransformStatus, -13);
    ClickCell(0, 1);
    EXPECT_EQ(Message(), "[Select button] must be in the same column as [Swap button] !!");
    CloseDialog();
    // Cell (1,1) is also outside column 0, yet the message is about the switch: the kind of button
    // is checked before its place.
    ClickCell(1, 1); // a switch button while choosing
    EXPECT_EQ(Message(), "This button can not be used as exchange position !!");
}

TEST_F(SwapTransformTest, BackKeyCancelsAChoiceWithoutAStep) {
    game::MainSceneProgram& board = LoadLevel(61);
    ClickCell(1, 0);
    // Makes a first choice, so the cancel has to drop a choice already accepted as well as the
    // transform.
    ClickCell(1, 1);
    PressBack();
    EXPECT_EQ(board.playState.gTransformStatus, 0);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0);
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "");
    EXPECT_FALSE(IsActive("Canvas/DescTextAboveAreaBackground"));
    EXPECT_FALSE(IsActive("Canvas/MainObjects2D/CircleRotateGroup"));
    EXPECT_TRUE(IsActive("Canvas/PromptButton"));
    EXPECT_TRUE(IsActive("Canvas/RefreshButton"));
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene") << "the back key only cancelled";
}

} // namespace
