// The fewest steps compiled into the game are exactly the stored solutions' proven optima.
#include "game/levels/FewestSteps.h"
#include "game/levels/LevelCatalogue.h"
#include "tools/solver/Solutions.h"

#include <gtest/gtest.h>

namespace {

TEST(ProvenFewestSteps, AreTheProvenOptimaOfTheStoredSolutions) {
    std::string error;
    // On failure the result is empty and the reason is in error, which the assertion prints.
    const auto solutions =
        game::solver::LoadSolutionsFile(GRIDSLIDE_SOURCE_DIR "/tests/rules/data/solutions.tsv", error);
    ASSERT_TRUE(solutions) << error;
    std::vector<std::optional<int>> expected(game::kCatalogueLevelCount);
    // Levels without a proven solution stay empty, so the game must give no number for them
    // either. A level id outside the table makes at() throw.
    for (const auto& solution : *solutions)
        if (solution.optimal && solution.steps > 0) expected.at(solution.level) = solution.steps;
    for (int level = 0; level < game::kCatalogueLevelCount; ++level)
        EXPECT_EQ(game::ProvenFewestStepsOf(level), expected[level]) << "level " << level;
    // The ids just outside both ends must give nothing.
    EXPECT_EQ(game::ProvenFewestStepsOf(-1), std::nullopt);
    EXPECT_EQ(game::ProvenFewestStepsOf(game::kCatalogueLevelCount), std::nullopt);
}

} // namespace
