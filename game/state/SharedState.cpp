#include "game/state/SharedState.h"

#include "game/db/DatabaseFile.h"
#include "game/state/CommonLib.h"

namespace game {

void ResetSharedState() {
    CommonLib::ResetToDefaults();
    ForgetTablesCreated();
}

} // namespace game
