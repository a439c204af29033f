// Every stored solution, played through the real game scene with clicks on its buttons, passes its
// level within the step limit and leaves the records a passed game writes.
#include "game/rules/GridRules.h"
#include "game/state/GameSession.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"
#include "tools/solver/Solutions.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneTest;

std::vector<game::solver::StoredSolution> Solutions() {
    std::string error;
    auto solutions =
        game::solver::LoadSolutionsFile(GRIDSLIDE_SOURCE_DIR "/tests/rules/data/solutions.tsv", error);
    EXPECT_TRUE(solutions) << error;
    return solutions.value_or(std::vector<game::solver::StoredSolution>{});
}

class StoredSolutionReplayTest : public SceneTest, public ::testing::WithParamInterface<int> {
protected:
    // Clicks the entries as a player would: a transform button and then its two chosen cells.
    void Play(const std::string& walkedSteps) {
        auto entries = game::ParseWalkedSteps(walkedSteps);
        ASSERT_TRUE(entries) << walkedSteps;
        for (const game::Cell& cell : *entries) {
            const int value = Board().playState.gPuzzleCurrentValues.at(cell.row).at(cell.col);
            ClickCell(cell.row, cell.col);
            // After a switch or the second choice of a transform the board locks clicks for 0.4 s.
            if (value == game::kSwitchUpDown || value == game::kSwitchLeftRight ||
                value == game::kSwitchAll || Board().playState.gIsSwitchAnimRunFlag)
                Wait(0.45);
        }
    }
};

TEST_P(StoredSolutionReplayTest, PassesWithinTheLimitAndIsRecorded) {
    const int level = GetParam();
    const auto solutions = Solutions();
    ASSERT_GT(solutions.size(), static_cast<size_t>(level));
    const auto& solution = solutions[level];
    ASSERT_EQ(solution.level, level);
    ASSERT_GT(solution.steps, 0) << "no stored solution for level " << level;

    auto& board = LoadLevel(level);
    if (IsActive("LimitDescButton")) DismissStepCounterPanel();
    Play(solution.walkedSteps);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, solution.steps);
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, solution.walkedSteps);
    EXPECT_TRUE(board.IsBoardSolved());
    if (solution.limit > 0) {
        EXPECT_LE(solution.steps, solution.limit);
    }
    Wait(3); // the success show, then the game over
    EXPECT_EQ(Engine().LastRequestedScene(), "ScoreboardScene");
    EXPECT_EQ(Session().current.gLevelCurrentScore, solution.steps);
    auto row = testing_support::ReadLevelRow(Session(), level);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->best, solution.steps);
    EXPECT_EQ(row->success, 1);
    EXPECT_EQ(row->failure, 0);
    EXPECT_EQ(testing_support::ReadOne(Session(), "levelSuccessFlow", "flow_steps",
                                       "game_level_id = " + std::to_string(level)),
              solution.walkedSteps);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, StoredSolutionReplayTest, ::testing::Range(0, 80));

} // namespace
