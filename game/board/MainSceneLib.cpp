#include "game/board/MainSceneLib.h"

#include "game/state/CommonLib.h"

namespace game {

int MainSceneLib::gFingerShowIndex = 1;
int MainSceneLib::gOldLanguage = -99;
int MainSceneLib::gOldLevelType = -99;
int MainSceneLib::gPlayStatus = 1;

void MainSceneLib::ResetToDefaults() {
    gFingerShowIndex = 1;
    gOldLanguage = -99;
    gOldLevelType = -99;
    gPlayStatus = 1;
}

void MainSceneLib::GetTopicDatas() {
    gOldLanguage = CommonLib::gIsChineseLanguage;
    gOldLevelType = CommonLib::gLevelType;
}

int MainSceneLib::GetFingerImageClickIndex() {
    return -1;
}

} // namespace game
