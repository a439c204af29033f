#include "game/state/CommonLib.h"

#include <gtest/gtest.h>

namespace {

using game::CommonLib;

class CommonLibTest : public ::testing::Test {
protected:
    void SetUp() override { CommonLib::ResetToDefaults(); }
    void TearDown() override { CommonLib::ResetToDefaults(); }
};

TEST_F(CommonLibTest, LevelNumberingWithTheDefaultCounts) {
    EXPECT_EQ(CommonLib::GetLevelTotalNum(), 80);
    const int previous[] = {0, 20, 40, 60, 80};
    for (int t = 0; t <= 4; ++t) EXPECT_EQ(CommonLib::GetLevelTypePreviousTotalNum(t), previous[t]) << t;
    EXPECT_EQ(CommonLib::GetLevelTypePreviousTotalNum(-1), 0);
    const int last[] = {19, 39, 59, 79};
    for (int t = 0; t < 4; ++t) EXPECT_EQ(CommonLib::GetLevelTypeEndLevelId(t), last[t]) << t;
    EXPECT_EQ(CommonLib::GetLevelTypeEndLevelId(-1), -1);
    EXPECT_EQ(CommonLib::GetLevelTypeOfLevelId(0), 0);
    EXPECT_EQ(CommonLib::GetLevelTypeOfLevelId(39), 1);
    EXPECT_EQ(CommonLib::GetLevelTypeOfLevelId(60), 3);
    EXPECT_EQ(CommonLib::GetLevelTypeOfLevelId(80), -1);
    EXPECT_EQ(CommonLib::GetMainSceneName(42), "MainScene");
}

TEST_F(CommonLibTest, DefaultsOfTheRun) {
    EXPECT_EQ(CommonLib::gStarNum, 10);
    EXPECT_EQ(CommonLib::gIsChineseLanguage, -1);
    EXPECT_EQ(CommonLib::gBackgroundType, 8);
    EXPECT_EQ(CommonLib::gMusicTypeString.size(), 4u);
    EXPECT_FALSE(CommonLib::gLevelAgainLockList);
    EXPECT_FLOAT_EQ(CommonLib::gGuiDialogButtonHeightScale, 0.075f);
    CommonLib::gLevelCount = {3};
    EXPECT_EQ(CommonLib::GetLevelTotalNum(), 3);
    CommonLib::ResetToDefaults();
    EXPECT_EQ(CommonLib::GetLevelTotalNum(), 80);
}

} // namespace
