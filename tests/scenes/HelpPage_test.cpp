// The help page over the board: the level under it takes no click, and it goes on where it was once
// the page is closed by the back key (which leaves neither the page's scene nor the level).
#include "game/scenes/board/MainSceneProgram.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneTest;

class HelpPageTest : public SceneTest {};

TEST_F(HelpPageTest, TheLevelWaitsUnderTheOpenPage) {
    auto& board = LoadLevel(3); // three steps: 0,0 then 1,0 then 1,2
    if (IsActive("LimitDescButton")) DismissStepCounterPanel();
    ClickCell(0, 0);
    ASSERT_EQ(board.playState.gAlreadyWalkedSteps, 1);

    Click("HelpButton");
    ASSERT_TRUE(IsActive("HelpPage"));
    const int index = board.gPuzzleCurrentButtonIndexs.at(1).at(0);
    EXPECT_FALSE(Engine().Click(*board.TouchTargetOfButton(index))) << "the page's shade takes the click";
    EXPECT_FALSE(Engine().Click(Engine().Require("BoardBackButton")));

    PressBack();
    Wait(0.5);
    EXPECT_FALSE(IsActive("HelpPage"));
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene");
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 1);
    ClickCell(1, 0);
    ClickCell(1, 2);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 3);
    EXPECT_TRUE(board.IsBoardSolved());
}

} // namespace
