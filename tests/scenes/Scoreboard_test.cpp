// The scoreboard after a game: the stars the rules give (stored by the game over), the lines
// that explain them, which ways on are offered, the star count-up, the celebration and the video.
#include "game/db/SQLiteHelper.h"
#include "game/scenes/scoreboard/ScoreboardSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/ScoreboardSceneLib.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/RewardedVideo.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using testing_support::ReadOne;

// Checks the scoreboard scene against the state a finished game hands over. The tests set progress
// or settings first, call EndGame to fill the shared session and write the save, and then open the
// scene, so that it finds both ready. The stars of the rules are paid into the save by EndGame,
// before the scene exists, which leaves the scene only to show them; the rewarded video is the one
// way these tests gain stars while the scene is open. A test that sets the star balance must do so
// before EndGame, which adds to it.
class ScoreboardTest : public testing_support::SceneTest {
protected:
    // The tables have to exist before EndGame writes its rows, hence the helper opened and closed
    // here. The texts compared later are the English ones unless a test changes the language, and
    // ten games played is the default that the smallest-reward test replaces with 3 and 50.
    void SetUp() override {
        SceneTest::SetUp();
        Session().preferences.gIsChineseLanguage = 0;
        game::SQLiteHelper first(Session().save); // the first opening of a run creates the tables
        first.CloseDatabase();
        Session().progress.gGamePlayTimes = 10;
    }
    // The shared state a game of `pLevelId` hands over, and the rows it wrote.
    void EndGame(int pLevelId, int pScore, int pBest, int pPasses) {
        // These fields are filled first because StarsForLastGame reads the finished game from them
        // further down.
        Session().current.gLevelId = pLevelId;
        Session().current.gLevelType = Session().settings.GetLevelTypeOfLevelId(pLevelId);
        Session().current.gLevelCurrentScore = pScore;
        // The pass flag follows from the score alone, so a test asks for a lost game by passing a
        // score of 0.
        Session().current.gCustomConditionPassFlag = pScore > 0;
        Session().current.gLevelBestScore = pBest;
        Session().current.gLevelGameOverSuccessCnt = pPasses;
        game::SQLiteHelper db(Session().save);
        db.WriteLevelRecord(pLevelId, Session().current.gLevelType, 1, pBest, pPasses, 0, true);
        // The game over stores the game's stars with its records (the balance before it is gStarNum).
        db.WriteAssetRecord(0, Session().progress.gStarNum);
        // The stars depend on the session fields set above. A result of zero or less means that
        // nothing is added, and the row written just before keeps the old balance.
        const int stars = Session().scoreboard.StarsForLastGame(Session().settings, Session().current);
        // AddStars gets the old balance and its result becomes the session's balance, so save and
        // session stay equal: 10 and one star give 11 in both.
        if (stars > 0) Session().progress.gStarNum = db.AddStars(stars, Session().progress.gStarNum);
        // The scene needs this gain beside the new balance to count up from the old one: with 11
        // stored and 1 here the bar starts at 10. The clamp keeps a negative result from becoming
        // a gain.
        Session().scoreboard.gGameOverAwardedStars = std::max(stars, 0);
        // A passed game also writes a row for the level after it. Ids start at 0, so the last one
        // is the total minus one, and the check keeps a row from being written for an id past the
        // end. The type is asked for anew because the next level can belong to another type, as 20
        // does after 19.
        if (pScore > 0 && pLevelId + 1 < Session().settings.GetLevelTotalNum())
            db.WriteLevelRecord(pLevelId + 1, Session().settings.GetLevelTypeOfLevelId(pLevelId + 1), 1, 0, 0,
                                0, false);
    }
    game::ScoreboardSceneProgram& Board() {
        return Engine().Require<game::ScoreboardSceneProgram>("ScoreboardSceneProgramObj");
    }
    // Reads the balance from the save rather than from the session, so that a test can tell the
    // two apart. Type 0 is the row EndGame writes, and the value comes back as text.
    std::string StoredStars() { return ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"); }
};

// Five and six passes are the two sides of the limit. The score equals the best in each case,
// which is why the top line reads just "Best".
TEST_F(ScoreboardTest, FirstFivePassesEarnAStarEachAndLaterOnesNone) {
    struct Case {
        int passes;
        int stars;
        std::string line;
    };
    for (const Case& c : {Case{1, 1, "In 1 ~ 5 pass of each level:\nOne star"},
                          Case{5, 1, "In 1 ~ 5 pass of each level:\nOne star"},
                          Case{6, 0, "Over 6 pass of each level:\nNone star"}}) {
        // EndGame adds to the balance, so it goes back to 10 for each case; otherwise the star of
        // one case would count in the next.
        Session().progress.gStarNum = 10;
        EndGame(3, 7, 7, c.passes);
        OpenScene("ScoreboardScene");
        EXPECT_EQ(Session().progress.gStarNum, 10 + c.stars) << c.passes;
        EXPECT_EQ(TextOf("NextLevelConditionText"), c.line);
        EXPECT_TRUE(IsActive("NextLevelConditionText"));
        EXPECT_EQ(TextOf("CurrentScore"), "7");
        EXPECT_EQ(TextOf("TopScore"), "Best");
    }
    Session().preferences.gIsChineseLanguage = 1;
    EndGame(3, 7, 7, 2);
    OpenScene("ScoreboardScene");
    EXPECT_EQ(TextOf("NextLevelConditionText"), "第 1 ~ 5 次过关: 得一颗星");
}

TEST_F(ScoreboardTest, ALostGameEarnsNothingAndSaysWhatTheNextLevelNeeds) {
    Session().progress.gStarNum = 10;
    EndGame(4, 0, 0, 0);
    OpenScene("ScoreboardScene");
    EXPECT_EQ(Session().progress.gStarNum, 10);
    // EndGame wrote this 10 itself and a score of 0 adds no stars, so any other value would mean
    // that the scene had paid something out.
    EXPECT_EQ(StoredStars(), "10") << "nothing was added";
    EXPECT_EQ(TextOf("TopScore"), "Failure");
    EXPECT_EQ(TextOf("NextLevelConditionText"), "Next Level: Score >= 1");
    EXPECT_FALSE(IsActive("NextImage"));
    EXPECT_TRUE(IsActive("RetryImage"));
    EXPECT_FALSE(IsActive("Fireworks"));
    EXPECT_FALSE(IsActive("Liberate_05 Fairydust"));

    // The best score is handed over as given and not worked out from the score. A score of 9
    // beside a best of 6 gets the line with the number, while equal values get the bare "Best".
    EndGame(4, 9, 6, 3); // passed, not the best: the best is told
    OpenScene("ScoreboardScene");
    EXPECT_EQ(TextOf("TopScore"), "Best: 6");
}

TEST_F(ScoreboardTest, StarsStoredByTheGameOverAreCountedUpOnTheBar) {
    Session().progress.gStarNum = 10;
    EndGame(0, 1, 1, 1);
    EXPECT_EQ(StoredStars(), "11") << "written with the game's records";
    // Loaded directly and then stepped one frame at a time, so that the bar is read before this
    // test runs a frame and still shows the old balance.
    ASSERT_TRUE(Engine().LoadSceneNow("ScoreboardScene"));
    EXPECT_EQ(StoredStars(), "11") << "and not again by the scoreboard";
    EXPECT_EQ(TextOf("star_info_bar/star_num"), "10");
    // Only changes of the text are kept, so the list is the order of values seen and not one entry
    // per frame. The expected pair also says that 10 is still on the bar after the first frame and
    // that nothing follows 11.
    std::vector<std::string> shown;
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        if (shown.empty() || shown.back() != TextOf("star_info_bar/star_num"))
            shown.push_back(TextOf("star_info_bar/star_num"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "11"}));
}

