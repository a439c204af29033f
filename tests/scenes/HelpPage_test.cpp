// The help page: over the board the level under it takes no click and goes on where it was once the
// page is closed by the back key; on any canvas the whole card shows, in the current language.
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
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

TEST_F(HelpPageTest, AWholePageShowsOnAWideCanvasInTheLanguageOfTheMoment) {
    UseSoftwareRenderer(1280, 720);
    Engine().SetCanvasSize({1920, 1080});
    Session().preferences.gIsChineseLanguage = 0;
    OpenScene("HomeScene");
    Wait(0.5);
    Session().preferences.gIsChineseLanguage = 1; // settled after the scene was built, as on a first start
    Click("HelpButton");
    const platform::Rect card = Engine().Require("HelpPage/Card").CanvasRect();
    EXPECT_GE(card.y, 0);
    EXPECT_LE(card.y + card.h, 1080);
    EXPECT_GE(card.x, 0);
    EXPECT_LE(card.x + card.w, 1920);
    EXPECT_EQ(TextOf("HelpPage/Card/Heading"), "玩法说明");
    EXPECT_EQ(TextOf("HelpPage/Card/NextButton/Text"), "下一页");
    EXPECT_EQ(TextOf("HelpPage/Card/Title"), "目标");
}

} // namespace
