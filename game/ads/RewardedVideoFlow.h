#pragma once
// The rewarded-video offer every scene runs the same way: when the player accepts, report a missing
// network, show a video already loaded or request one behind a waiting dialog; grant the scene's
// reward only for a video watched to the end and closed. A scene gives only what differs: its
// dialog, its grant and how long the grant waits after the video closed.

#include "game/ads/RewardedVideoHandlers.h"
#include "game/ui/DialogBaseProgram.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/engine/Behaviour.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

class GameSession;

class RewardedVideoFlow {
public:
    struct Scene {
        platform::Behaviour* owner = nullptr; // runs a delayed grant, which ends with it
        DialogBaseProgram* dialog = nullptr;  // the scene dialog the flow reports in (none: silent)
        std::function<void()> grant;          // the reward; the dialog is already hidden
        double grantDelaySeconds = 0;         // 0: granted as the video closes
    };

    platform::RewardedVideo* rewardBasedVideo = nullptr;
    // 0 until the pending video completes; then 1, or the amount the service reported above 1.
    double gAdMobRewardNum = 0;
    int gAdMobRewardedTimes = 0;

    // Takes the shared video, speaks the scene's language on it and adds the handlers. A broken
    // service is logged and the scene goes on without videos.
    void Start(Scene pScene);
    // Removes the handlers, so that only the next scene's receive events.
    void Stop() { gHandlers.Remove(); }

    // The player accepted an offer of a video from the ad unit `pUnitId`. Without network the info
    // dialog says so; its OK (and the back key) then does `pOnNoNetwork`.
    void Offer(const std::optional<std::string>& pUnitId, DialogDescription::Reaction pOnNoNetwork = {});

    // The session of the scene the flow runs in.
    GameSession& SceneSession() const;

    void HandleRewardBasedVideoLoaded(platform::RewardedVideo& sender, const platform::AdEventArgs& args);
    void HandleRewardBasedVideoOpened(platform::RewardedVideo&, const platform::AdEventArgs&) {}
    void HandleRewardBasedVideoStarted(platform::RewardedVideo&, const platform::AdEventArgs&) {}
    void HandleRewardBasedVideoCompleted(platform::RewardedVideo& sender, const platform::AdEventArgs& args);
    void HandleRewardBasedVideoRewarded(platform::RewardedVideo& sender, const platform::AdReward& args);
    void HandleRewardBasedVideoClosed(platform::RewardedVideo& sender, const platform::AdEventArgs& args);
    void HandleRewardBasedVideoFailedToLoad(platform::RewardedVideo& sender,
                                            const platform::AdFailedToLoadEventArgs& args);
    void HandleRewardBasedVideoLeftApplication(platform::RewardedVideo&, const platform::AdEventArgs&) {}

private:
    void ShowInfo(const std::string& pMessage, DialogDescription::Reaction pOnOk = {},
                  DialogDescription::Reaction pOnBack = {});
    void AfterRewardViewed();

    Scene gScene;
    RewardedVideoHandlers gHandlers;
};

} // namespace game