TEST_F(ScoreboardTest, ABigGainCountsUpInSteps) {
    Session().progress.gStarNum = 100;
    Session().scoreboard.gAddOneStarScore = 1;            // score / 1 stars
    Session().scoreboard.gSuccessCntForGetMoreStars = -1; // on every pass
    // Nine passes would earn nothing under the usual limit of five; with the two settings above, a
    // score of 20 divided by 1 gives 20 stars.
    EndGame(0, 20, 20, 9);
    OpenScene("ScoreboardScene");
    EXPECT_EQ(Session().progress.gStarNum, 120);
    // The list starts with what the bar shows on opening and grows only when the number changes,
    // so the difference of its first two entries is one step. A gain of 20 in steps of 2 needs ten
    // changes, which the twenty frames below leave room for.
    std::vector<int> shown{std::stoi(TextOf("star_info_bar/star_num"))};
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        const int now = std::stoi(TextOf("star_info_bar/star_num"));
        if (now != shown.back()) shown.push_back(now);
    }
    EXPECT_EQ(shown.back(), 120);
    EXPECT_EQ(shown[1] - shown[0], 2) << "a gain of 20 counts in steps of 2";
}

// The reward is drawn afresh on each visit, so one visit proves little. Forty visits for each of
// the two protected situations collect the texts offered, and the smallest reward must be missing
// from the whole set.
TEST_F(ScoreboardTest, NewPlayersAndBestGamesAreNeverOfferedTheSmallestReward) {
    std::set<std::string> offered;
    Session().progress.gGamePlayTimes = 3;
    for (int visit = 0; visit < 40; ++visit) {
        EndGame(2, 8, 6, 1); // not the best score: only the start count protects
        OpenScene("ScoreboardScene");
        offered.insert(TextOf("RewardDescText"));
    }
    // With 50 games played the start count no longer protects, which leaves the score equal to the
    // best as the only reason for holding the smallest reward back.
    Session().progress.gGamePlayTimes = 50;
    for (int visit = 0; visit < 40; ++visit) {
        EndGame(2, 6, 6, 1); // equals the best
        OpenScene("ScoreboardScene");
        offered.insert(TextOf("RewardDescText"));
    }
    EXPECT_FALSE(offered.count("Star +10"));
    // The set may hold fewer than these three texts, as forty draws can miss one; what is ruled
    // out is any other text.
    for (const std::string& text : offered)
        EXPECT_TRUE(text == "Star +12" || text == "Star +13" || text == "Star +15") << text;
}

