// The command-line settings that switch the level chooser's unlock flows on.
#include "game/state/GameSession.h"
#include "game/state/SharedState.h"
#include "game/state/UnlockFlowSettings.h"

#include <gtest/gtest.h>

namespace {

using game::UnlockFlowSettings;

// Feeds option values as text to UnlockFlowSettings and checks where they land: prices and counts
// in the session's settings, the ad unit in the settings object itself. An Apply call returns an
// empty string when it accepted the value and otherwise the message to show. Each test starts with
// a fresh object, but the unit it holds carries over between calls within a test, so their order
// matters.
class UnlockFlowSettingsTest : public ::testing::Test {
protected:
    UnlockFlowSettings settings;
};

TEST_F(UnlockFlowSettingsTest, BuyingLevelsTurnsOffOneByOneAndSuppliesAVideoUnit) {
    game::GameSession session;
    EXPECT_EQ(settings.ApplyBuyLevels(session.settings, "5,2"), "");
    EXPECT_FALSE(session.settings.gLevelOneByOne);
    EXPECT_EQ(session.settings.gUnlockLevelStarNum, 5);
    EXPECT_EQ(session.settings.gUnlockLevelStarAddNum, 2);
    // No unit was named, so buying levels fills in this default.
    EXPECT_EQ(settings.gAdsRewardUnitIdForAgainUnlock, "rewarded-level-unlock");
    EXPECT_EQ(settings.ApplyBuyLevels(session.settings, "7"), "");
    // A price without a step sets the step back to 0; the 2 of the call before does not linger.
    EXPECT_EQ(session.settings.gUnlockLevelStarAddNum, 0);
}

TEST_F(UnlockFlowSettingsTest, RelockWithOrWithoutAPriceAndANamedUnit) {
    game::GameSession session;
    // Named before the relock, to show that the default does not replace it.
    EXPECT_EQ(settings.ApplyAdUnit("test-unlock-unit"), "");
    EXPECT_EQ(settings.ApplyRelock(session.settings, "3"), "");
    EXPECT_EQ(session.settings.gAgainLockOnFailureCnt, 3);
    EXPECT_EQ(session.settings.gAgainUnlockLevelStarNum, -1) << "no price: a video reopens it";
    EXPECT_EQ(settings.gAdsRewardUnitIdForAgainUnlock, "test-unlock-unit") << "a named unit stays";
    EXPECT_EQ(settings.ApplyRelock(session.settings, "2,8"), "");
    EXPECT_EQ(session.settings.gAgainUnlockLevelStarNum, 8);
}

TEST_F(UnlockFlowSettingsTest, BadValuesSayWhatIsWrongAndChangeNothing) {
    game::GameSession session;
    // Two kinds of refusal: text of the wrong form, which includes a minus sign, and numbers out
    // of range. The price starts at 1, the step at 0, and 99999999999 is reported as out of range
    // although it would not fit a 32-bit int.
    const std::pair<const char*, const char*> bad[] = {
        {"", "--buy-levels needs PRICE[,STEP], not \"\""},
        {"five", "--buy-levels needs PRICE[,STEP], not \"five\""},
        {"5,", "--buy-levels needs PRICE[,STEP], not \"5,\""},
        {"-5", "--buy-levels needs PRICE[,STEP], not \"-5\""},
        {"0", "--buy-levels 0: 0 is out of range (1 to 1000000)"},
        {"5,99999999999", "--buy-levels 5,99999999999: 99999999999 is out of range (0 to 1000000)"},
    };
    for (const auto& [value, message] : bad)
        EXPECT_EQ(settings.ApplyBuyLevels(session.settings, value), message);
    EXPECT_EQ(settings.ApplyRelock(session.settings, "0"), "--relock 0: 0 is out of range (1 to 1000)");
    EXPECT_EQ(settings.ApplyAdUnit("a b"),
              "--unlock-ad-unit needs an ad unit id without spaces, not \"a b\"");
    EXPECT_TRUE(session.settings.gLevelOneByOne);
    // Still 0 although the last row has a valid price of 5: a bad step keeps the price from being
    // stored too.
    EXPECT_EQ(session.settings.gUnlockLevelStarNum, 0);
    EXPECT_EQ(session.settings.gAgainLockOnFailureCnt, 0);
    EXPECT_FALSE(settings.gAdsRewardUnitIdForAgainUnlock);
}

} // namespace
