// Opening a locked level on the spot: buying it with stars, or unlocking again a level that locked
// itself after failures, for stars or by a rewarded video. With this build's settings (levels open
// one by one, no price, no relock) a touch on a locked tile only explains the lock, and none of these
// flows is reached; they are the place where those settings get their behaviour.
#include "game/scenes/LevelSceneProgram.h"
#include "platform/device/Log.h"

namespace game {

void LevelAlertDialogProgram::YesButtonProcess(platform::AudioSource* pButtonClickAudio) {
    DialogBaseProgram::YesButtonProcess(pButtonClickAudio);
    if (!gMainProgram) return;
    if (gDialogWhich == "unlock")
        gMainProgram->UnLockLevel("star");
    else if (gDialogWhich == "unlock_again")
        gMainProgram->UnLockLevel("star_again");
    else if (gDialogWhich == "unlock_reward")
        gMainProgram->ShowAdmobRewardAds();
}

void LevelGroupClickProgram::OpenLockedLevel(int pLevelId) {
    platform::Log("level " + std::to_string(pLevelId) + " is locked; this build sells no levels");
}

void LevelGroupClickProgram::UnLockLevelWithStar(int /*pUnlockStarNum*/, bool /*pFirstUnlockFlag*/) {}

void LevelSceneProgram::UnLockLevel(const std::string& /*pUnlockType*/) {}

void LevelSceneProgram::UnLockLevelWithRewardAds() {
    ShowAdmobRewardAds();
}

void LevelSceneProgram::ShowAdmobRewardAds() {}

void LevelSceneProgram::AfterRewardViewedProcess() {}

} // namespace game