TEST_F(ScoreboardTest, NextLevelStopsAtTheLastLevelAndCrossesIntoTheNextType) {
    // Level 79 is the last one, so EndGame writes no row after it and there is nothing to go on
    // to.
    EndGame(79, 5, 5, 1);
    OpenScene("ScoreboardScene");
    EXPECT_FALSE(IsActive("NextImage"));

    EndGame(19, 5, 5, 1);
    OpenScene("ScoreboardScene");
    ASSERT_TRUE(IsActive("NextImage"));
    EXPECT_EQ(TextOf("NextDescText"), "Next Level");
    // The first click changes the level id at once but the scene only after the click sound. The
    // two clicks that follow fall into that gap and must neither add another level nor turn the
    // way on into a retry.
    Click("NextImage");
    Click("NextImage"); // a double click while the click sound plays
    Click("RetryImage");
    EXPECT_EQ(Session().current.gLevelId, 20) << "one level on, not two";
    EXPECT_EQ(Session().current.gLevelType, 1);
    Wait(0.25);
    EXPECT_EQ(Engine().ActiveSceneName(), "MainScene");

    // Types not opened one by one: "next" ends with the type.
    Session().settings.gLevelTypeOneByOne = false;
    // The same game as above, 19 being the last level of its type, so the setting alone makes the
    // way on disappear.
    EndGame(19, 5, 5, 1);
    OpenScene("ScoreboardScene");
    EXPECT_FALSE(IsActive("NextImage"));
}

TEST_F(ScoreboardTest, ALevelLockedAgainOffersNoRetryAndSaysWhy) {
    // The count in the expected text comes from this setting, not from games lost in the test.
    Session().settings.gAgainLockOnFailureCnt = 3;
    EndGame(6, 0, 0, 0);
    {
        // This has to come after EndGame, which writes the same level with 1 where this row has
        // -1. In the other order the lock would be overwritten before the scene opens.
        game::SQLiteHelper db(Session().save);
        db.WriteLevelRecord(6, 0, -1, 0, 0, 0, true);
    }
    OpenScene("ScoreboardScene");
    EXPECT_FALSE(IsActive("RetryImage"));
    EXPECT_EQ(TextOf("NextLevelConditionText"),
              "Next Level: Score >= 1\n【The level has been locked\nbecause it failed 3 times】");
    EXPECT_TRUE(IsActive("BackImage"));
    EXPECT_EQ(TextOf("BackDescText"), "Level");
}

