// Stars for a rewarded video on the scoreboard: the request, the waiting dialog, the events of the
// shared video and the grant of the amount drawn for this visit.
#include "game/ads/RewardAdsTexts.h"
#include "game/db/SQLiteHelper.h"
#include "game/scenes/ScoreboardSceneProgram.h"
#include "game/state/CommonLib.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"

#include <cmath>

#include <algorithm>

namespace game {

void ScoreboardSceneProgram::InitAdmobRewardAds() {
    rewardBasedVideo = gRewardVideoHandlers.AddToSharedVideo(*this); // none: no videos on this visit
}

void ScoreboardSceneProgram::ShowAdmobRewardAds(int pAdMobRewardType) {
    if (!platform::NetworkReachable()) {
        ShowInfoDialog(RewardAdsNoNetworkMessage());
        return;
    }
    gAdMobRewardType = pAdMobRewardType;
    gAdMobRewardNum = 0;
    if (!rewardBasedVideo) { // the service failed at set-up (logged then)
        ShowInfoDialog(RewardAdsLoadFailedMessage(""));
        return;
    }
    try {
        if (rewardBasedVideo->IsLoaded()) {
            rewardBasedVideo->Show();
            return;
        }
        // Only star videos are asked for here; another type waits for a video already loaded.
        if (pAdMobRewardType == 0 && adRewardUnitId)
            rewardBasedVideo->LoadAd(RewardAdsRequest(), *adRewardUnitId);
    } catch (const std::exception& error) {
        platform::Log(platform::DescribeException(error));
        ShowInfoDialog(RewardAdsLoadFailedMessage(""));
        return;
    }
    gDialogProgram->Show(RewardAdsInfoTitle(), RewardAdsOpeningMessage(), 0, true, "", true);
}

void ScoreboardSceneProgram::HandleRewardBasedVideoLoaded(platform::RewardedVideo& sender,
                                                          const platform::AdEventArgs&) {
    try {
        if (sender.IsLoaded()) sender.Show();
    } catch (const std::exception& error) {
        platform::Log(platform::DescribeException(error));
        ShowInfoDialog(RewardAdsLoadFailedMessage(""));
    }
}

void ScoreboardSceneProgram::HandleRewardBasedVideoCompleted(platform::RewardedVideo&,
                                                             const platform::AdEventArgs&) {
    gAdMobRewardNum = 1;
}

void ScoreboardSceneProgram::HandleRewardBasedVideoRewarded(platform::RewardedVideo&,
                                                            const platform::AdReward& args) {
    if (gAdMobRewardNum > 0 && args.Amount > 1) gAdMobRewardNum = std::trunc(args.Amount);
}

void ScoreboardSceneProgram::HandleRewardBasedVideoClosed(platform::RewardedVideo&,
                                                          const platform::AdEventArgs&) {
    if (gAdMobRewardNum > 0)
        AfterRewardViewedProcess(); // at once: nothing here waits for the overlay to fade
    else
        ShowInfoDialog(RewardAdsNotFinishedMessage());
}

void ScoreboardSceneProgram::HandleRewardBasedVideoFailedToLoad(
    platform::RewardedVideo&, const platform::AdFailedToLoadEventArgs& args) {
    ShowInfoDialog(RewardAdsLoadFailedMessage(args.Message));
}

void ScoreboardSceneProgram::AfterRewardViewedProcess() {
    gDialogProgram->Hide();
    gAdMobRewardNum = 0;
    if (gAdMobRewardType != 0) return; // no other reward has a meaning here
    gStarOldNum = CommonLib::gStarNum;
    // The amount drawn for this visit is granted, whatever the service reported.
    {
        SQLiteHelper db;
        const int balance = db.AddStars(DrawnRewardStars(), CommonLib::gStarNum);
        db.CloseDatabase();
        gStarOldNum = std::min(gStarOldNum, balance);
        CommonLib::gStarNum = balance;
    }
    gRewardCurrentTimes += 1;
    if (gRewardCurrentTimes >= gRewardMaxTimes) {
        gRewardImage->SetActive(false);
        gRewardSunLightImage->SetActive(false);
    }
    if (gStarOldNum < CommonLib::gStarNum) StartCoroutine(StarAddAnimation("showRewardDialog"));
}

} // namespace game
