#pragma once
// The advertising of one level: the banner rule, and rewarded videos that buy a hint (or a chance).
// Owned by the level play frame, which says what a watched video grants.

#include "game/ads/RewardedVideoFlow.h"

#include <optional>
#include <string>

namespace game {

class MainSceneBaseProgram;

class LevelRewardAds {
public:
    // What a video buys.
    static constexpr int kChance = 0;
    static constexpr int kHint = 1;

    explicit LevelRewardAds(MainSceneBaseProgram& pFrame) : frame(pFrame) {}

    // Settings, fixed at construction (the values the game scene runs with).
    bool hasAdsBanner = true;
    std::optional<std::string> adsRewardUnitId;
    std::optional<std::string> adsRewardUnitIdForPrompt = std::string("rewarded-prompt");
    // The shared flow, and what the pending video buys (-1 until this scene asks for one, so a video
    // it never asked for grants nothing).
    RewardedVideoFlow gRewardedVideoFlow;
    int gAdMobRewardType = -1;

    // Shows or hides the shared banner by this scene's settings (nothing when there is none).
    void ApplyBannerRule() const;
    // Takes the video's events while the scene runs (when the scene offers videos at all).
    void Start();
    void Stop();
    // Offers a video for a chance (kChance) or a hint (kHint).
    void Offer(int pAdMobRewardType);

private:
    bool HasRewardUnitId() const { return adsRewardUnitId || adsRewardUnitIdForPrompt; }

    MainSceneBaseProgram& frame;
};

} // namespace game
