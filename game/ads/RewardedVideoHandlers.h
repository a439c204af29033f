#pragma once
// The eight handlers a receiver (T, the rewarded-video flow) registers with the shared video when its
// scene starts and removes when it ends. T has the members HandleRewardBasedVideoLoaded, ...Opened,
// ...Started, ...Completed, ...Rewarded, ...Closed, ...FailedToLoad and ...LeftApplication.

#include "game/state/GameSession.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/device/Log.h"

#include <exception>

namespace game {

class RewardedVideoHandlers {
public:
    RewardedVideoHandlers() = default;
    RewardedVideoHandlers(const RewardedVideoHandlers&) = delete;
    RewardedVideoHandlers& operator=(const RewardedVideoHandlers&) = delete;
    ~RewardedVideoHandlers() { Remove(); }

    // In this order: loaded, opening, started, completed, rewarded, closed, failed to load, leaving.
    template <class T> void Add(platform::RewardedVideo& pVideo, T& pScene) {
        Remove();
        video_ = &pVideo;
        loaded_ = pVideo.Loaded.Add(
            [&pScene](auto& s, const auto& a) { pScene.HandleRewardBasedVideoLoaded(s, a); });
        opening_ = pVideo.Opening.Add(
            [&pScene](auto& s, const auto& a) { pScene.HandleRewardBasedVideoOpened(s, a); });
        started_ = pVideo.Started.Add(
            [&pScene](auto& s, const auto& a) { pScene.HandleRewardBasedVideoStarted(s, a); });
        completed_ = pVideo.Completed.Add(
            [&pScene](auto& s, const auto& a) { pScene.HandleRewardBasedVideoCompleted(s, a); });
        rewarded_ = pVideo.Rewarded.Add(
            [&pScene](auto& s, const auto& a) { pScene.HandleRewardBasedVideoRewarded(s, a); });
        closed_ = pVideo.Closed.Add(
            [&pScene](auto& s, const auto& a) { pScene.HandleRewardBasedVideoClosed(s, a); });
        failed_ = pVideo.FailedToLoad.Add(
            [&pScene](auto& s, const auto& a) { pScene.HandleRewardBasedVideoFailedToLoad(s, a); });
        left_ = pVideo.LeftApplication.Add(
            [&pScene](auto& s, const auto& a) { pScene.HandleRewardBasedVideoLeftApplication(s, a); });
    }

    // Takes the engine's video, speaks the scene's language on its overlay and adds the scene's handlers.
    // A broken service is logged and the scene goes on without videos: none is returned then.
    template <class T> platform::RewardedVideo* AddToSharedVideo(T& pScene, platform::Engine& pEngine) {
        try {
            platform::RewardedVideo& video = platform::RewardedVideo::Instance(pEngine);
            video.SetControlsLanguage(pScene.SceneSession().preferences.gIsChineseLanguage);
            Add(video, pScene);
            return &video;
        } catch (const std::exception& error) {
            platform::Log(platform::DescribeException(error));
            Remove();
            return nullptr;
        }
    }

    void Remove() {
        if (!video_) return;
        video_->Loaded.Remove(loaded_);
        video_->Opening.Remove(opening_);
        video_->Started.Remove(started_);
        video_->Completed.Remove(completed_);
        video_->Rewarded.Remove(rewarded_);
        video_->Closed.Remove(closed_);
        video_->FailedToLoad.Remove(failed_);
        video_->LeftApplication.Remove(left_);
        video_ = nullptr;
    }

    bool Added() const { return video_ != nullptr; }

private:
    using Id = platform::RewardedVideo::Event::HandlerId;
    platform::RewardedVideo* video_ = nullptr;
    Id loaded_ = 0, opening_ = 0, started_ = 0, completed_ = 0, rewarded_ = 0, closed_ = 0, failed_ = 0,
       left_ = 0;
};

} // namespace game