TEST_F(ScoreboardTest, RetryAndBackLeadWhereTheySay) {
    EndGame(2, 4, 4, 1);
    OpenScene("ScoreboardScene");
    Click("RetryImage");
    Wait(0.25);
    EXPECT_EQ(Engine().ActiveSceneName(), "MainScene");
    EXPECT_EQ(Session().current.gLevelId, 2);

    // The retry above went into the game scene, so the finished game is handed over again before
    // the other way out is tried.
    EndGame(2, 4, 4, 1);
    OpenScene("ScoreboardScene");
    Click("BackImage");
    Wait(0.25);
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene");
}

TEST_F(ScoreboardTest, CelebrationFollowsTheEffectSetting) {
    // Only the two fixed effects are tried. The settings list also offers 0 for a random one,
    // whose result could not be stated here.
    for (int effect : {1, 2}) {
        Session().preferences.gTopScoreEffectType = effect;
        EndGame(1, 3, 3, 1);
        OpenScene("ScoreboardScene");
        const std::string shown = effect == 1 ? "Liberate_05 Fairydust" : "Fireworks";
        const std::string hidden = effect == 1 ? "Fireworks" : "Liberate_05 Fairydust";
        EXPECT_TRUE(IsActive(shown));
        EXPECT_FALSE(IsActive(hidden));
        // An effect is made of several objects, and an active parent does not prove that they run.
        // The emitters playing are counted, and at least two are required.
        int playing = 0;
        Engine().Require(shown).ForEach([&](platform::SceneObject& o) {
            if (auto* p = o.Get<platform::ParticleEffect>(); p && p->IsPlaying()) ++playing;
        });
        EXPECT_GT(playing, 1) << shown << " plays its emitters";
    }
}

TEST_F(ScoreboardTest, RewardedVideoGrantsTheDrawnStarsOnlyWhenWatchedToTheEnd) {
    platform::AdNetwork(Engine()).rewardAmount = 5; // what the service reports is not what is granted
    Session().progress.gStarNum = 10;
    // The sixth pass earns nothing, so the balance stays at 10 and any change seen later comes
    // from the video.
    EndGame(1, 3, 3, 6); // no star from the rules
    OpenScene("ScoreboardScene");
    // The amount is random for each visit, so it is read from the open scene and the expected
    // texts and balances are built from it.
    const int drawn = Board().DrawnRewardStars();

    Click("RewardImage");
    ASSERT_TRUE(IsActive("AlertDialog"));
    EXPECT_EQ(TextOf("AlertDialog/Ribbon/Text"), "Add Stars");
    EXPECT_EQ(TextOf("AlertDialog/Text"), "Do you watch ads to get " + std::to_string(drawn) + " stars ?");
    PressBack();
    EXPECT_FALSE(IsActive("AlertDialog")) << "the back key only closes the dialog";
    EXPECT_EQ(Engine().ActiveSceneName(), "ScoreboardScene");

    // Closed early: nothing.
    Click("RewardImage");
    Click("AlertDialog/Button_Yes");
    EXPECT_EQ(TextOf("AlertDialog/Text"), "Opening Google Ads ...");
    EXPECT_EQ(platform::RewardedVideo::Instance(Engine()).LastAdUnitId(), *Board().adRewardUnitId);
    // Waits just past the loading time, so the video is on screen but has not reached its end when
    // it is closed.
    Wait(platform::AdNetwork(Engine()).loadDelaySeconds + 0.05);
    ASSERT_TRUE(IsActive("AdOverlay"));
    Click("AdOverlay/CloseButton");
    // The result of the closed video is looked at after one more frame, here and in the watched
    // case below.
    Frames(1);
    EXPECT_EQ(TextOf("AlertDialog/Text"), "Ads does not watch finish, so no reward.");
    EXPECT_EQ(Session().progress.gStarNum, 10);
    Click("AlertDialog/Button_OK");

    // Watched to the end: the drawn amount, once.
    Click("RewardImage");
    Click("AlertDialog/Button_Yes");
    // Loading time and full length together, with a small margin, so that the same close button
    // now ends a video watched to its end.
    Wait(platform::AdNetwork(Engine()).loadDelaySeconds + platform::AdNetwork(Engine()).videoSeconds + 0.1);
    Click("AdOverlay/CloseButton");
    Frames(1);
    EXPECT_EQ(Session().progress.gStarNum, 10 + drawn);
    EXPECT_EQ(StoredStars(), std::to_string(10 + drawn));
    EXPECT_FALSE(IsActive("RewardImage")) << "one video per visit";
    EXPECT_FALSE(IsActive("AlertDialog"));
    // The balance is raised at once but the bar counts up over frames, so it gets time to arrive
    // before it is compared.
    Frames(20);
    EXPECT_EQ(TextOf("star_info_bar/star_num"), std::to_string(10 + drawn));
}

