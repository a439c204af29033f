#include "game/state/SharedState.h"

#include "game/db/DatabaseFile.h"
#include "game/state/CommonLib.h"
#include "game/state/FacePreferences.h"

namespace game {

void ResetSharedState() {
    CommonLib::ResetToDefaults();
    FacePreferences::ResetToDefaults();
    ForgetTablesCreated();
}

} // namespace game
