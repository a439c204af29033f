#pragma once

namespace game {

// Puts every process-wide holder (CommonLib, MainSceneLib, ScoreboardSceneLib, ...) back to the state at
// the start of a run. Tests call this one reset; a new holder adds its reset here.
void ResetSharedState();

} // namespace game
