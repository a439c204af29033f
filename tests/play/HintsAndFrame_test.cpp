/*
 * Plays the game scene through clicks, waits and single frames to check the paid hint that swaps
 * two buttons, and what surrounds the board: timer, pause, hearts, bought chances and effects.
 * Stars and session settings are put in place before the level is loaded, then dialog texts, board
 * fields and stored rows are compared. Features that are off in the game's own scene are switched
 * on by registering that scene again with changed fields. A board reference lasts only as long as
 * its scene, so checks that run on into the scoreboard ask the engine instead.
 */
#include "game/scenes/Layouts.h"
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <functional>

namespace {

using testing_support::ReadOne;

class HintsTest : public testing_support::SceneTest {
protected:
    // Reads the text object in the scene, while ShownMessage() asks the dialog program; several
    // tests compare both.
    std::string Message() { return TextOf("Canvas/AlertDialog/Text"); }
};

// Follows one purchase through both kinds of cancelling. The price of 10 leaves 15 of the 25
// stars, in the session and in the stored row alike, and that 15 must not drop again while the
// same swap is still owed.
TEST_F(HintsTest, PaidHintStartsAFreeSwapOncePerTry) {
    testing_support::StoreStars(Session(), 25);
    game::MainSceneProgram& board = LoadLevel(3); // no tutorial: the hint button is there
    Click("Canvas/PromptButton");
    EXPECT_EQ(Message(), "You have 25 stars,\n\ndo you reduce 10 stars to swap buttons position ?");
    EXPECT_FALSE(board.gTimeRunFlag) << "an open dialog stops the clock";
    Click("Canvas/AlertDialog/Button_Yes");
    EXPECT_TRUE(board.gTimeRunFlag);
    EXPECT_EQ(Session().progress.gStarNum, 15);
    EXPECT_EQ(ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "15");
    EXPECT_EQ(board.playState.gTransformStatus, -15);
    EXPECT_EQ(TextOf("Canvas/DescTextAboveAreaBackground"), "Choose the first button\n(Press Esc to cancel)");

    // Cancelled before its first choice, the paid swap is kept: the next press chooses again, unpaid.
    PressBack();
    ASSERT_EQ(board.playState.gTransformStatus, 0);
    EXPECT_TRUE(IsActive("Canvas/PromptButton"));
    Click("Canvas/PromptButton");
    EXPECT_FALSE(IsActive("Canvas/AlertDialog"));
    // The same status as right after paying, reached this time without a dialog and without losing
    // stars.
    EXPECT_EQ(board.playState.gTransformStatus, -15);
    EXPECT_EQ(Session().progress.gStarNum, 15);

    // Cancelled after its first choice, it is spent.
    ClickCell(0, 0);
    // One button is already chosen here, so this back press uses up the swap; the next hint press
    // meets the limit of one instead of choosing again.
    PressBack();
    ASSERT_EQ(board.playState.gTransformStatus, 0);
    Click("Canvas/PromptButton");
    EXPECT_EQ(Message(), "Max times of swap position: 1");
    EXPECT_NE(board.gDialogProgram->ShownMessage().find("Max times of swap position"), std::string::npos);
    Click("Canvas/AlertDialog/Button_OK");

    // The 15 stars left still cover the price, so the offer that returns is the one for stars and
    // not the one for a video.
    board.ButtonRefreshProcess();
    Click("Canvas/PromptButton");
    EXPECT_NE(board.gDialogProgram->ShownMessage().find("do you reduce"), std::string::npos)
        << "a restart gives the hint back";
}

// Starts with exactly the price, so a balance equal to it must be enough and end at 0. The cells
// (0,0) and (1,2) hold 10 and 101 and trade places, with the other four untouched.
TEST_F(HintsTest, FreeSwapExchangesAnyTwoButtons) {
    testing_support::StoreStars(Session(), 10);
    game::MainSceneProgram& board = LoadLevel(3); // [[10, 1, -1], [100, 110, 101]]
    // Confirms the purchase directly, without opening the dialog first.
    board.PromptConfirmOk(game::PaidWith::Stars);
    ClickCell(0, 0);
    ClickCell(1, 2);
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (game::Grid{{101, 1, -1}, {100, 110, 10}}));
    // The walked path marks a free swap with the pair -1,-1 ahead of the two chosen cells, which
    // sets it apart from an ordinary move such as "0,2;".
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "-1,-1;0,0;1,2;");
    EXPECT_EQ(Session().progress.gStarNum, 0);
}

