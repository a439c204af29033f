#pragma once

namespace game {

// Process-wide statics of the game scene; they survive scene loads.
class MainSceneLib {
public:
// gPlayStatus: 1 play, 2 replay of the stored solution.
#define GRIDSLIDE_MAINSCENELIB_FIELDS(X)                                                                     \
    X(int, gFingerShowIndex, 1)                                                                              \
    X(int, gOldLanguage, -99)                                                                                \
    X(int, gOldLevelType, -99)                                                                               \
    X(int, gPlayStatus, 1)
#define GRIDSLIDE_MAINSCENELIB_FIELD_DECL(Type, Name, Default) static Type Name;
    GRIDSLIDE_MAINSCENELIB_FIELDS(GRIDSLIDE_MAINSCENELIB_FIELD_DECL)
#undef GRIDSLIDE_MAINSCENELIB_FIELD_DECL

    static void ResetToDefaults();
    // Prepares the tutorial texts of the current language and level type.
    static void GetTopicDatas();
    // The button index the tutorial finger points at; -1 when no finger is shown.
    static int GetFingerImageClickIndex();
};

} // namespace game
