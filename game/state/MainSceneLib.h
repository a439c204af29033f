#pragma once

namespace game {

struct BuildSettings;
struct CurrentGame;

// What the game scene keeps across its loads in one session.
class MainSceneLib {
public:
// gPlayStatus: 1 play, 2 replay of the stored solution.
#define GRIDSLIDE_MAINSCENELIB_FIELDS(X)                                                                     \
    X(int, gFingerShowIndex, 1)                                                                              \
    X(int, gOldLanguage, -99)                                                                                \
    X(int, gOldLevelType, -99)                                                                               \
    X(int, gPlayStatus, 1)
#define GRIDSLIDE_MAINSCENELIB_FIELD_DECL(Type, Name, Default) Type Name = Default;
    GRIDSLIDE_MAINSCENELIB_FIELDS(GRIDSLIDE_MAINSCENELIB_FIELD_DECL)
#undef GRIDSLIDE_MAINSCENELIB_FIELD_DECL

    // Prepares the tutorial texts of the current language and level type.
    void GetTopicDatas(int pLanguage, int pLevelType);
    // The button index the tutorial finger points at in the current game; -1 when no finger is shown.
    int GetFingerImageClickIndex(const CurrentGame& pGame, const BuildSettings& pSettings) const;
};

} // namespace game
