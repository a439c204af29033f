/*
 * Runs one rewarded-video offer from the player's acceptance to the grant. Offer either shows a
 * loaded video at once or requests one, and the loaded event then shows it. The later events meet
 * in gAdMobRewardNum: completion sets it, the reward event may raise it, and closing reads it to
 * choose between the grant and the "not finished" message. Start has to run before the other
 * methods, since they reach the engine and session through gScene.owner.
 */
#include "game/ads/RewardedVideoFlow.h"

#include "game/ads/RewardAdsTexts.h"
#include "game/state/GameSession.h"
#include "platform/device/Log.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

#include <cmath>
#include <exception>

namespace game {

void RewardedVideoFlow::Start(Scene pScene) {
    gScene = std::move(pScene);
    // gScene must be filled first, because AddToSharedVideo calls back into SceneSession() for the
    // language.
    rewardBasedVideo = gHandlers.AddToSharedVideo(*this, gScene.owner->GetEngine());
}

GameSession& RewardedVideoFlow::SceneSession() const {
    return Session(gScene.owner->GetEngine());
}

void RewardedVideoFlow::ShowInfo(const std::string& pMessage, DialogDescription::Reaction pOnOk,
                                 DialogDescription::Reaction pOnBack) {
    if (gScene.dialog)
        gScene.dialog->Show(DialogDescription::Info(RewardAdsInfoTitle(SceneSession()), pMessage,
                                                    std::move(pOnOk), std::move(pOnBack)));
}

void RewardedVideoFlow::Offer(const std::optional<std::string>& pUnitId,
                              DialogDescription::Reaction pOnNoNetwork) {
    if (!gScene.owner->GetEngine().Device().networkReachable) {
        // The reaction is copied into both arguments, not moved, since OK and back must each run
        // it.
        ShowInfo(RewardAdsNoNetworkMessage(SceneSession()), pOnNoNetwork, pOnNoNetwork);
        return;
    }
    // Clears the result of the previous video, so closing the next one early cannot earn a grant
    // from the old value.
    gAdMobRewardNum = 0;
    if (!rewardBasedVideo) { // the service failed at set-up (logged then)
        ShowInfo(RewardAdsLoadFailedMessage(SceneSession(), ""));
        return;
    }
    try {
        if (rewardBasedVideo->IsLoaded()) {
            rewardBasedVideo->Show();
            return;
        }
        // Checked only after IsLoaded(), so a video that is already loaded is shown even without a
        // unit id.
        if (!pUnitId) { // nothing to ask for: waiting would never end
            ShowInfo(RewardAdsLoadFailedMessage(SceneSession(), ""));
            return;
        }
        rewardBasedVideo->LoadAd(RewardAdsRequest(), *pUnitId);
    } catch (const std::exception& error) {
        platform::Log(platform::DescribeException(error));
        ShowInfo(RewardAdsLoadFailedMessage(SceneSession(), ""));
        return;
    }
    if (gScene.dialog)
        gScene.dialog->Show(DialogDescription::Waiting(RewardAdsInfoTitle(SceneSession()),
                                                       RewardAdsOpeningMessage(SceneSession())));
}

void RewardedVideoFlow::HandleRewardBasedVideoLoaded(platform::RewardedVideo& sender,
                                                     const platform::AdEventArgs&) {
    // A failure to show ends in the log and the info dialog instead of escaping into the video's
    // event call.
    try {
        if (sender.IsLoaded()) sender.Show();
    } catch (const std::exception& error) {
        platform::Log(platform::DescribeException(error));
        ShowInfo(RewardAdsLoadFailedMessage(SceneSession(), ""));
    }
}

void RewardedVideoFlow::HandleRewardBasedVideoCompleted(platform::RewardedVideo&,
                                                        const platform::AdEventArgs&) {
    gAdMobRewardNum = 1;
}

// Leaves the value alone until completion has set it. After that an amount of 2.9 is stored as 2,
// while 1 or less keeps the 1.
void RewardedVideoFlow::HandleRewardBasedVideoRewarded(platform::RewardedVideo&,
                                                       const platform::AdReward& args) {
    // Only a completed video earns anything; the amount is kept but buys no more than one grant.
    if (gAdMobRewardNum > 0 && args.Amount > 1) gAdMobRewardNum = std::trunc(args.Amount);
}

void RewardedVideoFlow::HandleRewardBasedVideoClosed(platform::RewardedVideo&, const platform::AdEventArgs&) {
    if (gAdMobRewardNum <= 0) {
        ShowInfo(RewardAdsNotFinishedMessage(SceneSession()));
        return;
    }
    // Counted before the grant runs, so a delayed grant already sees the raised count.
    gAdMobRewardedTimes += 1;
    if (gScene.grantDelaySeconds > 0 && gScene.owner)
        gScene.owner->Invoke("AfterRewardViewedProcess", gScene.grantDelaySeconds,
                             [this] { AfterRewardViewed(); });
    else
        AfterRewardViewed();
}

void RewardedVideoFlow::HandleRewardBasedVideoFailedToLoad(platform::RewardedVideo&,
                                                           const platform::AdFailedToLoadEventArgs& args) {
    ShowInfo(RewardAdsLoadFailedMessage(SceneSession(), args.Message));
}

void RewardedVideoFlow::AfterRewardViewed() {
    if (gScene.dialog) gScene.dialog->Hide();
    if (gScene.grant) gScene.grant();
}

} // namespace game
