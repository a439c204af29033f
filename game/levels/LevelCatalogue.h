#pragma once
// The 80 level definitions. Each definition fills the five board fields of one level.

#include "game/rules/GridRules.h"

namespace game {

struct LevelDefinition {
    int gPuzzleXNum = 0;
    int gPuzzleYNum = 0;
    int gFinishLimitSteps = 0;
    Grid gPuzzleInitValues;    // target grid
    Grid gPuzzleCurrentValues; // starting grid
};

inline constexpr int kCatalogueLevelCount = 80;

// Fills `pDefinition` with fresh grids from the table row of `pLevelId`. Returns false and leaves
// `pDefinition` untouched for an id outside 0..79.
bool SelectLevelDefinition(int pLevelId, LevelDefinition& pDefinition);

// The definition's name ("InitialCellValueForLevel_NOR_3_1_1_N"); empty outside 0..79.
std::string_view LevelDefinitionName(int pLevelId);

} // namespace game
