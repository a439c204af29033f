#pragma once
// The fewest steps that solve a level, where the solver has proven that no shorter solution exists.

#include <optional>

namespace game {

// The proven optimum of the level; nullopt for an id outside the catalogue or a level whose
// optimum is not proven (its stored solution is only an upper bound).
std::optional<int> ProvenFewestStepsOf(int pLevelId);

} // namespace game
