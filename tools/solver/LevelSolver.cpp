/*
 * Runs the solver on a catalogue level and replays the answer on the level's own grid values
 * before reporting it. When the search has no proven optimum, a staged solution competes with
 * whatever the search found, and the shorter one is shortened further. The winning moves are
 * turned into walked-steps text, and that text is what gets replayed, so the check covers the
 * translation too.
 */
#include "tools/solver/LevelSolver.h"

#include "tools/solver/Staged.h"

#include <chrono>

namespace game::solver {

std::optional<WalkedStepsReplay> CheckLevelWalkedSteps(int levelId, const std::string& walkedSteps) {
    LevelDefinition level;
    if (!SelectLevelDefinition(levelId, level)) return std::nullopt;
    return ReplayWalkedSteps(level.gPuzzleCurrentValues, level.gPuzzleInitValues, walkedSteps,
                             level.gFinishLimitSteps);
}

LevelSolveReport SolveLevel(int levelId, const SearchLimits& limits) {
    LevelSolveReport report;
    LevelDefinition level;
    if (!SelectLevelDefinition(levelId, level)) {
        report.problem = "no level " + std::to_string(levelId);
        return report;
    }
    const PuzzleModel model(level);
    SearchResult result = Solve(model, limits);
    if (!result.optimal) {
        // Not proven within the budget: the shorter of the deepening's and a staged solution, shortened
        // stretch by stretch, is the upper bound.
        const auto started = std::chrono::steady_clock::now();
        // The state cap holds even under larger limits: a maximum of 10 million still gives this
        // stage 4 million.
        auto staged = StagedSolution(level, std::min<std::uint64_t>(limits.maxStates, 4'000'000));
        // A staged solution must be strictly shorter to replace a found one, so on a tie the
        // search's moves and method name stay.
        if (staged && (!result.found || staged->size() < result.moves.size())) {
            result.moves = std::move(*staged);
            result.found = true;
            result.method += "+staged";
        }
        if (result.found) {
            // An eighth of the budget, but no less than a second: 80 seconds give 10, while 4
            // seconds give 1 and not 0.5.
            result.moves = ShortenSolution(level, std::move(result.moves),
                                           std::min<std::uint64_t>(limits.maxStates, 8'000'000),
                                           std::max(1.0, limits.budgetSeconds / 8));
        }
        result.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    StoredSolution& solution = report.solution;
    solution.level = levelId;
    solution.limit = level.gFinishLimitSteps;
    solution.optimal = result.optimal;
    solution.states = result.states;
    solution.seconds = result.seconds;
    report.lowerBound = result.lowerBound;
    report.method = result.method;
    // Without a solution the report still carries the lower bound, method and effort, and problem
    // stays empty.
    if (!result.found) return report;
    solution.steps = static_cast<int>(result.moves.size());
    solution.walkedSteps = WalkedStepsText(model, result.moves);
    // A limit of 0 means none; otherwise the limit itself still counts as within, so 30 steps pass
    // a limit of 30.
    solution.withinLimit = solution.limit == 0 || solution.steps <= solution.limit;

    // Without the limit, so that a solution longer than the limit is still checked in full.
    const auto replay =
        ReplayWalkedSteps(level.gPuzzleCurrentValues, level.gPuzzleInitValues, solution.walkedSteps);
    // The null test must come first, since the others read the replay. On a mismatch the solution
    // stays in the report, so callers have to look at problem.
    if (!replay || !replay->AllLegal() || !replay->solved || replay->steps != solution.steps) {
        report.problem = "the solution does not replay under the grid rules";
    }
    return report;
}

} // namespace game::solver
