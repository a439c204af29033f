#include "tools/solver/ClassDatabase.h"
#include "tools/solver/Deepening.h"
#include "tools/solver/Heuristic.h"
#include "tools/solver/LevelSolver.h"
#include "tools/solver/MeetSearch.h"
#include "tools/solver/Staged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <map>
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
    // In level 52 switches can move the blank, the obstacle and each other; level 30 keeps its obstacles
    // fixed.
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

// Fewest steps from every state of `model` to its target, by breadth-first search backwards from the
// target (slides are reversible), with a counted axis: only the counted slides cost a step.
std::map<Grid, int> DistancesToTarget(const PuzzleModel& model, CountedSlides counted) {
    std::map<Grid, int> distance{{model.ToGrid(model.Target()), 0}};
    std::vector<std::vector<Codes>> layers{{model.Target()}};
    for (int depth = 0; depth < static_cast<int>(layers.size()); ++depth) {
        for (std::size_t k = 0; k < layers[depth].size(); ++k) {
            const Codes codes = layers[depth][k];
            model.ForEachMove(codes, [&](const Move& move, const Codes& child) {
                const Cell clicked = model.CellAt(move.cell);
                int blank = 0;
                while (model.ValueOf(codes[blank]) != kBlankCell) ++blank;
                const bool horizontal = clicked.row == model.CellAt(blank).row;
                const bool costs =
                    counted == CountedSlides::All || (counted == CountedSlides::Horizontal) == horizontal;
                const int reached = depth + (costs ? 1 : 0);
                const auto [it, added] = distance.try_emplace(model.ToGrid(child), reached);
                if (!added && it->second <= reached) return;
                it->second = reached;
                if (static_cast<int>(layers.size()) <= reached) layers.resize(reached + 1);
                layers[reached].push_back(child);
            });
        }
    }
    return distance;
}

// A grid with its buttons replaced by their classes: a grid of the merged puzzle a class table tabulates.
Grid Merged(Grid grid, const PuzzleModel& model, const std::vector<int>& classes) {
    std::map<int, int> classOfValue;
    for (int code = 0; code < model.CodeCount(); ++code) {
        if (model.IsButtonCode(static_cast<std::uint8_t>(code)))
            classOfValue[model.ValueOf(static_cast<std::uint8_t>(code))] = classes[code];
    }
    for (auto& row : grid) {
        for (int& value : row) {
            if (value >= 0) value = classOfValue.at(value);
        }
    }
    return grid;
}

TEST(ClassDatabaseTest, TablesHoldTheMergedPuzzlesExactDistances) {
    // A normal and an obstacle level, every class map the solver considers, each way of counting slides:
    // the table must agree with a plain search of the merged puzzle under the board's own rules.
    for (int id : {9, 30}) {
        const LevelDefinition level = Level(id);
        const PuzzleModel model(level);
        const auto maps = ClassDatabase::CandidateClassMaps(model, 2'000'000);
        ASSERT_FALSE(maps.empty());
        for (const auto& classes : maps) {
            LevelDefinition merged = level;
            merged.gPuzzleInitValues = Merged(level.gPuzzleInitValues, model, classes);
            merged.gPuzzleCurrentValues = Merged(level.gPuzzleCurrentValues, model, classes);
            const PuzzleModel mergedModel(merged);
            for (const CountedSlides counted :
                 {CountedSlides::All, CountedSlides::Horizontal, CountedSlides::Vertical}) {
                SCOPED_TRACE("level " + std::to_string(id) + ", counting " +
                             std::to_string(static_cast<int>(counted)));
                ClassDatabase table;
                ASSERT_TRUE(table.Build(model, classes, 2, 2'000'000, counted));
                const auto exact = DistancesToTarget(mergedModel, counted);
                EXPECT_EQ(exact.size(), table.Size());
                // Real states along a random walk, each looked up through its merged grid.
                std::mt19937 random(static_cast<unsigned>(id));
                Codes codes = model.Start();
                for (int step = 0; step < 3000; ++step) {
                    const auto found = exact.find(Merged(model.ToGrid(codes), model, classes));
                    ASSERT_NE(found, exact.end());
                    ASSERT_EQ(table.Distance(codes), found->second);
                    std::vector<Codes> children;
                    model.ForEachMove(codes,
                                      [&](const Move&, const Codes& child) { children.push_back(child); });
                    codes = children[random() % children.size()];
                }
            }
        }
    }
}

