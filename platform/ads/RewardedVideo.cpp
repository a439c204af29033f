/*
 * Runs the one rewarded video as a small state machine: Idle, Loading, Loaded, Showing and back to
 * Idle, with a failed load returning to Idle at once. LoadAd and Show check the state first and
 * log and ignore a call that comes out of turn. The host's timer ends a load, and a coroutine on
 * the host counts a shown video down and posts its reward. Numbers drawn from loadCount_ and
 * showCount_ let late timers and old countdowns see that they are out of date.
 */
#include "platform/ads/RewardedVideo.h"

#include "platform/ads/AdHost.h"
#include "platform/ads/AdService.h"
#include "platform/device/Log.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

std::string CountdownText(int language, int seconds) {
    const std::string n = std::to_string(seconds);
    switch (language) {
    case 0:
        return "Reward in " + n + " s";
    case 1:
        return n + " 秒后获得奖励";
    default:
        return n + " 秒後獲得獎勵";
    }
}

std::string EarnedText(int language) {
    switch (language) {
    case 0:
        return "Reward earned";
    case 1:
        return "已获得奖励";
    default:
        return "已獲得獎勵";
    }
}

// The overlay's label and the caption under its picture.
std::string LabelText(int language) {
    return language == 0 ? "Advertisement" : language == 1 ? "广告" : "廣告";
}

std::string CaptionText(int language) {
    return language == 0 ? "Rewarded video" : language == 1 ? "奖励视频" : "獎勵影片";
}

} // namespace

RewardedVideo& RewardedVideo::Instance(Engine& engine) {
    RewardedVideo& video = engine.Service<AdService>().video;
    video.ThrowOnBridgeFault();
    return video;
}

void RewardedVideo::ThrowOnBridgeFault() const {
    if (const auto& fault = AdNetwork(engine_).bridgeFault) throw AdBridgeError(*fault);
}

void RewardedVideo::LoadAd(const AdRequest& request, const std::string& adUnitId) {
    ThrowOnBridgeFault();
    if (state_ != State::Idle) {
        Log("rewarded video: a video is already loading, loaded or showing; load of \"" + adUnitId +
            "\" ignored");
        return;
    }
    AdHost& host = AdHost::Get(engine_);
    state_ = State::Loading;
    lastRequest_ = request;
    lastAdUnitId_ = adUnitId;
    const unsigned long long load = ++loadCount_;
    host.After(AdNetwork(engine_).loadDelaySeconds, [this, load] { FinishLoad(load); });
}

void RewardedVideo::FinishLoad(unsigned long long load) {
    if (load != loadCount_ || state_ != State::Loading) return;
    // The mode in force when the delay ends decides the outcome.
    const AdNetworkSettings& net = AdNetwork(engine_);
    if (net.mode == AdNetworkMode::Online) {
        // Set before the event is raised, so a handler may call Show at once.
        state_ = State::Loaded;
        Loaded.Raise(*this, {});
        return;
    }
    // Back to Idle before the event, so a handler may call LoadAd again; in any other state that
    // call would be ignored.
    state_ = State::Idle;
    const std::string message = net.mode == AdNetworkMode::Offline ? "Network Error" : net.failMessage;
    FailedToLoad.Raise(*this, {message});
}

void RewardedVideo::Show() {
    ThrowOnBridgeFault();
    if (state_ != State::Loaded) {
        Log("rewarded video: Show without a loaded video ignored");
        return;
    }
    AdHost& host = AdHost::Get(engine_);
    // Must precede the countdown, whose loop runs only while the state is Showing.
    state_ = State::Showing;
    completed_ = false;
    const unsigned long long show = ++showCount_;
    SceneObject& overlay = host.Overlay();
    overlay.SetAsLastSibling();
    overlay.SetActive(true);
    secondsLeft_ = AdNetwork(engine_).videoSeconds;
    // The engine time at which the reward is due: a 5 s video shown at time 12 ends at 17. At 14.5
    // there are 2.5 s left, so the bar is 500 of 1000 units wide and the text says 3.
    endsAt_ = host.GetEngine().Time() + secondsLeft_;
    UpdateOverlay();
    // Posted before the coroutine starts, so Opening and Started come ahead of Completed even for
    // a video of zero length.
    host.Post([this] { Opening.Raise(*this, {}); });
    host.Post([this] { Started.Raise(*this, {}); });
    host.StartCoroutine(Countdown(show));
}

Sequence RewardedVideo::Countdown(unsigned long long show) {
    AdHost* host = AdHost::Existing(engine_);
    // Close and Forget change both the state and showCount_; the number also ends an old countdown
    // when a new video is already showing.
    while (host && show == showCount_ && state_ == State::Showing) {
        secondsLeft_ = std::max(0.0, endsAt_ - host->GetEngine().Time());
        if (secondsLeft_ <= 1e-9) {
            secondsLeft_ = 0;
            completed_ = true;
            UpdateOverlay();
            const AdReward reward{AdNetwork(engine_).rewardType, AdNetwork(engine_).rewardAmount};
            // The state stays Showing and the overlay stays up until Close, so Closed is posted
            // after these two.
            host->Post([this] { Completed.Raise(*this, {}); });
            host->Post([this, reward] { Rewarded.Raise(*this, reward); });
            co_return;
        }
        UpdateOverlay();
        co_await NextFrame();
    }
}

void RewardedVideo::UpdateOverlay() {
    AdHost* host = AdHost::Existing(engine_);
    if (!host) return;
    SceneObject& overlay = host->Overlay();
    // The floor avoids a division by zero when videoSeconds is 0.
    const double total = std::max(1e-6, AdNetwork(engine_).videoSeconds);
    const float watched =
        completed_ ? 1.0f : static_cast<float>(std::clamp(1.0 - secondsLeft_ / total, 0.0, 1.0));
    if (SceneObject* bar = overlay.Find("Progress/Bar")) bar->SetSize({1000 * watched, 18});
    if (SceneObject* label = overlay.FindChild("Label"))
        label->Get<Text>()->text = LabelText(controlsLanguage_);
    if (SceneObject* caption = overlay.Find("Video/Caption"))
        caption->Get<Text>()->text = CaptionText(controlsLanguage_);
    // Rounds up, so the last second reads 1 and not 0; the small subtraction keeps a remainder
    // just above 3, such as 3.0000000001, from reading 4.
    if (SceneObject* text = overlay.FindChild("Countdown"))
        text->Get<Text>()->text =
            completed_ ? EarnedText(controlsLanguage_)
                       : CountdownText(controlsLanguage_, static_cast<int>(std::ceil(secondsLeft_ - 1e-9)));
}

void RewardedVideo::Close() {
    if (state_ != State::Showing) return;
    // Idle before Closed goes out, so its handler may load the next video.
    state_ = State::Idle;
    ++showCount_; // ends the countdown
    if (AdHost* host = AdHost::Existing(engine_)) {
        host->Overlay().SetActive(false);
        host->Post([this] { Closed.Raise(*this, {}); });
    }
}

bool RewardedVideo::TakeBackKey() {
    if (state_ != State::Showing) return false;
    Close();
    return true;
}

// Raises no event; moving both counters on makes a pending load and a running countdown stop when
// they next check.
void RewardedVideo::Forget() {
    state_ = State::Idle;
    ++loadCount_;
    ++showCount_;
    secondsLeft_ = 0;
    completed_ = false;
}

} // namespace platform
