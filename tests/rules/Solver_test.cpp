#include "tools/solver/Heuristic.h"
#include "tools/solver/LevelSolver.h"
#include "tools/solver/Staged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

namespace game::solver {
namespace {

LevelDefinition Level(int id) {
    LevelDefinition level;
    EXPECT_TRUE(SelectLevelDefinition(id, level));
    return level;
}

// Levels whose limit the fewest steps cannot meet; none so far.
const std::set<int> kLevelsBeyondTheirLimit{};

TEST(StoredSolutionsTest, EveryLevelReplaysWithinItsLimit) {
    std::string error;
    const auto solutions = LoadSolutionsFile(GRIDSLIDE_SOURCE_DIR "/tests/rules/data/solutions.tsv", error);
    ASSERT_TRUE(solutions) << error;
    ASSERT_EQ(solutions->size(), static_cast<std::size_t>(kCatalogueLevelCount));
    for (int id = 0; id < kCatalogueLevelCount; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        const StoredSolution& stored = (*solutions)[id];
        const LevelDefinition level = Level(id);
        ASSERT_EQ(stored.level, id);
        EXPECT_EQ(stored.limit, level.gFinishLimitSteps);
        EXPECT_EQ(stored.walkedSteps.find("-1,-1;"), std::string::npos) << "no free swaps";
        const auto replay = ReplayWalkedSteps(level.gPuzzleCurrentValues, level.gPuzzleInitValues,
                                              stored.walkedSteps, level.gFinishLimitSteps);
        ASSERT_TRUE(replay) << "malformed walked steps";
        EXPECT_EQ(replay->steps, stored.steps);
        EXPECT_TRUE(replay->AllLegal());
        if (kLevelsBeyondTheirLimit.count(id)) {
            EXPECT_FALSE(stored.withinLimit);
            continue;
        }
        EXPECT_TRUE(replay->solved);
        EXPECT_TRUE(stored.withinLimit);
    }
}

// Every grid one accepted click (or transform) of the board turns `grid` into, found by trying them all.
std::set<Grid> BoardSuccessors(const Grid& grid) {
    std::set<Grid> successors;
    auto tryEntries = [&](const std::vector<Cell>& entries) {
        const auto replay = ReplayWalkedSteps(grid, grid, entries);
        if (replay.steps == 1 && replay.AllLegal() && replay.grid != grid) successors.insert(replay.grid);
    };
    std::vector<Cell> cells;
    for (int row = 0; row < Rows(grid); ++row) {
        for (int col = 0; col < Columns(grid); ++col) cells.push_back({row, col});
    }
    for (const Cell cell : cells) {
        const int value = grid[cell.row][cell.col];
        if (value != kTransformUpDown && value != kTransformLeftRight) {
            tryEntries({cell});
            continue;
        }
        for (const Cell first : cells) {
            for (const Cell second : cells) tryEntries({cell, first, second});
        }
    }
    return successors;
}

TEST(PuzzleModelTest, MovesAreExactlyTheBoardsMoves) {
    std::mt19937 random(7);
    for (int id : {7, 21, 41, 46, 50, 52, 56, 62, 64, 66, 72, 77, 79}) {
        SCOPED_TRACE("level " + std::to_string(id));
        const PuzzleModel model(Level(id));
        Codes codes = model.Start();
        for (int walk = 0; walk < 25; ++walk) {
            std::set<Grid> fromModel;
            std::vector<Codes> children;
            model.ForEachMove(codes, [&](const Move& move, const Codes& child) {
                fromModel.insert(model.ToGrid(child));
                children.push_back(child);
                // The recorded entries replay to the same grid.
                const auto replay =
                    ReplayWalkedSteps(model.ToGrid(codes), model.ToGrid(codes), model.WalkedSteps(move));
                ASSERT_TRUE(replay);
                EXPECT_EQ(replay->grid, model.ToGrid(child));
            });
            ASSERT_EQ(fromModel, BoardSuccessors(model.ToGrid(codes)));
            ASSERT_FALSE(children.empty());
            codes = children[random() % children.size()];
            EXPECT_EQ(model.Unpack(model.Pack(codes)), codes);
        }
    }
}

TEST(PuzzleModelTest, GoalStatesAreExactlyTheSolvedArrangements) {
    // In level 52 switches can move the blank, the obstacle and each other; level 30 keeps its obstacles fixed.
    const PuzzleModel swaps(Level(52));
    const auto goals = swaps.GoalStates();
    EXPECT_EQ(goals.size(), 24u);
    for (const Codes& goal : goals) EXPECT_TRUE(swaps.IsSolved(goal));
    const PuzzleModel obstacles(Level(30));
    ASSERT_EQ(obstacles.GoalStates().size(), 1u);
    EXPECT_EQ(obstacles.GoalStates().front(), obstacles.Target());
}

TEST(HeuristicTest, BoundNeverExceedsTheFewestSteps) {
    std::mt19937 random(11);
    for (int id : {10, 30, 34}) {
        SCOPED_TRACE("level " + std::to_string(id));
        const LevelDefinition level = Level(id);
        const PuzzleModel model(level);
        const WalkingBound bound(model);
        ASSERT_TRUE(bound.Ready());
        Codes codes = model.Start();
        for (int walk = 0; walk < 12; ++walk) {
            for (int k = 0; k < 5; ++k) {
                std::vector<Codes> children;
                model.ForEachMove(codes, [&](const Move&, const Codes& child) { children.push_back(child); });
                codes = children[random() % children.size()];
            }
            LevelDefinition from = level;
            from.gPuzzleCurrentValues = model.ToGrid(codes);
            const SearchResult exact = Solve(PuzzleModel(from), SearchLimits{});
            ASSERT_TRUE(exact.found && exact.optimal);
            EXPECT_LE(bound.Estimate(codes), static_cast<int>(exact.moves.size()));
        }
    }
}

TEST(SolverTest, FindsTheFewestStepsAndAgreesWithPlainBreadthFirst) {
    for (int id : {5, 8, 30, 47, 66}) {
        SCOPED_TRACE("level " + std::to_string(id));
        const PuzzleModel model(Level(id));
        const SearchResult both = Solve(model, SearchLimits{});
        SearchLimits plainLimits;
        plainLimits.plainBreadthFirst = true;
        const SearchResult plain = Solve(model, plainLimits);
        ASSERT_TRUE(both.found && plain.found);
        EXPECT_TRUE(both.optimal);
        EXPECT_EQ(both.moves.size(), plain.moves.size());
    }
}

TEST(SolverTest, DeepeningProvesWhatBreadthFirstCannotHold) {
    // With room for only a small ball the deepening phase must finish the proof.
    SearchLimits small;
    small.maxStates = 2000;
    const LevelDefinition level = Level(34);
    const SearchResult result = Solve(PuzzleModel(level), small);
    ASSERT_TRUE(result.found);
    EXPECT_TRUE(result.optimal);
    EXPECT_EQ(result.moves.size(), 22u);
    const auto replay = ReplayWalkedSteps(level.gPuzzleCurrentValues, level.gPuzzleInitValues,
                                          WalkedStepsText(PuzzleModel(level), result.moves));
    ASSERT_TRUE(replay);
    EXPECT_TRUE(replay->solved);
}

TEST(SolverTest, StagedSolutionSolves) {
    const LevelDefinition level = Level(13);
    const auto moves = StagedSolution(level, 5'000'000);
    ASSERT_TRUE(moves);
    const auto replay = ReplayWalkedSteps(level.gPuzzleCurrentValues, level.gPuzzleInitValues,
                                          WalkedStepsText(PuzzleModel(level), *moves));
    ASSERT_TRUE(replay);
    EXPECT_TRUE(replay->solved && replay->AllLegal());
    EXPECT_GE(replay->steps, 25);
}

TEST(SolutionsTsvTest, RoundTripsAndRejectsMalformedLines) {
    StoredSolution solution{3, 9, true, 12, true, 456, 1.25, "0,1;1,1;"};
    std::stringstream table(SolutionsTsvHeader() + "\n" + SolutionsTsvLine(solution) + "\n");
    std::string error;
    const auto read = ReadSolutionsTsv(table, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->front().walkedSteps, "0,1;1,1;");
    EXPECT_EQ(read->front().states, 456u);
    EXPECT_TRUE(read->front().optimal);
    for (const char* bad : {"3\t9\tyes\t12\tyes\t456\t1.25", "3\t9\tmaybe\t12\tyes\t456\t1.25\t0,1;",
                            "x\t9\tyes\t12\tyes\t456\t1.25\t0,1;", "3\t9\tyes\t12\tyes\t456\t1.2s\t0,1;"}) {
        std::stringstream in(SolutionsTsvHeader() + "\n" + bad + "\n");
        EXPECT_FALSE(ReadSolutionsTsv(in, error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos);
    }
    std::stringstream noHeader("level\tsteps\n");
    EXPECT_FALSE(ReadSolutionsTsv(noHeader, error));
}

} // namespace
} // namespace game::solver
