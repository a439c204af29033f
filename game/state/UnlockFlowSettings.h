#pragma once
// The build settings behind the level chooser's unlock flows, reachable from the command line so that the
// flows can be tried and shown: buying levels for stars, levels that lock again after failures, and the
// rewarded ad unit the chooser asks unlock videos of.

#include <optional>
#include <string>

namespace game {

struct BuildSettings;

class UnlockFlowSettings {
public:
    // The unit the level chooser requests unlock videos with; none in this game's own settings.
    std::optional<std::string> gAdsRewardUnitIdForAgainUnlock;
    // What a switched-on flow requests when no unit is named.
    static constexpr const char* kDefaultAdsRewardUnitIdForAgainUnlock = "rewarded-level-unlock";

    // "PRICE[,STEP]": levels no longer open one by one; a locked level costs PRICE + STEP x (id - 1).
    // Returns an error message, empty when applied.
    std::string ApplyBuyLevels(BuildSettings& pSettings, const std::string& pValue);
    // "FAILURES[,PRICE]": a level not yet passed locks again after FAILURES lost games; opening it again
    // costs PRICE stars, or a rewarded video without one. Returns an error message, empty when applied.
    std::string ApplyRelock(BuildSettings& pSettings, const std::string& pValue);
    // Names the rewarded ad unit of unlock videos. Returns an error message, empty when applied.
    std::string ApplyAdUnit(const std::string& pValue);
};

} // namespace game
