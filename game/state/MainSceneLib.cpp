#include "game/state/MainSceneLib.h"

#include "game/state/CommonLib.h"

namespace game {

void MainSceneLib::GetTopicDatas() {
    if (CommonLib::gIsChineseLanguage != gOldLanguage || CommonLib::gLevelType != gOldLevelType) {
        gOldLanguage = CommonLib::gIsChineseLanguage;
        gOldLevelType = CommonLib::gLevelType;
    }
}

int MainSceneLib::GetFingerImageClickIndex() const {
    const int type = CommonLib::gLevelType;
    const int level = CommonLib::gLevelId - CommonLib::GetLevelTypePreviousTotalNum(type);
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