// Nine stars is one short of the price, the nearest case that must switch to the video offer.
// Declining it may cost neither stars nor the try's one hint, hence the check that gPromptTimes is
// still 0.
TEST_F(HintsTest, TooFewStarsOfferAVideoThatChangesNothingWhenDeclined) {
    testing_support::StoreStars(Session(), 9);
    game::MainSceneProgram& board = LoadLevel(3);
    Click("Canvas/PromptButton");
    EXPECT_NE(board.gDialogProgram->ShownMessage().find("Do you watch ads to get swap"), std::string::npos);
    EXPECT_EQ(Message(), "You only have 9 stars,\n\nbut you need 10 stars to swap,\n\nDo you watch ads to "
                         "get swap button position ?");
    Click("Canvas/AlertDialog/Button_No");
    EXPECT_EQ(Session().progress.gStarNum, 9);
    EXPECT_EQ(board.gPromptTimes, 0);
}

TEST_F(HintsTest, HintIsRefusedWhileChoosingOrInAReplay) {
    testing_support::StoreStars(Session(), 25);
    game::MainSceneProgram& board = LoadLevel(60);
    ClickCell(0, 1);
    // Called directly, so the refusal has to come from the method and not from the state of the
    // button. Either offer, for stars or for a video, would open the dialog checked next.
    board.PromptProcess();
    EXPECT_FALSE(IsActive("Canvas/AlertDialog"));
}

// The game scene built with other frame settings, as another controller would construct it.
class FrameSettingsTest : public testing_support::SceneTest {
protected:
    std::string Message() { return TextOf("Canvas/AlertDialog/Text"); }
    // Replaces the builder of "MainScene" and then loads the level. The normal build runs first
    // because pSettings needs the finished board object; the function is captured by value since
    // the registered builder outlives this call.
    game::MainSceneProgram& LoadWith(int pLevelId, std::function<void(game::MainSceneProgram&)> pSettings) {
        Engine().RegisterScene("MainScene", [pSettings](platform::Engine& e, platform::SceneObject& root) {
            game::BuildMainScene(e, root);
            pSettings(root.Require<game::MainSceneProgram>("MainSceneProgramObj"));
        });
        return LoadLevel(pLevelId);
    }
};

TEST_F(FrameSettingsTest, GameSceneSettingsHideTimerAndPause) {
    LoadLevel(2);
    EXPECT_FALSE(IsActive("Canvas/TimerText"));
    EXPECT_FALSE(IsActive("Canvas/GamePauseObj"));
    EXPECT_EQ(Engine().Require("Canvas/HeartGroup").Children().size(), 0u);
}

// The countdown starts at 30, so about 10 seconds leave 20, and the 10 paused seconds must take
// nothing off. The odd 0.05 keeps the check clear of the moment the tenth second falls.
TEST_F(FrameSettingsTest, OpenDialogHoldsTheCountdown) {
    game::MainSceneProgram& board = LoadWith(2, [](game::MainSceneProgram& b) {
        b.gTimerStartFlag = true;
        b.gShowPauseButtonFlag = true;
    });
    ASSERT_TRUE(IsActive("Canvas/TimerText"));
    EXPECT_EQ(TextOf("Canvas/TimerText"), "30");
    Wait(10.05);
    EXPECT_EQ(board.gTimer, 20);
    Click("Canvas/GamePauseObj");
    EXPECT_EQ(Message(), "The game is paused,\n\nPress [OK] to continue the game.");
    Wait(10);
    EXPECT_EQ(board.gTimer, 20) << "the paused game keeps its time";
    Click("Canvas/AlertDialog/Button_OK");
    // Stops half a second short of the 20 seconds left, so the clock must still be running.
    Wait(19.5);
    EXPECT_TRUE(board.gTimeRunFlag);
    // The last second runs out and the game ends; the board goes with the scene, so it is looked up
    // afresh every frame rather than read through the reference.
    bool timedOut = false;
    for (int frame = 0; frame < 120 && Engine().LastRequestedScene() != "ScoreboardScene"; ++frame) {
        Frames(1);
        // Find gives null once the board's scene is gone. The flag keeps what an earlier frame
        // saw, so the timeout still counts after that.
        if (platform::SceneObject* holder = Engine().Find("MainSceneProgramObj")) {
            const auto& now = *holder->Get<game::MainSceneProgram>();
            timedOut = timedOut || (now.gTimer == 0 && !now.gTimeRunFlag);
        }
    }
    EXPECT_TRUE(timedOut) << "time is out";
    EXPECT_EQ(Engine().LastRequestedScene(), "ScoreboardScene") << "no chances: the game is over";
}

