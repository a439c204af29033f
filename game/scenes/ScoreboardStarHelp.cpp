// The star bar's help: how passes of a level earn stars, composed from the star rules in force.
#include "game/scenes/ScoreboardSceneProgram.h"

namespace game {

void ScoreboardSceneProgram::StarInfoBarHelp() {}

} // namespace game
