#pragma once
// The one rewarded-video object of an engine.
//
// How a scene uses it:
//   1. When the scene starts, take RewardedVideo::Instance(engine) and Add a handler to each event it needs;
//      keep the ids. When the scene ends, Remove them, so later events reach only the next scene.
//   2. On an offer, check engine.Device().networkReachable first. If IsLoaded(), Show() at once;
//      otherwise LoadAd(request, adUnitId) and wait for Loaded (then Show()) or FailedToLoad.
//   3. Grant the reward when Closed arrives after Completed (Rewarded carries the service's type and
//      amount, which the caller may ignore). Closed without Completed means the player left early.
//
// Every event is delivered on the main thread between frames (from the engine's scheduler), never
// inside the call that caused it. A shown video is a full-screen overlay above the scene with a
// countdown and a close button ("AdOverlay", "AdOverlay/CloseButton"); the back key closes it too.
// Instance, LoadAd and Show may throw AdServiceError (a broken bridge); callers catch and log it.

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"
#include "platform/sched/Sequence.h"

#include <string>

namespace platform {

class Engine;
struct AdService;

class RewardedVideo {
public:
    using Event = AdEvent<RewardedVideo, AdEventArgs>;

    static RewardedVideo& Instance(Engine& engine);

    Event Loaded;
    AdEvent<RewardedVideo, AdFailedToLoadEventArgs> FailedToLoad;
    Event Opening;
    Event Started;
    Event Completed;
    AdEvent<RewardedVideo, AdReward> Rewarded;
    Event Closed;
    Event LeftApplication;

    // Starts loading a video; ignored while one is loading, loaded or showing.
    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const { return state_ == State::Loaded; }
    // Shows the loaded video; ignored (and logged) when none is loaded.
    void Show();

    bool IsLoading() const { return state_ == State::Loading; }
    bool IsShowing() const { return state_ == State::Showing; }
    // The request and unit id of the last load that was started.
    const AdRequest& LastRequest() const { return lastRequest_; }
    const std::string& LastAdUnitId() const { return lastAdUnitId_; }
    // The language of the overlay's own words: 0 English, 1 Simplified, 2 Traditional Chinese.
    void SetControlsLanguage(int code) { controlsLanguage_ = code; }
    // Seconds of the running video still to watch before its reward (0 once earned).
    double SecondsLeft() const { return secondsLeft_; }

    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

private:
    friend class AdHost;
    friend struct AdService;
    enum class State { Idle, Loading, Loaded, Showing };
    explicit RewardedVideo(Engine& engine) : engine_(engine) {}

    void FinishLoad(unsigned long long load);
    Sequence Countdown(unsigned long long show);
    void Close();
    bool TakeBackKey(); // the back key closes a shown video
    void UpdateOverlay();
    void Forget(); // the host that drew the overlay is gone
    void ThrowOnBridgeFault() const;

    Engine& engine_;
    State state_ = State::Idle;
    AdRequest lastRequest_;
    std::string lastAdUnitId_;
    unsigned long long loadCount_ = 0; // a load finishing after a reset is dropped
    unsigned long long showCount_ = 0;
    double secondsLeft_ = 0;
    double endsAt_ = 0;
    bool completed_ = false;
    int controlsLanguage_ = 0;
};

} // namespace platform
