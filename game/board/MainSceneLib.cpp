#include "game/board/MainSceneLib.h"

#include "game/state/CommonLib.h"

namespace game {

#define GRIDSLIDE_MAINSCENELIB_FIELD_DEF(Type, Name, Default) Type MainSceneLib::Name = Default;
GRIDSLIDE_MAINSCENELIB_FIELDS(GRIDSLIDE_MAINSCENELIB_FIELD_DEF)
#undef GRIDSLIDE_MAINSCENELIB_FIELD_DEF

void MainSceneLib::ResetToDefaults() {
#define GRIDSLIDE_MAINSCENELIB_FIELD_RESET(Type, Name, Default) Name = Default;
    GRIDSLIDE_MAINSCENELIB_FIELDS(GRIDSLIDE_MAINSCENELIB_FIELD_RESET)
#undef GRIDSLIDE_MAINSCENELIB_FIELD_RESET
}

void MainSceneLib::GetTopicDatas() {
    gOldLanguage = CommonLib::gIsChineseLanguage;
    gOldLevelType = CommonLib::gLevelType;
}

int MainSceneLib::GetFingerImageClickIndex() {
    return -1;
}

} // namespace game
