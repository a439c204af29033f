/*
 * Remembers the language and level type last asked for, and picks the tutorial finger's button
 * from the level's position within its type.
 */
#include "game/state/MainSceneLib.h"

#include "game/state/SharedState.h"

namespace game {

void MainSceneLib::GetTopicDatas(int pLanguage, int pLevelType) {
    if (pLanguage != gOldLanguage || pLevelType != gOldLevelType) {
        gOldLanguage = pLanguage;
        gOldLevelType = pLevelType;
    }
}

int MainSceneLib::GetFingerImageClickIndex(const CurrentGame& pGame, const BuildSettings& pSettings) const {
    const int type = pGame.gLevelType;
    // The position counts from 0: when GetLevelTypePreviousTotalNum returns 20, level id 21 gives
    // level 1.
    const int level = pGame.gLevelId - pSettings.GetLevelTypePreviousTotalNum(type);
    switch (type) {
    case 0:
        if (level == 0) return 1;
        if (level == 1) return 2;
        break;
    case 1:
        if (level == 0) return 1;
        break;
    case 2:
        if (level == 0) return 1;
        if (level == 1) return 0;
        if (level == 2) return 4;
        break;
    case 3:
        // For type 3 the finger appears on level 0 only, and gFingerShowIndex moves it: 1, 2 and 3
        // give buttons 1, 0 and 3, other values give -1.
        if (level == 0 && gFingerShowIndex == 1) return 1;
        if (level == 0 && gFingerShowIndex == 2) return 0;
        if (level == 0 && gFingerShowIndex == 3) return 3;
        break;
    default:
        break;
    }
    return -1;
}

} // namespace game
