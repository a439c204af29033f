// Opening a locked level on the spot: buying it with stars, or unlocking again a level that locked
// itself after failures, for stars or by a rewarded video. With this build's settings (levels open
// one by one, no price, no relock) a touch on a locked tile only explains the lock, and none of these
// flows is reached; the command line can switch them on (UnlockFlowSettings).
#include "game/scenekit/SceneKit.h"
#include "game/scenes/choosers/LevelSceneProgram.h"
#include "game/scenes/choosers/LevelUnlockFlow.h"
#include "game/state/GameSession.h"
#include "platform/device/Log.h"
#include "platform/engine/Engine.h"

#include <cstdio>

namespace game {

namespace {
// What Yes on an unlock dialog does.
DialogDescription::Reaction Accept(LevelSceneProgram* pScene, UnlockOffer pOffer) {
    if (!pScene) return {};
    if (pOffer == UnlockOffer::WatchVideo) return [pScene] { pScene->ShowAdmobRewardAds(); };
    return [pScene, pOffer] { pScene->UnLockLevel(pOffer); };
}

DialogDescription Ask(LevelSceneProgram* pScene, const UnlockLevelDialog& pDialog) {
    return DialogDescription::Question(pDialog.title, pDialog.message, Accept(pScene, pDialog.offer));
}
} // namespace

void LevelGroupClickProgram::OpenLockedLevel(int pLevelId) {
    const bool againLocked = gMainProgram && gMainProgram->IsAgainLocked(pLevelId);
    switch (ChooseLockedLevelTouch(Session(GetEngine()), againLocked)) {
    case LockedLevelTouch::NotUnlockedYet:
    case LockedLevelTouch::Nothing:
        return;
    case LockedLevelTouch::BuyWithStars:
        PlayIfSoundOn(Session(GetEngine()), gButtonClickAudio);
        UnLockLevelWithStar(UnlockLevelStarPrice(Session(GetEngine()), pLevelId), true);
        return;
    case LockedLevelTouch::UnlockAgainWithStars:
        PlayIfSoundOn(Session(GetEngine()), gLockClickAudio);
        UnLockLevelWithStar(Session(GetEngine()).settings.gAgainUnlockLevelStarNum, false);
        return;
    case LockedLevelTouch::OfferVideo:
        PlayIfSoundOn(Session(GetEngine()), gLockClickAudio);
        gDialogProgram->Show(
            Ask(gMainProgram, LockedAgainVideoDialog(Session(GetEngine()),
                                                     Session(GetEngine()).settings.gAgainLockOnFailureCnt)));
        return;
    }
}

void LevelGroupClickProgram::UnLockLevelWithStar(int pUnlockStarNum, bool pFirstUnlockFlag) {
    gDialogProgram->Show(Ask(gMainProgram, UnlockLevelWithStarDialog(Session(GetEngine()),
                                                                     Session(GetEngine()).progress.gStarNum,
                                                                     pUnlockStarNum, pFirstUnlockFlag)));
}

void LevelSceneProgram::UnLockLevel(UnlockOffer pAccepted) {
    const int levelId = Session(GetEngine()).current.gWillUnlockIndex;
    if (!CarryOutLevelUnlock(Session(GetEngine()), pAccepted, levelId,
                             Session(GetEngine()).current.gLevelType)) {
        platform::Log("level " + std::to_string(levelId) + " stays locked: the stars do not cover it");
        return;
    }
    char tile[32];
    std::snprintf(tile, sizeof tile, "LevelGroup%03d", levelId);
    if (platform::SceneObject* group = GetEngine().Find(tile))
        if (platform::SceneObject* lock = group->FindChild("Lock")) lock->SetActive(false);
}

void LevelSceneProgram::UnLockLevelWithRewardAds() {
    ShowAdmobRewardAds();
}

void LevelSceneProgram::InitAdmobRewardAds() {
    gRewardedVideoFlow.Start({this, gDialogProgram, [this] { AfterRewardViewedProcess(); }, 0});
}

void LevelSceneProgram::ShowAdmobRewardAds() {
    gRewardedVideoFlow.Offer(adsRewardUnitIdForAgainUnlock);
}

void LevelSceneProgram::AfterRewardViewedProcess() {
    // Whatever amount the service reports, a watched video opens one level.
    UnLockLevel(UnlockOffer::WatchVideo);
}

} // namespace game
