// Search speed of the solver: states per second of the bidirectional search against a plain one-sided
// breadth-first search on the same levels, nodes per second of the deepening phase, and the time of the
// hardest levels.

#include "tools/solver/Search.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;
using namespace game::solver;

void RunSearch(benchmark::State& state, const SearchLimits& limits) {
    LevelDefinition level;
    SelectLevelDefinition(static_cast<int>(state.range(0)), level);
    const PuzzleModel model(level);
    std::uint64_t states = 0;
    std::size_t steps = 0;
    bool optimal = true;
    int lowerBound = 0;
    double deepeningNodes = 0;
    double deepeningSeconds = 0;
    for (auto _ : state) {
        const SearchResult result = Solve(model, limits);
        deepeningNodes += static_cast<double>(result.deepeningNodes);
        deepeningSeconds += result.deepeningSeconds;
        states += result.states;
        steps = result.moves.size();
        optimal = optimal && result.optimal;
        lowerBound = result.lowerBound;
    }
    state.counters["states"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kAvgIterations);
    state.counters["states_per_second"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["optimal"] = optimal ? 1 : 0;
    state.counters["lower_bound"] = lowerBound;
    if (deepeningSeconds > 0) state.counters["deepening_nodes_per_second"] = deepeningNodes / deepeningSeconds;
}

void BM_BidirectionalSearch(benchmark::State& state) {
    SearchLimits limits;
    limits.budgetSeconds = 600;
    RunSearch(state, limits);
}
void BM_PlainBreadthFirst(benchmark::State& state) {
    SearchLimits limits;
    limits.plainBreadthFirst = true;
    limits.budgetSeconds = 600;
    RunSearch(state, limits);
}

// The deepening phase alone, as nodes per second: a ball of a few states, no class tables (so the figure
// compares the search loop itself), a fixed time on levels it does not finish in that time; the second
// argument is the number of threads sharing each round. The rate is per second of wall time.
void BM_DeepeningNodesPerSecond(benchmark::State& state) {
    SearchLimits limits;
    limits.maxStates = 100'000;
    limits.classDatabaseStates = 0;
    limits.budgetSeconds = 10;
    limits.searchThreads = static_cast<unsigned>(state.range(1));
    limits.beamWidth = 0;
    RunSearch(state, limits);
}

// The hardest levels with the tool's own settings, one search each.
void BM_HardLevel(benchmark::State& state) {
    SearchLimits limits;
    limits.budgetSeconds = 120;
    RunSearch(state, limits);
}

// Levels the plain search still finishes: 4 x 3 normal and obstacle levels, a 4 x 4 swap and transform level.
BENCHMARK(BM_BidirectionalSearch)->Arg(10)->Arg(30)->Arg(59)->Arg(74)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBreadthFirst)
    ->Arg(10)
    ->Arg(30)
    ->Arg(59)
    ->Arg(74)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// Large proven searches: the 4 x 4 normal level 13 and the 5 x 4 transform level 79.
BENCHMARK(BM_BidirectionalSearch)->Arg(13)->Arg(79)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DeepeningNodesPerSecond)
    ->Args({16, 1})
    ->Args({18, 1})
    ->Args({16, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
// The 5 x 4 normal levels (17 is 16 with a step limit).
BENCHMARK(BM_HardLevel)->DenseRange(15, 19)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
