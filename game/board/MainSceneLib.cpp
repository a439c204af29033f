/*
 * Maps the current level to the button index the finger image stands for, using the level type and
 * the level's place within that type.
 */
#include "game/board/MainSceneLib.h"

#include "game/state/GameSession.h"

namespace game {

void MainSceneLib::GetTopicDatas() {
    if (Session(GetEngine()).preferences.gIsChineseLanguage != gOldLanguage ||
        Session(GetEngine()).current.gLevelType != gOldLevelType) {
        gOldLanguage = Session(GetEngine()).preferences.gIsChineseLanguage;
        gOldLevelType = Session(GetEngine()).current.gLevelType;
    }
}

int MainSceneLib::GetFingerImageClickIndex() const {
    const int type = Session(GetEngine()).current.gLevelType;
    // Zero-based place within the type: with 20 levels in the earlier types, id 21 gives 1.
    const int level = Session(GetEngine()).current.gLevelId -
                      Session(GetEngine()).settings.GetLevelTypePreviousTotalNum(type);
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
        // Here one level has several steps: gFingerShowIndex 1, 2 and 3 give buttons 1, 0 and 3.
        if (level == 0 && gFingerShowIndex == 1) return 1;
        if (level == 0 && gFingerShowIndex == 2) return 0;
        if (level == 0 && gFingerShowIndex == 3) return 3;
        break;
    default:
        break;
    }
    // No finger click applies to this level or step.
    return -1;
}

} // namespace game
