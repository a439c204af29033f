// Rewarded videos in a level: a hint (or a chance) for a video watched to the end.
#include "game/ads/RewardAdsTexts.h"
#include "game/play/MainAlertDialogProgram.h"
#include "game/play/MainSceneBaseProgram.h"
#include "game/state/CommonLib.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"

#include <cmath>

namespace game {

// Takes the shared video service and registers this scene's handlers with it. On failure the
// pointer stays null, which ShowAdmobRewardAds tests before each use.
void MainSceneBaseProgram::InitAdmobRewardAds() {
    try {
        rewardBasedVideo = &platform::RewardedVideo::Instance();
        rewardBasedVideo->SetControlsLanguage(CommonLib::gIsChineseLanguage);
        gRewardVideoHandlers.Add(*rewardBasedVideo, *this);
    } catch (const std::exception& error) {
        // Play goes on without videos.
        platform::Log(platform::DescribeException(error));
        // The failure may come after the service was obtained, so the handlers are dropped before
        // the pointer is cleared.
        gRewardVideoHandlers.Remove();
        rewardBasedVideo = nullptr;
    }
}

// Starts a video for a chance (type 0) or a hint (type 1). A loaded video is shown at once;
// otherwise a load is requested and HandleRewardBasedVideoLoaded shows it later. The reward itself
// is granted only after the video closes.
void MainSceneBaseProgram::ShowAdmobRewardAds(int pAdMobRewardType) {
    if (!platform::NetworkReachable()) {
        // For a chance video OK ends the lost game; for a hint it only closes.
        ShowDialog(RewardAdsInfoTitle(), RewardAdsNoNetworkMessage(), 1,
                   pAdMobRewardType == 0 ? "again" : "");
        return;
    }
    // The video callbacks don't say what the video was for, so the type is kept here for
    // AfterRewardViewedProcess. Clearing the number stops an earlier completed video from counting
    // for this one.
    gAdMobRewardType = pAdMobRewardType;
    gAdMobRewardNum = 0;
    if (!rewardBasedVideo) { // the service failed at set-up (logged then)
        ShowDialog(RewardAdsInfoTitle(), RewardAdsLoadFailedMessage(""), 1, "");
        return;
    }
    try {
        if (rewardBasedVideo->IsLoaded()) {
            rewardBasedVideo->Show();
            return;
        }
        // Each purpose has its own ad unit. Mixing in nullopt makes the conditional a temporary
        // optional, which the const reference keeps alive to the end of the block.
        const std::optional<std::string>& unitId = pAdMobRewardType == 1   ? adsRewardUnitIdForPrompt
                                                   : pAdMobRewardType == 0 ? adsRewardUnitId
                                                                           : std::nullopt;
        if (unitId) rewardBasedVideo->LoadAd(RewardAdsRequest(), *unitId);
    } catch (const std::exception& error) {
        platform::Log(platform::DescribeException(error));
        // Returning after this message keeps the waiting dialog below from replacing it.
        ShowDialog(RewardAdsInfoTitle(), RewardAdsLoadFailedMessage(""), 1, "");
        return;
    }
    // ShowDialog can't ask for the loading image, so Show is called directly, with no buttons.
    if (gDialogProgram)
        gDialogProgram->Show(RewardAdsInfoTitle(), RewardAdsOpeningMessage(), 0, true, "", true);
}

// Carries on from ShowAdmobRewardAds when the video wasn't ready at the time of the request.
void MainSceneBaseProgram::HandleRewardBasedVideoLoaded(platform::RewardedVideo& sender,
                                                        const platform::AdEventArgs&) {
    try {
        if (sender.IsLoaded()) sender.Show();
    } catch (const std::exception& error) {
        platform::Log(platform::DescribeException(error));
        ShowDialog(RewardAdsInfoTitle(), RewardAdsLoadFailedMessage(""), 1, "");
    }
}

void MainSceneBaseProgram::HandleRewardBasedVideoOpened(platform::RewardedVideo&,
                                                        const platform::AdEventArgs&) {}

void MainSceneBaseProgram::HandleRewardBasedVideoStarted(platform::RewardedVideo&,
                                                         const platform::AdEventArgs&) {}

// Completion alone sets the number to 1, and without it HandleRewardBasedVideoClosed grants
// nothing.
void MainSceneBaseProgram::HandleRewardBasedVideoCompleted(platform::RewardedVideo&,
                                                           const platform::AdEventArgs&) {
    gAdMobRewardNum = 1;
}

// An amount of 2.7 is kept as 2, while 1 or 0.5 leaves the 1 set on completion.
void MainSceneBaseProgram::HandleRewardBasedVideoRewarded(platform::RewardedVideo&,
                                                          const platform::AdReward& args) {
    // Only a completed video earns anything; the amount is kept but buys no more than one grant.
    if (gAdMobRewardNum > 0 && args.Amount > 1) gAdMobRewardNum = std::trunc(args.Amount);
}

// Closing decides the outcome: a number above 0 leads to the grant 0.1 s later, and 0 means the
// player left early and is told so.
void MainSceneBaseProgram::HandleRewardBasedVideoClosed(platform::RewardedVideo&,
                                                        const platform::AdEventArgs&) {
    if (gAdMobRewardNum > 0) {
        gAdMobRewardedTimes += 1;
        Invoke("AfterRewardViewedProcess", 0.1, [this] { AfterRewardViewedProcess(); });
    } else {
        ShowDialog(RewardAdsInfoTitle(), RewardAdsNotFinishedMessage(), 1, "");
    }
}

// The service's own message goes into the text shown to the player.
void MainSceneBaseProgram::HandleRewardBasedVideoFailedToLoad(platform::RewardedVideo&,
                                                              const platform::AdFailedToLoadEventArgs& args) {
    ShowDialog(RewardAdsInfoTitle(), RewardAdsLoadFailedMessage(args.Message), 1, "");
}

void MainSceneBaseProgram::HandleRewardBasedVideoLeftApplication(platform::RewardedVideo&,
                                                                 const platform::AdEventArgs&) {}

// Hiding comes first: it closes the waiting dialog and sets gTimeRunFlag again before the hint or
// the chance takes effect.
void MainSceneBaseProgram::AfterRewardViewedProcess() {
    if (gDialogProgram) gDialogProgram->Hide();
    // One video buys one hint or one chance, whatever amount the service reported.
    if (gAdMobRewardType == 1)
        PromptConfirmOk("reward");
    else if (gAdMobRewardType == 0)
        GetOneChance(true, "reward");
}

} // namespace game
