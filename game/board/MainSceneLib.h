#pragma once

namespace game {

// Process-wide statics of the game scene; they survive scene loads.
class MainSceneLib {
public:
    static int gFingerShowIndex;
    static int gOldLanguage;
    static int gOldLevelType;
    static int gPlayStatus; // 1 play, 2 replay of the stored solution

    static void ResetToDefaults();
    // Prepares the tutorial texts of the current language and level type.
    static void GetTopicDatas();
    // The button index the tutorial finger points at; -1 when no finger is shown.
    static int GetFingerImageClickIndex();
};

} // namespace game
