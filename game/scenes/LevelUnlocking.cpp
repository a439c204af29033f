// Opening a locked level on the spot: buying it with stars, or unlocking again a level that locked
// itself after failures, for stars or by a rewarded video. With this build's settings (levels open
// one by one, no price, no relock) a touch on a locked tile only explains the lock, and none of these
// flows is reached; the command line can switch them on (UnlockFlowSettings).
#include "game/ads/RewardAdsTexts.h"
#include "game/scenes/LevelSceneProgram.h"
#include "game/scenes/LevelUnlockFlow.h"
#include "game/scenes/SceneKit.h"
#include "game/state/CommonLib.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/engine/Engine.h"

#include <cstdio>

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
    const bool againLocked = gMainProgram && gMainProgram->IsAgainLocked(pLevelId);
    switch (ChooseLockedLevelTouch(againLocked)) {
    case LockedLevelTouch::NotUnlockedYet:
    case LockedLevelTouch::Nothing:
        return;
    case LockedLevelTouch::BuyWithStars:
        PlayIfSoundOn(gButtonClickAudio);
        UnLockLevelWithStar(UnlockLevelStarPrice(pLevelId), true);
        return;
    case LockedLevelTouch::UnlockAgainWithStars:
        PlayIfSoundOn(gLockClickAudio);
        UnLockLevelWithStar(CommonLib::gAgainUnlockLevelStarNum, false);
        return;
    case LockedLevelTouch::OfferVideo: {
        PlayIfSoundOn(gLockClickAudio);
        const UnlockLevelDialog offer = LockedAgainVideoDialog(CommonLib::gAgainLockOnFailureCnt);
        gDialogProgram->Show(offer.title, offer.message, 2, true, offer.dialogWhich, false);
        return;
    }
    }
}

void LevelGroupClickProgram::UnLockLevelWithStar(int pUnlockStarNum, bool pFirstUnlockFlag) {
    const UnlockLevelDialog ask =
        UnlockLevelWithStarDialog(CommonLib::gStarNum, pUnlockStarNum, pFirstUnlockFlag);
    gDialogProgram->Show(ask.title, ask.message, 2, true, ask.dialogWhich, false);
}

void LevelSceneProgram::UnLockLevel(const std::string& pUnlockType) {
    const int levelId = CommonLib::gWillUnlockIndex;
    if (!CarryOutLevelUnlock(pUnlockType, levelId, CommonLib::gLevelType)) {
        platform::Log("level " + std::to_string(levelId) + " stays locked: the " + pUnlockType +
                      " unlock is not covered");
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
    try {
        rewardBasedVideo = &platform::RewardedVideo::Instance();
        rewardBasedVideo->SetControlsLanguage(CommonLib::gIsChineseLanguage);
        gRewardVideoHandlers.Add(*rewardBasedVideo, *this);
    } catch (const std::exception& error) {
        platform::Log(platform::DescribeException(error));
        gRewardVideoHandlers.Remove();
        rewardBasedVideo = nullptr;
    }
}

void LevelSceneProgram::ShowAdmobRewardAds() {
    if (!platform::NetworkReachable()) {
        gDialogProgram->Show(RewardAdsInfoTitle(), RewardAdsNoNetworkMessage(), 1, true, "", false);
        return;
    }
    gAdMobRewardNum = 0;
    // Without an unlock unit (or with a service that failed to start) there is no video to offer.
    if (!rewardBasedVideo || !adsRewardUnitIdForAgainUnlock) {
        gDialogProgram->Show(RewardAdsInfoTitle(), RewardAdsLoadFailedMessage(""), 1, true, "", false);
        return;
    }
    try {
        if (rewardBasedVideo->IsLoaded()) {
            rewardBasedVideo->Show();
            return;
        }
        rewardBasedVideo->LoadAd(RewardAdsRequest(), *adsRewardUnitIdForAgainUnlock);
    } catch (const std::exception& error) {
        platform::Log(platform::DescribeException(error));
        gDialogProgram->Show(RewardAdsInfoTitle(), RewardAdsLoadFailedMessage(""), 1, true, "", false);
        return;
    }
    gDialogProgram->Show(RewardAdsInfoTitle(), RewardAdsOpeningMessage(), 0, true, "", true);
}

void LevelSceneProgram::HandleRewardBasedVideoLoaded(platform::RewardedVideo& sender,
                                                     const platform::AdEventArgs&) {
    try {
        if (sender.IsLoaded()) sender.Show();
    } catch (const std::exception& error) {
        platform::Log(platform::DescribeException(error));
        gDialogProgram->Show(RewardAdsInfoTitle(), RewardAdsLoadFailedMessage(""), 1, true, "", false);
    }
}

void LevelSceneProgram::HandleRewardBasedVideoOpened(platform::RewardedVideo&, const platform::AdEventArgs&) {
}

void LevelSceneProgram::HandleRewardBasedVideoStarted(platform::RewardedVideo&,
                                                      const platform::AdEventArgs&) {}

void LevelSceneProgram::HandleRewardBasedVideoCompleted(platform::RewardedVideo&,
                                                        const platform::AdEventArgs&) {
    gAdMobRewardNum = 1;
}

void LevelSceneProgram::HandleRewardBasedVideoRewarded(platform::RewardedVideo&, const platform::AdReward&) {
    // Whatever amount the service reports, a watched video opens one level.
}

void LevelSceneProgram::HandleRewardBasedVideoClosed(platform::RewardedVideo&, const platform::AdEventArgs&) {
    if (gAdMobRewardNum > 0)
        AfterRewardViewedProcess();
    else
        gDialogProgram->Show(RewardAdsInfoTitle(), RewardAdsNotFinishedMessage(), 1, true, "", false);
}

void LevelSceneProgram::HandleRewardBasedVideoFailedToLoad(platform::RewardedVideo&,
                                                           const platform::AdFailedToLoadEventArgs& args) {
    gDialogProgram->Show(RewardAdsInfoTitle(), RewardAdsLoadFailedMessage(args.Message), 1, true, "", false);
}

void LevelSceneProgram::HandleRewardBasedVideoLeftApplication(platform::RewardedVideo&,
                                                              const platform::AdEventArgs&) {}

void LevelSceneProgram::AfterRewardViewedProcess() {
    gDialogProgram->Hide();
    gAdMobRewardNum = 0;
    UnLockLevel("reward");
}

} // namespace game
