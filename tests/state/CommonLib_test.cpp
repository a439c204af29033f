/*
 * Checks level numbering and starting values through the shared session, which the fixture resets
 * before and after each test so that a changed setting doesn't reach the next one. Level ids run
 * from 0 through four types of 20 levels, and an id past the last level has type -1.
 */
#include "game/state/GameSession.h"

#include <gtest/gtest.h>

namespace {

class CommonLibTest : public ::testing::Test {
protected:
    void SetUp() override { CommonLib::ResetToDefaults(); }
    void TearDown() override { CommonLib::ResetToDefaults(); }
};

TEST_F(CommonLibTest, LevelNumberingWithTheDefaultCounts) {
    EXPECT_EQ(session.settings.GetLevelTotalNum(), 80);
    // Levels that come before type t; t = 4 is one past the last type and so gives the full 80.
    const int previous[] = {0, 20, 40, 60, 80};
    for (int t = 0; t <= 4; ++t)
        EXPECT_EQ(session.settings.GetLevelTypePreviousTotalNum(t), previous[t]) << t;
    EXPECT_EQ(session.settings.GetLevelTypePreviousTotalNum(-1), 0);
    const int last[] = {19, 39, 59, 79};
    for (int t = 0; t < 4; ++t) EXPECT_EQ(session.settings.GetLevelTypeEndLevelId(t), last[t]) << t;
    EXPECT_EQ(session.settings.GetLevelTypeEndLevelId(-1), -1);
    EXPECT_EQ(session.settings.GetLevelTypeOfLevelId(0), 0);
    EXPECT_EQ(session.settings.GetLevelTypeOfLevelId(39), 1);
    EXPECT_EQ(session.settings.GetLevelTypeOfLevelId(60), 3);
    EXPECT_EQ(session.settings.GetLevelTypeOfLevelId(80), -1);
    EXPECT_EQ(session.settings.GetMainSceneName(42), "MainScene");
}

TEST_F(CommonLibTest, DefaultsOfTheRun) {
    EXPECT_EQ(session.progress.gStarNum, 10);
    EXPECT_EQ(session.preferences.gIsChineseLanguage, -1);
    EXPECT_EQ(session.preferences.gBackgroundType, 8);
    EXPECT_EQ(session.settings.gMusicTypeString.size(), 4u);
    EXPECT_FALSE(session.current.gLevelAgainLockList);
    EXPECT_FLOAT_EQ(session.dialogStyles.gGuiDialogButtonHeightScale, 0.075f);
    // One type of 3 levels replaces the four defaults, so a total of 80 after the reset shows that
    // the list was restored.
    session.settings.gLevelCount = {3};
    EXPECT_EQ(session.settings.GetLevelTotalNum(), 3);
    CommonLib::ResetToDefaults();
    EXPECT_EQ(session.settings.GetLevelTotalNum(), 80);
}

} // namespace