// Level 1 allows one step and (0,2) does not solve it, so one click loses the game. With
// gAgainMaxTimes at 1 a single chance is for sale: 30 stars become 20 and the step count starts
// again from 0.
TEST_F(FrameSettingsTest, LostGameWithChancesOffersOneForStars) {
    testing_support::StoreStars(Session(), 30);
    game::MainSceneProgram& board = LoadWith(1, [](game::MainSceneProgram& b) { b.gAgainMaxTimes = 1; });
    DismissStepCounterPanel();
    ClickCell(0, 2);
    Wait(1.2);
    Click("Canvas/AlertDialog/Button_OK"); // the step limit's dialog
    EXPECT_NE(board.gDialogProgram->ShownMessage().find("to get one chance"), std::string::npos);
    EXPECT_EQ(Message(), "You have 30 stars,\n\ndo you reduce 10 stars to get one chance ?");
    Click("Canvas/AlertDialog/Button_Yes");
    EXPECT_EQ(Session().progress.gStarNum, 20);
    EXPECT_EQ(ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "20");
    EXPECT_TRUE(board.gGameRunFlag) << "play goes on";
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0);
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene");

    // Stages a second loss without playing it, now that the one chance is used.
    board.gGameRunFlag = false;
    board.CheckGameResult();
    // The qualified name runs the base class's version even if the board overrides it; the message
    // about the limit of chances is expected after this call.
    board.MainSceneBaseProgram::CheckGameResult();
    EXPECT_EQ(Message(), "Chances max times: 1");
    Click("Canvas/AlertDialog/Button_OK");
    Frames(3);
    EXPECT_EQ(Engine().LastRequestedScene(), "ScoreboardScene");
}

// Three failures lock the level and one is stored, so 3 - 1 = 2 hearts remain. Both values must be
// in place before the level is loaded.
TEST_F(FrameSettingsTest, HeartsShowTheTriesLeftBeforeALock) {
    Session().settings.gAgainLockOnFailureCnt = 3;
    {
        game::SQLiteHelper db(Session().save);
        db.WriteLevelRecord(2, 0, 1, 0, 0, 1, true);
    }
    LoadLevel(2);
    platform::SceneObject* group = Engine().Find("Canvas/HeartGroup");
    ASSERT_EQ(group->Children().size(), 2u);
    EXPECT_EQ(group->RequireChild("HeartObj2").AnchoredPosition().x, -180);
    EXPECT_EQ(group->RequireChild<platform::Image>("HeartObj1").sprite.key, "Sprite/heart");
}

TEST_F(FrameSettingsTest, EffectsOfTheFrameWork) {
    game::MainSceneProgram& board = LoadLevel(2);
    board.gScore = 5;
    // The argument is an amount to add, not a target: 5 + 23 = 28, then 28 - 3 = 25. Enough frames
    // pass for the animation to land on the exact sum.
    board.StartCoroutine(board.ScoreAnimation(23));
    Frames(12);
    EXPECT_EQ(board.gScore, 28);
    board.StartCoroutine(board.ScoreAnimation(-3));
    Frames(4);
    EXPECT_EQ(board.gScore, 25);

    platform::Camera* camera = Engine().MainCamera();
    // A copy, so it keeps the resting place while the shake moves the camera; the shake must end
    // exactly there, with no drift left.
    const platform::Vec3 start = camera->position;
    board.StartCoroutine(board.CameraRandomShake(camera, 3));
    EXPECT_NE(camera->position.x, start.x) << "the first shake moves at once";
    Frames(8);
    EXPECT_EQ(camera->position.x, start.x);
    EXPECT_EQ(camera->position.y, start.y);

    board.gIsGameOverSuccessFlag = false;
    // This overload waits before leaving: play stops at once, but the scoreboard is not requested
    // at 0.4 seconds and is by 0.6.
    board.StartCoroutine(board.GameOver(true, false, 0.5f));
    EXPECT_FALSE(board.gGameRunFlag);
    Wait(0.4);
    EXPECT_NE(Engine().LastRequestedScene(), "ScoreboardScene");
    Wait(0.2);
    EXPECT_EQ(Engine().LastRequestedScene(), "ScoreboardScene");
}

} // namespace
