#pragma once
// Iterative deepening from the start. The bound of a state is its exact distance when it lies in the
// breadth-first ball around the solved grids, else the larger of the ball's radius + 1 and the line
// abstraction bound; the search stops as soon as it reaches the ball within the current depth.

#include "tools/solver/ClassDatabase.h"
#include "tools/solver/Heuristic.h"
#include "tools/solver/Search.h"
#include "tools/solver/StateTable.h"

#include <chrono>
#include <memory>

namespace game::solver {

class DeepeningSearch {
public:
    DeepeningSearch(const PuzzleModel& model, const StateTable& ball, int ballRadius,
                    std::chrono::steady_clock::time_point start, const SearchLimits& limits);
    // Fills moves, found, optimal, lowerBound and adds the states searched.
    void Run(SearchResult& result);

private:
    struct Visited {
        PackedState key;
        std::uint8_t depth = 0;
        std::uint32_t iteration = 0;
    };
    enum class Outcome { Found, TimedOut, Exhausted };
    // Deepens from `lowerBound` until a solution; raises `lowerBound` as rounds finish.
    Outcome Search(std::vector<Move>& moves, int& lowerBound);
    int Bound(const Codes& codes, std::uint32_t& ballIndex) const;
    bool Descend(const Codes& codes, int depth, int bound);
    bool OutOfTime();

    const PuzzleModel& model_;
    const StateTable& ball_;
    int ballRadius_;
    std::chrono::steady_clock::time_point start_;
    const SearchLimits& limits_;
    int Estimate(const Codes& codes) const;

    WalkingBound walking_;
    std::vector<std::unique_ptr<ClassDatabase>> databases_;
    std::vector<Visited> visited_;
    std::uint32_t iteration_ = 0;
    std::vector<Codes> path_;
    std::uint32_t meeting_ = StateTable::kNone;
    int nextBound_ = 0;
    std::uint64_t nodes_ = 0;
    bool timedOut_ = false;
    std::chrono::steady_clock::time_point deadline_;
};

} // namespace game::solver
