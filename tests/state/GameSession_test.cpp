/*
 * Checks level numbering and the state a run starts with, on objects built inside the tests. Each
 * test makes its own settings or session, so there is no fixture and nothing to reset between
 * them. Both objects are const, which limits the checks to reading.
 */
#include "game/state/GameSession.h"

#include <gtest/gtest.h>

namespace {

TEST(GameSession, LevelNumberingWithTheDefaultCounts) {
    const game::BuildSettings settings;
    EXPECT_EQ(settings.GetLevelTotalNum(), 80);
    const int previous[] = {0, 20, 40, 60, 80};
    for (int t = 0; t <= 4; ++t) EXPECT_EQ(settings.GetLevelTypePreviousTotalNum(t), previous[t]) << t;
    EXPECT_EQ(settings.GetLevelTypePreviousTotalNum(-1), 0);
    // A type's last id is one below the number of levels up to its end: type 1 ends at 20 + 20 - 1
    // = 39.
    const int last[] = {19, 39, 59, 79};
    for (int t = 0; t < 4; ++t) EXPECT_EQ(settings.GetLevelTypeEndLevelId(t), last[t]) << t;
    EXPECT_EQ(settings.GetLevelTypeEndLevelId(-1), -1);
    EXPECT_EQ(settings.GetLevelTypeOfLevelId(0), 0);
    EXPECT_EQ(settings.GetLevelTypeOfLevelId(39), 1);
    EXPECT_EQ(settings.GetLevelTypeOfLevelId(60), 3);
    // Ids count from 0, so 79 is the last level and 80 already lies outside the four types.
    EXPECT_EQ(settings.GetLevelTypeOfLevelId(80), -1);
    EXPECT_EQ(settings.GetMainSceneName(42), "MainScene");
}

// A new session is the whole reset: it holds what a run starts with.
TEST(GameSession, ANewSessionHoldsTheStartOfARun) {
    const game::GameSession fresh;
    EXPECT_EQ(fresh.settings.GetLevelTotalNum(), 80);
    EXPECT_EQ(fresh.progress.gStarNum, 10);
    EXPECT_EQ(fresh.preferences.gIsChineseLanguage, -1);
    EXPECT_FALSE(fresh.preferences.languageKeptForTheSave);
    EXPECT_EQ(fresh.preferences.gBackgroundType, 8);
    EXPECT_EQ(fresh.current.gLevelId, 0);
    EXPECT_TRUE(fresh.current.gOpenGameIntoHomeSceneFlag);
    EXPECT_FALSE(fresh.current.gLevelAgainLockList);
    // Empty at the start because the font sizes depend on the screen width; the first GUI pass
    // that draws the dialog builds the styles.
    EXPECT_FALSE(fresh.dialogStyles.gGuiDialogCustomTitleStyle);
    EXPECT_FLOAT_EQ(fresh.dialogStyles.gGuiDialogButtonHeightScale, 0.075f);
    EXPECT_EQ(fresh.settings.gMusicTypeString.size(), 4u);
    EXPECT_EQ(fresh.kept.gMusicObj, nullptr);
    EXPECT_EQ(fresh.kept.bannerView, nullptr);
    EXPECT_TRUE(fresh.save.preparedPath.empty()) << "the save is checked again at the run's first opening";
    EXPECT_FALSE(fresh.save.tablesCreated);
    EXPECT_FALSE(fresh.save.HasPendingNotice());
    EXPECT_FALSE(fresh.save.unsaved.Active());
}

} // namespace
