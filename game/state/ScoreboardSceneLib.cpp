#include "game/state/ScoreboardSceneLib.h"

namespace game {

int ScoreboardSceneLib::gAddOneStarScore = 0;
int ScoreboardSceneLib::gAddCustomStars = 1;

void ScoreboardSceneLib::ResetToDefaults() {
    gAddOneStarScore = 0;
    gAddCustomStars = 1;
}

} // namespace game
