/*
 * Works out which level ids belong to which level type from the counts in gLevelCount. Ids run on
 * from 0 across the types, so a type starts where the total of the earlier ones ends.
 */
#include "game/state/SharedState.h"

#include <numeric>

namespace game {

std::string BuildSettings::GetMainSceneName(int /*pLevelId*/) const {
    return "MainScene";
}

int BuildSettings::GetLevelTotalNum() const {
    return std::accumulate(gLevelCount.begin(), gLevelCount.end(), 0);
}

int BuildSettings::GetLevelTypePreviousTotalNum(int pLevelType) const {
    int total = 0;
    for (int t = 0; t < pLevelType && t < static_cast<int>(gLevelCount.size()); ++t) total += gLevelCount[t];
    return total;
}

int BuildSettings::GetLevelTypeEndLevelId(int pLevelType) const {
    if (pLevelType < 0) return -1;
    int total = 0;
    for (int t = 0; t <= pLevelType && t < static_cast<int>(gLevelCount.size()); ++t) total += gLevelCount[t];
    // With the default counts of 20, type 1 sums to 40 and ends at id 39.
    return total - 1;
}

int BuildSettings::GetLevelTypeOfLevelId(int pLevelId) const {
    for (int t = 0; t < static_cast<int>(gLevelCount.size()); ++t) {
        // A type with no levels ends below its start, so no id matches it.
        if (pLevelId >= GetLevelTypePreviousTotalNum(t) && pLevelId <= GetLevelTypeEndLevelId(t)) return t;
    }
    return -1;
}

} // namespace game
