#include "game/state/SharedState.h"

#include "game/board/MainSceneLib.h"
#include "game/db/DatabaseFile.h"
#include "game/scenes/UnlockFlowSettings.h"
#include "game/state/CommonLib.h"
#include "game/state/FacePreferences.h"
#include "game/state/ScoreboardSceneLib.h"

namespace game {

void ResetSharedState() {
    CommonLib::ResetToDefaults();
    MainSceneLib::ResetToDefaults();
    ScoreboardSceneLib::ResetToDefaults();
    UnlockFlowSettings::ResetToDefaults();
    FacePreferences::ResetToDefaults();
    ForgetTablesCreated();
}

} // namespace game
