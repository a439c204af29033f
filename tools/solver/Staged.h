#pragma once
// A quick, not necessarily shortest, solution for levels without switches or transforms: the target's
// rows are filled from the top one at a time (buttons not wanted in the row counted as one kind), then
// the last two rows are solved exactly. Serves as the upper bound while the exact search runs.

#include "tools/solver/PuzzleModel.h"

#include <optional>
#include <vector>

namespace game::solver {

std::optional<std::vector<Move>> StagedSolution(const LevelDefinition& level, std::uint64_t maxStates);

// Shortens a solution by replacing stretches of it with the fewest steps between their ends, found by the
// exact search within `maxStates` per stretch, until no stretch improves or `seconds` have passed.
std::vector<Move> ShortenSolution(const LevelDefinition& level, std::vector<Move> moves,
                                  std::uint64_t maxStates, double seconds);

} // namespace game::solver
