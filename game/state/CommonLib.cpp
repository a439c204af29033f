#include "game/state/CommonLib.h"

#include <numeric>

namespace game {

#define GRIDSLIDE_COMMONLIB_FIELD_DEF(Type, Name, Default) Type CommonLib::Name = Default;
GRIDSLIDE_COMMONLIB_FIELDS(GRIDSLIDE_COMMONLIB_FIELD_DEF)
#undef GRIDSLIDE_COMMONLIB_FIELD_DEF

void CommonLib::ResetToDefaults() {
#define GRIDSLIDE_COMMONLIB_FIELD_RESET(Type, Name, Default) Name = Default;
    GRIDSLIDE_COMMONLIB_FIELDS(GRIDSLIDE_COMMONLIB_FIELD_RESET)
#undef GRIDSLIDE_COMMONLIB_FIELD_RESET
}

std::string CommonLib::GetMainSceneName(int /*pLevelId*/) {
    return "MainScene";
}

int CommonLib::GetLevelTotalNum() {
    return std::accumulate(gLevelCount.begin(), gLevelCount.end(), 0);
}

int CommonLib::GetLevelTypePreviousTotalNum(int pLevelType) {
    int total = 0;
    for (int t = 0; t < pLevelType && t < static_cast<int>(gLevelCount.size()); ++t) total += gLevelCount[t];
    return total;
}

int CommonLib::GetLevelTypeEndLevelId(int pLevelType) {
    if (pLevelType < 0) return -1;
    int total = 0;
    for (int t = 0; t <= pLevelType && t < static_cast<int>(gLevelCount.size()); ++t) total += gLevelCount[t];
    return total - 1;
}

int CommonLib::GetLevelTypeOfLevelId(int pLevelId) {
    for (int t = 0; t < static_cast<int>(gLevelCount.size()); ++t) {
        if (pLevelId >= GetLevelTypePreviousTotalNum(t) && pLevelId <= GetLevelTypeEndLevelId(t)) return t;
    }
    return -1;
}

} // namespace game
