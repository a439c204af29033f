// Opening locked levels from the level list with the unlock flows switched on: buying with stars,
// reopening a relocked level for stars or by a rewarded video on the simulated network.
#include "game/db/SQLiteHelper.h"
#include "game/scenes/choosers/LevelSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/UnlockFlowSettings.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/RewardedVideo.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using game::UnlockFlowSettings;
using platform::AdNetwork;
using testing_support::ReadLevelRow;
using testing_support::ReadOne;

// Plays the unlock flows through the level list as a player would. A test applies settings through
// unlockFlow, stores stars or level records, opens LevelScene, clicks a tile and answers the
// dialog, then checks the save, the tile's lock and the scene asked for. Tiles are found by object
// name, the level id padded to three digits, so level 4 is LevelGroup004. Settings and records are
// put in place before the list is opened, and the video path also depends on the simulated
// network's delays, which WatchVideo waits out.
std::string Tile(int pLevelId) {
    char name[32];
    std::snprintf(name, sizeof name, "LevelGroup%03d", pLevelId);
    return name;
}

class LevelUnlockingTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Session().preferences.gIsChineseLanguage = 0;
    }
    // The level type goes in before the scene opens, since it decides which tiles the list holds:
    // tile 4 is reached with type 0, tiles 21 and 22 with type 1.
    void OpenLevelList(int pLevelType) {
        Session().current.gLevelType = pLevelType;
        OpenScene("LevelScene");
    }
    void TouchTile(int pLevelId) { Click(Tile(pLevelId)); }
    std::string Message() { return TextOf("AlertDialog/Text"); }
    // Whether the dialog asks a question (Yes and No, no OK).
    bool Asks() {
        return IsActive("AlertDialog/Button_Yes") && IsActive("AlertDialog/Button_No") &&
               !IsActive("AlertDialog/Button_OK");
    }
    void Yes() { Click("AlertDialog/Button_Yes"); }
    // Waits just past the load delay, and for a whole viewing just past the video's length,
    // because closing any sooner earns no reward. A failed ASSERT_TRUE leaves this helper but not
    // the calling test.
    void WatchVideo(bool pToTheEnd) {
        Wait(AdNetwork(Engine()).loadDelaySeconds + 0.05);
        ASSERT_TRUE(IsActive("AdOverlay"));
        if (pToTheEnd) Wait(AdNetwork(Engine()).videoSeconds + 0.05);
        Click("AdOverlay/CloseButton");
        Frames(2);
    }
};

TEST_F(LevelUnlockingTest, LockedLevelIsBoughtWithAllTheStarsItCostsAndOpens) {
    // "5,2" is the first price and the step per level, so level 4 costs 5 + 2 x 3 = 11, exactly
    // the stars stored below.
    ASSERT_EQ(Session().unlockFlow.ApplyBuyLevels(Session().settings, "5,2"), "");
    testing_support::StoreStars(Session(), 11);
    OpenLevelList(0);
    ASSERT_TRUE(IsActive(Tile(4) + "/Lock"));
    TouchTile(4);
    EXPECT_EQ(TextOf("AlertDialog/Ribbon/Text"), "Unlock Level");
    EXPECT_EQ(Message(), "You have 11 stars,\n\ndo you reduce 11 stars to unlock level ?");
    EXPECT_TRUE(Asks());
    // The touched level is kept here while the dialog waits for its answer.
    EXPECT_EQ(Session().current.gWillUnlockIndex, 4);
    Yes();
    EXPECT_FALSE(IsActive("AlertDialog"));
    EXPECT_EQ(Session().progress.gStarNum, 0);
    EXPECT_EQ(ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "0");
    auto row = ReadLevelRow(Session(), 4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->unlock, 1);
    // The list has not been reopened, so the unlock itself must refresh the tile.
    EXPECT_FALSE(IsActive(Tile(4) + "/Lock"));

    // The same touch now starts the level instead of asking; the wait gives the scene change time
    // to be requested.
    TouchTile(4);
    Wait(0.3);
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene");
    EXPECT_EQ(Session().current.gLevelId, 4);
}

TEST_F(LevelUnlockingTest, TooFewStarsOfferAVideoThatOpensTheLevelWhenWatched) {
    ASSERT_EQ(Session().unlockFlow.ApplyBuyLevels(Session().settings, "5,2"), "");
    // One star below the price of 11, which turns the question from paying into watching.
    testing_support::StoreStars(Session(), 10);
    OpenLevelList(0);
    TouchTile(4);
    EXPECT_EQ(Message(),
              "You have 10 stars,\n\nbut you need 11 stars to unlock level,\n\nDo you watch ads to unlock ?");
    EXPECT_TRUE(Asks());
    Yes();
    EXPECT_EQ(Message(), "Opening Google Ads ...");
    // No ad unit was applied in this test, so this is the id used by default.
    EXPECT_EQ(platform::RewardedVideo::Instance(Engine()).LastAdUnitId(), "rewarded-level-unlock");
    WatchVideo(true);
    EXPECT_FALSE(IsActive("AlertDialog"));
    EXPECT_FALSE(IsActive(Tile(4) + "/Lock"));
    EXPECT_EQ(Session().progress.gStarNum, 10) << "a video costs no stars";
    EXPECT_EQ(ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "10");
    ASSERT_TRUE(ReadLevelRow(Session(), 4));
}