TEST(ClassDatabaseTest, BuildGivesUpAtTheDeadline) {
    const PuzzleModel model(Level(15));
    const auto maps = ClassDatabase::CandidateClassMaps(model, 300'000'000);
    ASSERT_FALSE(maps.empty());
    ClassDatabase table;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(table.Build(model, maps.front(), 2, 300'000'000, CountedSlides::All, started));
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Distance(model.Start()), 0);
}

// Fewest steps from every state to the target when the slide that reached it ran along an axis, so that
// the next slide runs along the other (index 0: horizontal was last, 1: vertical), by breadth-first search
// backwards over (state, axis): slides are reversible and keep their axis. INT_MAX where the target cannot
// be reached that way.
std::map<Grid, std::array<int, 2>> AlternatingDistancesToTarget(const PuzzleModel& model) {
    std::map<Grid, std::array<int, 2>> distance;
    std::vector<std::pair<Codes, int>> layer{{model.Target(), 0}, {model.Target(), 1}};
    distance[model.ToGrid(model.Target())] = {0, 0};
    for (int depth = 0; !layer.empty(); ++depth) {
        std::vector<std::pair<Codes, int>> next;
        for (const auto& [codes, last] : layer) {
            // A state that reaches (codes, last) in one step does so by a slide along `last`, the
            // reverse of a slide along `last` from codes; that state's own last slide ran along the other.
            const SlideAxis along = last == 0 ? SlideAxis::Horizontal : SlideAxis::Vertical;
            model.ForEachMove(codes, [&](const Move& move, const Codes& child) {
                if (move.axis != along) return;
                const int childLast = 1 - last;
                auto [it, added] =
                    distance.try_emplace(model.ToGrid(child), std::array<int, 2>{INT_MAX, INT_MAX});
                if (it->second[childLast] != INT_MAX) return;
                it->second[childLast] = depth + 1;
                next.emplace_back(child, childLast);
            });
        }
        layer = std::move(next);
    }
    return distance;
}

TEST(DeepeningTest, EstimateNeverExceedsTheFewestSteps) {
    // The deepening's combined bound (class tables, and horizontal and vertical bounds joined under the
    // alternation of axes) against exact distances of the whole level, on every state of a 3 x 3 and a
    // 4 x 3 obstacle level, with each axis as the last slide's and with none.
    for (int id : {7, 31}) {
        SCOPED_TRACE("level " + std::to_string(id));
        const PuzzleModel model(Level(id));
        SearchLimits limits;
        limits.classDatabaseStates = 2'000'000;
        limits.axisDatabaseStates = 2'000'000;
        StateTable noBall;
        const DeepeningSearch deepening(model, noBall, 0, std::chrono::steady_clock::now(), limits);
        const auto exact = DistancesToTarget(model, CountedSlides::All);
        const auto alternating = AlternatingDistancesToTarget(model);
        int tight = 0;
        int tightAfterAxis = 0;
        for (const auto& [grid, distance] : exact) {
            const Codes codes = model.FromGrid(grid);
            const int estimate = deepening.Estimate(codes, SlideAxis::None);
            ASSERT_LE(estimate, distance);
            tight += estimate == distance ? 1 : 0;
            const auto& [afterHorizontal, afterVertical] = alternating.at(grid);
            // A shortest solution alternates, so it starts along one of the axes.
            ASSERT_EQ(std::min(afterHorizontal, afterVertical), distance);
            ASSERT_LE(deepening.Estimate(codes, SlideAxis::Horizontal), afterHorizontal);
            ASSERT_LE(deepening.Estimate(codes, SlideAxis::Vertical), afterVertical);
            tightAfterAxis += deepening.Estimate(codes, SlideAxis::Horizontal) == afterHorizontal ? 1 : 0;
        }
        EXPECT_GT(tight, 0);
        EXPECT_GT(tightAfterAxis, 0);
    }
}

