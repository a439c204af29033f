#pragma once
// Fewest-step search over one level: bidirectional breadth-first search while the state space allows,
// then iterative deepening with an admissible bound around a breadth-first ball of the solved grids.

#include "tools/solver/PuzzleModel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game::solver {

struct SearchLimits {
    std::uint64_t maxStates = 30'000'000;           // states kept by the breadth-first phase
    std::uint64_t firstBallStates = 2'000'000;      // the ball of the deepening's first, short attempt
    std::uint64_t firstDeepeningNodes = 40'000'000; // nodes of that attempt before the ball grows
    std::uint64_t meetStates = 40'000'000;          // states the meeting in the middle keeps; 0: none
    double budgetSeconds = 120;                     // beyond this the best solution found so far is reported
    bool plainBreadthFirst = false;                 // one-sided search from the start only, for comparison
    std::uint64_t classDatabaseStates = 300000000;  // largest class table the deepening phase builds; 0: none
    std::uint64_t axisDatabaseStates = 0;           // largest one-axis class table; 0: none
    unsigned databaseThreads = 4;                   // threads that build a class table
    unsigned searchThreads = 1;                     // threads that share each round of the deepening
    std::size_t beamWidth = 100'000;                // states per layer of the upper-bound beam; 0: none
    std::function<void(const std::string&)> progress;
};

struct SearchResult {
    bool found = false;
    bool optimal = false; // the step count is proven minimal (or, when not found, proven impossible)
    std::vector<Move> moves;
    int lowerBound = 0; // proven minimum number of steps
    std::uint64_t states = 0;
    std::uint64_t deepeningNodes = 0; // states the deepening phase visited, in deepeningSeconds
    bool nodeLimitReached = false;    // the deepening stopped at its node limit, not at the budget
    double deepeningSeconds = 0;
    double seconds = 0;
    std::string method;
};

SearchResult Solve(const PuzzleModel& model, const SearchLimits& limits);

// The moves as the walked-steps text the board records.
std::string WalkedStepsText(const PuzzleModel& model, const std::vector<Move>& moves);

} // namespace game::solver