TEST_F(ScoreboardTest, NoNetworkOrAFailedLoadSaysSoAndGrantsNothing) {
    Session().progress.gStarNum = 10;
    // Offline is reported as soon as the offer is accepted, with no waiting. The failed load
    // further down shows only after the loading delay, hence the Wait there.
    platform::SetAdNetworkMode(Engine(), platform::AdNetworkMode::Offline);
    EndGame(1, 3, 3, 6);
    OpenScene("ScoreboardScene");
    Click("RewardImage");
    Click("AlertDialog/Button_Yes");
    EXPECT_EQ(TextOf("AlertDialog/Text"), "No network to show Google Ads !!");

    platform::SetAdNetworkMode(Engine(), platform::AdNetworkMode::Fail);
    // The service's own message must not reach the player: the dialog is expected to show its
    // fixed text instead.
    platform::AdNetwork(Engine()).failMessage = "Internal";
    Click("AlertDialog/Button_OK");
    Click("RewardImage");
    Click("AlertDialog/Button_Yes");
    Wait(platform::AdNetwork(Engine()).loadDelaySeconds + 0.05);
    EXPECT_EQ(TextOf("AlertDialog/Text"), "Open Google ads error, please try again.");
    EXPECT_EQ(Session().progress.gStarNum, 10);
    EXPECT_TRUE(IsActive("RewardImage")) << "the offer can be accepted again";
}

// A video of a kind the scene has no ad unit for cannot come: the offer says the load failed rather
// than wait behind a dialog that nothing would close.
TEST_F(ScoreboardTest, AnOfferWithoutAnAdUnitReportsAFailedLoad) {
    EndGame(1, 3, 3, 6);
    OpenScene("ScoreboardScene");
    // The dialog is checked straight after the call, without a Wait, because the failure must be
    // known before any loading time passes.
    Board().ShowAdmobRewardAds(1);
    EXPECT_EQ(TextOf("AlertDialog/Text"), "Open Google ads error, please try again.");
    EXPECT_FALSE(IsActive("AlertDialog/LoadImage"));
    EXPECT_FALSE(platform::RewardedVideo::Instance(Engine()).IsLoading()) << "nothing is requested";
    Click("AlertDialog/Button_OK");
    EXPECT_FALSE(IsActive("AlertDialog"));
}

TEST_F(ScoreboardTest, BackKeyLeavesForTheLevelListOrHome) {
    EndGame(2, 4, 4, 1);
    OpenScene("ScoreboardScene");
    PressBack();
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene") << "at once, without a delay";

    // With a single level there is no level list to go back to, so the way back is home. Level 0
    // is the only id left to play.
    Session().settings.gLevelCount = {1};
    EndGame(0, 4, 4, 1);
    OpenScene("ScoreboardScene");
    EXPECT_EQ(TextOf("BackDescText"), "Home");
    PressBack();
    EXPECT_EQ(Engine().LastRequestedScene(), "HomeScene");
}

} // namespace