TEST_F(LevelUnlockingTest, RelockedLevelReopensOnlyAfterAWholeVideo) {
    ASSERT_EQ(Session().unlockFlow.ApplyAdUnit("test-unlock-unit"), "");
    // A failure limit without a price: reopening is then offered for a video and not for stars.
    ASSERT_EQ(Session().unlockFlow.ApplyRelock(Session().settings, "3"), "");
    {
        game::SQLiteHelper db(Session().save);
        db.WriteLevelRecord(20, 1, 1, 4, 1, 0, true);
        // The third value is the unlock state: -1 marks a relocked level, which gets its own lock
        // picture, while level 20 above is open with 1.
        db.WriteLevelRecord(21, 1, -1, 0, 0, 3, true); // locked again after three failures
    }
    OpenLevelList(1);
    ASSERT_TRUE(IsActive(Tile(21) + "/Lock"));
    EXPECT_EQ(Engine().Require<platform::Image>(Tile(21) + "/Lock").sprite.key, "LevelScene/Aqua_Lock_Again");
    TouchTile(21);
    EXPECT_EQ(Message(),
              "The level has been locked because it failed 3 times,\n\nDo you watch ads to unlock level ?");
    EXPECT_TRUE(Asks());
    Yes();
    EXPECT_EQ(platform::RewardedVideo::Instance(Engine()).LastAdUnitId(), "test-unlock-unit");
    // Closed as soon as it appears. The dialog then changes from a question to a notice, which has
    // to be dismissed with OK before the tile is touched again.
    WatchVideo(false);
    EXPECT_EQ(Message(), "Ads does not watch finish, so no reward.");
    EXPECT_TRUE(IsActive(Tile(21) + "/Lock")) << "closed early: still locked";
    EXPECT_EQ(ReadLevelRow(Session(), 21)->unlock, -1);
    Click("AlertDialog/Button_OK");

    TouchTile(21);
    Yes();
    // An abandoned video does not use up the offer: the second one, watched to its end, opens the
    // level.
    WatchVideo(true);
    EXPECT_FALSE(IsActive(Tile(21) + "/Lock"));
    auto row = ReadLevelRow(Session(), 21);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->unlock, 1);
    EXPECT_EQ(row->failure, 0) << "its counts start again";
    TouchTile(21);
    Wait(0.3);
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene");
    EXPECT_EQ(Session().current.gLevelId, 21);
}

TEST_F(LevelUnlockingTest, RelockedLevelWithAPriceAndNoNetwork) {
    // The second number is the price for reopening, so this time the touch asks for 8 stars before
    // any video is mentioned.
    ASSERT_EQ(Session().unlockFlow.ApplyRelock(Session().settings, "3,8"), "");
    testing_support::StoreStars(Session(), 9);
    {
        game::SQLiteHelper db(Session().save);
        db.WriteLevelRecord(21, 1, -1, 0, 0, 3, true);
    }
    OpenLevelList(1);
    TouchTile(21);
    EXPECT_EQ(Message(), "You have 9 stars,\n\ndo you reduce 8 stars to unlock level ?");
    EXPECT_TRUE(Asks());
    Yes();
    // 9 - 8 = 1, which leaves too little for level 22 below and leads that touch to the video
    // offer.
    EXPECT_EQ(Session().progress.gStarNum, 1);
    EXPECT_EQ(ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "1");
    EXPECT_FALSE(IsActive(Tile(21) + "/Lock"));

    {
        game::SQLiteHelper db(Session().save);
        db.WriteLevelRecord(22, 1, -1, 0, 0, 3, true);
    }
    platform::SetAdNetworkMode(Engine(), platform::AdNetworkMode::Offline);
    // Opened again so that the list is built from the record just written for level 22.
    OpenLevelList(1);
    TouchTile(22);
    EXPECT_EQ(Message(),
              "You have 1 stars,\n\nbut you need 8 stars to unlock level,\n\nDo you watch ads to unlock ?");
    Yes();
    // Accepting while offline ends in a notice; nothing is unlocked without a video.
    EXPECT_EQ(Message(), "No network to show Google Ads !!");
    EXPECT_TRUE(IsActive(Tile(22) + "/Lock"));
}

} // namespace
