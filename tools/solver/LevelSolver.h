#pragma once
// Solving and checking catalogue levels: the searches' answers checked against the board's own rules.

#include "tools/solver/Search.h"
#include "tools/solver/Solutions.h"

#include <string>

namespace game::solver {

struct LevelSolveReport {
    StoredSolution solution;
    int lowerBound = 0;
    std::string method;
    std::string problem; // non-empty when the found solution failed the replay (a solver fault)
};

// Searches level `levelId` (0..79) and replays the answer with the grid rules.
LevelSolveReport SolveLevel(int levelId, const SearchLimits& limits);

// Replays `walkedSteps` on level `levelId` with the step limit; nullopt for an unknown level or a
// malformed text.
std::optional<WalkedStepsReplay> CheckLevelWalkedSteps(int levelId, const std::string& walkedSteps);

} // namespace game::solver
