/*
 * Turns command-line values into the settings for buying and relocking levels, and into the ad
 * unit for unlock videos. ApplyBuyLevels and ApplyRelock parse through ParsePair and touch the
 * settings only after it reports no error, so a refused value changes nothing. A unit named
 * through ApplyAdUnit holds whichever order the options come in, because the other two supply the
 * default only where none is set.
 */
#include "game/state/UnlockFlowSettings.h"

#include "game/state/SharedState.h"

#include <cerrno>
#include <cstdlib>

namespace game {

namespace {

// Also keeps star numbers small enough for the narrowing from long to int in ParsePair.
constexpr long kMaxStars = 1000000;

// "A" or "A,B", each a whole number in its range; `pSecond` untouched when absent.
std::string ParsePair(const std::string& pOption, const std::string& pValue, long pFirstMin, long pFirstMax,
                      long pSecondMin, long pSecondMax, int& pFirst, std::optional<int>& pSecond) {
    const std::string usage = pOption + " needs " +
                              (pOption == "--relock" ? "FAILURES[,PRICE]" : "PRICE[,STEP]") + ", not \"" +
                              pValue + "\"";
    const size_t comma = pValue.find(',');
    auto number = [&](const std::string& text, long min, long max, int& out) -> std::string {
        // Digits only, so signs and spaces are refused, and so is a third number: "5,6,7" fails on
        // "6,7".
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return usage;
        // strtol sets errno on overflow but does not clear it, so an old ERANGE would refuse a
        // good number.
        errno = 0;
        const long value = std::strtol(text.c_str(), nullptr, 10);
        if (errno == ERANGE || value < min || value > max)
            return pOption + " " + pValue + ": " + text + " is out of range (" + std::to_string(min) +
                   " to " + std::to_string(max) + ")";
        out = static_cast<int>(value);
        return {};
    };
    // Without a comma the length is npos, which takes the whole text.
    if (std::string error = number(pValue.substr(0, comma), pFirstMin, pFirstMax, pFirst); !error.empty())
        return error;
    if (comma == std::string::npos) return {};
    int second = 0;
    if (std::string error = number(pValue.substr(comma + 1), pSecondMin, pSecondMax, second); !error.empty())
        return error;
    // Set only once the second number has passed; pFirst is already written by then, so callers
    // must drop both on an error.
    pSecond = second;
    return {};
}

void SupplyAdUnit(std::optional<std::string>& pUnit) {
    if (!pUnit) pUnit = UnlockFlowSettings::kDefaultAdsRewardUnitIdForAgainUnlock;
}

} // namespace

std::string UnlockFlowSettings::ApplyBuyLevels(BuildSettings& pSettings, const std::string& pValue) {
    int price = 0;
    std::optional<int> step;
    if (std::string error = ParsePair("--buy-levels", pValue, 1, kMaxStars, 0, kMaxStars, price, step);
        !error.empty())
        return error;
    pSettings.gLevelOneByOne = false;
    pSettings.gUnlockLevelStarNum = price;
    // "30,5" gives price 30 and step 5; "30" alone gives step 0.
    pSettings.gUnlockLevelStarAddNum = step.value_or(0);
    SupplyAdUnit(gAdsRewardUnitIdForAgainUnlock); // not enough stars offers a video
    return {};
}

std::string UnlockFlowSettings::ApplyRelock(BuildSettings& pSettings, const std::string& pValue) {
    int failures = 0;
    std::optional<int> price;
    if (std::string error = ParsePair("--relock", pValue, 1, 1000, 1, kMaxStars, failures, price);
        !error.empty())
        return error;
    pSettings.gAgainLockOnFailureCnt = failures;
    // -1 marks the absence of a price and cannot be typed, as the accepted range starts at 1.
    pSettings.gAgainUnlockLevelStarNum = price.value_or(-1);
    SupplyAdUnit(gAdsRewardUnitIdForAgainUnlock);
    return {};
}

std::string UnlockFlowSettings::ApplyAdUnit(const std::string& pValue) {
    if (pValue.empty() || pValue.find_first_of(" \t\r\n") != std::string::npos)
        return "--unlock-ad-unit needs an ad unit id without spaces, not \"" + pValue + "\"";
    gAdsRewardUnitIdForAgainUnlock = pValue;
    return {};
}

} // namespace game
