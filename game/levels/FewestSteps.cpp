/*
 * Finds a level's proven step count in a table included at build time, whose rows are checked
 * during compilation to name a catalogue level and at least one step.
 */
#include "game/levels/FewestSteps.h"

#include "game/levels/LevelCatalogue.h"

#include <array>

namespace game {

namespace {

struct ProvenFewestSteps {
    int level;
    int steps;
};

// kProvenFewestSteps, written at build time from the solver's stored solutions.
#include "FewestStepsTable.inc"

constexpr bool EveryLevelInCatalogue() {
    for (const ProvenFewestSteps& row : kProvenFewestSteps)
        if (row.level < 0 || row.level >= kCatalogueLevelCount || row.steps < 1) return false;
    return true;
}
static_assert(EveryLevelInCatalogue(), "a stored solution names a level outside the catalogue");

} // namespace

std::optional<int> ProvenFewestStepsOf(int pLevelId) {
    // Rows match by id, not position, so unproven levels can simply be absent.
    for (const ProvenFewestSteps& row : kProvenFewestSteps)
        if (row.level == pLevelId) return row.steps;
    return std::nullopt;
}

} // namespace game
