// Search speed of the solver: states per second of the bidirectional search against a plain one-sided
// breadth-first search on the same levels, and the time of the hardest level it proves.

#include "tools/solver/Search.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;
using namespace game::solver;

void RunSearch(benchmark::State& state, bool plain) {
    LevelDefinition level;
    SelectLevelDefinition(static_cast<int>(state.range(0)), level);
    const PuzzleModel model(level);
    SearchLimits limits;
    limits.plainBreadthFirst = plain;
    limits.budgetSeconds = 600;
    std::uint64_t states = 0;
    std::size_t steps = 0;
    for (auto _ : state) {
        const SearchResult result = Solve(model, limits);
        states += result.states;
        steps = result.moves.size();
    }
    state.counters["states"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kAvgIterations);
    state.counters["states_per_second"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    state.counters["steps"] = static_cast<double>(steps);
}

void BM_BidirectionalSearch(benchmark::State& state) {
    RunSearch(state, false);
}
void BM_PlainBreadthFirst(benchmark::State& state) {
    RunSearch(state, true);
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
// The largest proven searches: the 4 x 4 normal level 13 and the 5 x 4 transform level 79.
BENCHMARK(BM_BidirectionalSearch)->Arg(13)->Arg(79)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
