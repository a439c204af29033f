#include "game/state/SharedState.h"

#include "game/board/MainSceneLib.h"
#include "game/state/CommonLib.h"
#include "game/state/ScoreboardSceneLib.h"

namespace game {

void ResetSharedState() {
    CommonLib::ResetToDefaults();
    MainSceneLib::ResetToDefaults();
    ScoreboardSceneLib::ResetToDefaults();
}

} // namespace game
