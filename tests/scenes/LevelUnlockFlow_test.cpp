// Opening locked levels for stars or by video: prices, the dialogs, and what an unlock writes.
#include "game/scenes/choosers/LevelUnlockFlow.h"
#include "game/state/GameSession.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using game::LockedLevelTouch;
using testing_support::ReadLevelRow;
using testing_support::ReadOne;

// Checks the rules behind a locked level by calling the flow functions directly, with no tile or
// dialog clicked. ChooseLockedLevelTouch turns the settings into an outcome, the dialog functions
// turn a star count and a price into texts plus an UnlockOffer, and CarryOutLevelUnlock takes such
// an offer and changes the stars and the level record. The tests share one Session: they set its
// settings, then read the result both from gStarNum in memory and from the rows in the save. SetUp
// selects language 0, whose texts are English; tests of other languages switch it themselves.
class LevelUnlockFlowTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Session().preferences.gIsChineseLanguage = 0;
    }
};

TEST_F(LevelUnlockFlowTest, WhatATouchOnALockedTileLeadsTo) {
    EXPECT_EQ(game::ChooseLockedLevelTouch(Session(), false), LockedLevelTouch::NotUnlockedYet)
        << "build settings";
    EXPECT_EQ(game::ChooseLockedLevelTouch(Session(), true), LockedLevelTouch::OfferVideo);
    // Settings add up from here on: the last check still runs with gLevelOneByOne off and a price
    // of 5, yet its true flag makes the separate price of 8 decide.
    Session().settings.gLevelOneByOne = false;
    EXPECT_EQ(game::ChooseLockedLevelTouch(Session(), false), LockedLevelTouch::Nothing)
        << "no price for levels";
    Session().settings.gUnlockLevelStarNum = 5;
    EXPECT_EQ(game::ChooseLockedLevelTouch(Session(), false), LockedLevelTouch::BuyWithStars);
    Session().settings.gAgainUnlockLevelStarNum = 8;
    EXPECT_EQ(game::ChooseLockedLevelTouch(Session(), true), LockedLevelTouch::UnlockAgainWithStars);
}

TEST_F(LevelUnlockFlowTest, PriceGrowsWithTheLevelAndEqualStarsBuyIt) {
    Session().settings.gUnlockLevelStarNum = 5;
    Session().settings.gUnlockLevelStarAddNum = 2;
    EXPECT_EQ(game::UnlockLevelStarPrice(Session(), 4), 11) << "5 + 2 x 3";
    // Sets gStarNum and the asset_type 0 row together, so both must be followed after a payment.
    testing_support::StoreStars(Session(), 11);
    const auto ask = game::UnlockLevelWithStarDialog(Session(), Session().progress.gStarNum, 11, true);
    EXPECT_EQ(ask.title, "Unlock Level");
    EXPECT_EQ(ask.message, "You have 11 stars,\n\ndo you reduce 11 stars to unlock level ?");
    EXPECT_EQ(ask.offer, game::UnlockOffer::PayStars);
    EXPECT_EQ(Session().progress.gStarNum, 11) << "asking costs nothing";

    // The price is not passed in, so the flow works it out again from the settings: 11 - 11 leaves
    // 0, and equality is enough.
    ASSERT_TRUE(game::CarryOutLevelUnlock(Session(), game::UnlockOffer::PayStars, 4, 0));
    EXPECT_EQ(Session().progress.gStarNum, 0);
    EXPECT_EQ(ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "0");
    auto row = ReadLevelRow(Session(), 4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->unlock, 1);
    EXPECT_EQ(row->type, 0);
}

TEST_F(LevelUnlockFlowTest, TooFewStarsOfferAVideoAndNeverGoNegative) {
    Session().settings.gUnlockLevelStarNum = 5;
    Session().settings.gUnlockLevelStarAddNum = 2;
    Session().preferences.gIsChineseLanguage = 1;
    // The dialog works from the counts it is given; the 10 stars are not stored until later.
    const auto offer = game::UnlockLevelWithStarDialog(Session(), 10, 11, true);
    EXPECT_EQ(offer.title, "解锁关卡");
    EXPECT_EQ(offer.message, "目前您有 10 颗星星，\n\n但解锁需要 11 颗星星，\n\n是否「看广告」来解锁关卡？");
    EXPECT_EQ(offer.offer, game::UnlockOffer::WatchVideo);

    testing_support::StoreStars(Session(), 10);
    // PayStars is forced here although the dialog offered a video. One star short, it must fail
    // before anything is written: no level row appears and both balances stay at 10.
    EXPECT_FALSE(game::CarryOutLevelUnlock(Session(), game::UnlockOffer::PayStars, 4, 0));
    EXPECT_EQ(Session().progress.gStarNum, 10);
    EXPECT_FALSE(ReadLevelRow(Session(), 4));
    EXPECT_EQ(ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "10");
}

TEST_F(LevelUnlockFlowTest, RelockedLevelOpensAgainWithItsCountsReset) {
    {
        game::SQLiteHelper db(Session().save);
        // The counts are nonzero so that the zeros read after the unlock prove a reset.
        db.WriteLevelRecord(25, 1, 0, 7, 2, 3, true); // locked again after three failures
    }
    Session().settings.gAgainLockOnFailureCnt = 3;
    testing_support::StoreStars(Session(), 30);
    Session().preferences.gIsChineseLanguage = 2;
    const auto offer = game::LockedAgainVideoDialog(Session(), Session().settings.gAgainLockOnFailureCnt);
    EXPECT_EQ(offer.title, "解鎖關卡");
    EXPECT_EQ(offer.message, "因闖關失敗 3 次,\n所以關卡已被鎖住,\n\n是否「看廣告」來解鎖關卡？");
    EXPECT_EQ(offer.offer, game::UnlockOffer::WatchVideo);

    ASSERT_TRUE(game::CarryOutLevelUnlock(Session(), game::UnlockOffer::WatchVideo, 25, 1));
    EXPECT_EQ(Session().progress.gStarNum, 30) << "a video costs no stars";
    auto row = ReadLevelRow(Session(), 25);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->unlock, 1);
    EXPECT_EQ(row->best, 0);
    EXPECT_EQ(row->success, 0);
    EXPECT_EQ(row->failure, 0);

    Session().preferences.gIsChineseLanguage = 0;
    Session().settings.gAgainUnlockLevelStarNum = 8;
    // The final false selects the reopening offer: with enough stars it gives PayStarsAgain where
    // true gave PayStars.
    const auto again = game::UnlockLevelWithStarDialog(Session(), 30, 8, false);
    EXPECT_EQ(again.offer, game::UnlockOffer::PayStarsAgain);
    // Paid from gAgainUnlockLevelStarNum: 30 - 8 = 22.
    ASSERT_TRUE(game::CarryOutLevelUnlock(Session(), game::UnlockOffer::PayStarsAgain, 26, 1));
    EXPECT_EQ(Session().progress.gStarNum, 22);
    EXPECT_EQ(ReadOne(Session(), "assetRecord", "asset_num", "asset_type = 0"), "22");
}

} // namespace