TEST(SolverTest, DeepeningOverThreadsFindsTheFewestSteps) {
    // Small balls force the deepening; two threads share its rounds.
    for (const auto& [id, steps] : {std::pair{34, 22}, std::pair{10, 20}, std::pair{36, 23}}) {
        SCOPED_TRACE("level " + std::to_string(id));
        SearchLimits limits;
        limits.maxStates = 2000;
        limits.meetStates = 0;
        limits.searchThreads = 2;
        limits.databaseThreads = 2;
        const LevelDefinition level = Level(id);
        const SearchResult result = Solve(PuzzleModel(level), limits);
        ASSERT_TRUE(result.found);
        EXPECT_TRUE(result.optimal);
        EXPECT_EQ(result.moves.size(), static_cast<std::size_t>(steps));
        EXPECT_GT(result.deepeningNodes, 0u);
        const auto replay = ReplayWalkedSteps(level.gPuzzleCurrentValues, level.gPuzzleInitValues,
                                              WalkedStepsText(PuzzleModel(level), result.moves));
        ASSERT_TRUE(replay);
        EXPECT_TRUE(replay->solved && replay->AllLegal());
    }
}

TEST(DeepeningTest, BeamGivesASolutionNoShorterThanTheFewest) {
    // The upper bound of a level whose proof runs out: a solution of the 4 x 4 level 13 (25 steps at
    // best), reaching a ball of the solved grid alone; and nothing when it cannot beat a given length.
    const LevelDefinition level = Level(13);
    const PuzzleModel model(level);
    SearchLimits limits;
    limits.classDatabaseStates = 0;
    StateTable goal;
    goal.Insert(model.Pack(model.Target()), StateTable::kNone, 0);
    const DeepeningSearch deepening(model, goal, 0, std::chrono::steady_clock::now(), limits);
    const auto moves = deepening.Beam(2000, SIZE_MAX, 600);
    ASSERT_TRUE(moves);
    EXPECT_GE(moves->size(), 25u);
    const auto replay = ReplayWalkedSteps(level.gPuzzleCurrentValues, level.gPuzzleInitValues,
                                          WalkedStepsText(model, *moves));
    ASSERT_TRUE(replay);
    EXPECT_TRUE(replay->solved && replay->AllLegal());
    EXPECT_EQ(replay->steps, static_cast<int>(moves->size()));
    EXPECT_FALSE(deepening.Beam(2000, 25, 600));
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
    small.meetStates = 0;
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

// The packed grids one move from `codes`, each mapped by `map`.
template <typename Map>
std::set<std::pair<std::uint64_t, std::uint64_t>> Children(const PuzzleModel& model, const Codes& codes,
                                                           Map&& map) {
    std::set<std::pair<std::uint64_t, std::uint64_t>> children;
    model.ForEachMove(codes, [&](const Move&, const Codes& child) {
        const PackedState packed = model.Pack(map(child));
        children.insert({packed.lo, packed.hi});
    });
    return children;
}

TEST(MeetTest, SymmetryTakesTheStartToTheSolvedGridAndCommutesWithTheMoves) {
    // A mirror (16), renamed buttons in place (15), obstacles (27), and levels without one: rows that
    // cannot be renamed consistently (18), exchanges (40), an unsymmetric obstacle layout (30).
    std::mt19937 random(5);
    for (const auto& [id, symmetric] :
         {std::pair{16, true}, {15, true}, {27, true}, {3, true}, {18, false}, {40, false}, {30, false}}) {
        SCOPED_TRACE("level " + std::to_string(id));
        const PuzzleModel model(Level(id));
        const auto symmetry = GoalSymmetry::Find(model);
        ASSERT_EQ(symmetry.has_value(), symmetric);
        if (!symmetry) continue;
        // It exchanges the two: what is kept on the way out from the start stands for the way in.
        EXPECT_EQ(symmetry->Forward(model.Start()), model.GoalStates().front());
        EXPECT_EQ(symmetry->Forward(model.GoalStates().front()), model.Start());
        Codes codes = model.Start();
        for (int walk = 0; walk < 30; ++walk) {
            EXPECT_EQ(symmetry->Inverse(symmetry->Forward(codes)), codes);
            // The image of every child is a child of the image: distances carry over.
            const auto same = [](const Codes& c) { return c; };
            const auto image = [&](const Codes& c) { return symmetry->Forward(c); };
            EXPECT_EQ(Children(model, codes, image), Children(model, symmetry->Forward(codes), same));
            std::vector<Codes> children;
            model.ForEachMove(codes, [&](const Move&, const Codes& child) { children.push_back(child); });
            codes = children[random() % children.size()];
        }
    }
}

TEST(MeetTest, MeetsAtTheFewestStepsFromBothEndsOrThroughTheSymmetry) {
    // Against plain breadth-first search: a solution of the fewest steps within that bound, nothing within
    // one step less; from both ends with the line bounds, and through the symmetry where there is one.
    for (int id : {3, 6, 7, 10, 21, 27, 29, 31}) {
        SCOPED_TRACE("level " + std::to_string(id));
        const LevelDefinition level = Level(id);
        const PuzzleModel model(level);
        SearchLimits plainLimits;
        plainLimits.plainBreadthFirst = true;
        const auto fewest = static_cast<int>(Solve(model, plainLimits).moves.size());
        const WalkingBound towardsGoal(model);
        const WalkingBound towardsStart(model.Reversed());
        const auto symmetry = GoalSymmetry::Find(model);
        MeetBounds bounds{[&](const Codes& c, SlideAxis last) { return towardsGoal.Estimate(c, last); },
                          [&](const Codes& c, SlideAxis last) { return towardsStart.Estimate(c, last); }};
        for (const GoalSymmetry* through :
             {static_cast<const GoalSymmetry*>(nullptr), symmetry ? &*symmetry : nullptr}) {
            bounds.symmetry = through;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            const MeetResult within = MeetInTheMiddle(model, bounds, fewest, 2, 10'000'000, deadline);
            ASSERT_EQ(within.outcome, MeetResult::Outcome::Found);
            ASSERT_EQ(static_cast<int>(within.moves.size()), fewest);
            const auto replay = ReplayWalkedSteps(level.gPuzzleCurrentValues, level.gPuzzleInitValues,
                                                  WalkedStepsText(model, within.moves));
            ASSERT_TRUE(replay);
            EXPECT_TRUE(replay->solved && replay->AllLegal());
            EXPECT_EQ(MeetInTheMiddle(model, bounds, fewest - 1, 2, 10'000'000, deadline).outcome,
                      MeetResult::Outcome::NoneWithinBound);
        }
        if (id == 10) {
            // Out of room or time: said so, never taken for a proof.
            EXPECT_EQ(MeetInTheMiddle(model, bounds, fewest, 2, 100,
                                      std::chrono::steady_clock::now() + std::chrono::minutes(1))
                          .outcome,
                      MeetResult::Outcome::OutOfStates);
            EXPECT_EQ(MeetInTheMiddle(model, bounds, fewest, 2, 10'000'000, std::chrono::steady_clock::now())
                          .outcome,
                      MeetResult::Outcome::OutOfTime);
        }
    }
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
