#pragma once
// The values scenes share during a run, grouped by what they mean. One GameSession owns one of each;
// a fresh session is the state at the start of a run.

#include "platform/gui/GuiStyle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
class BannerView;
} // namespace platform

namespace game {

// How this build of the game plays: fixed at start (the command line may change some), read by every
// scene. Tests change them to prove each switched-off feature works.
struct BuildSettings {
    bool gPaymentApp = false;
    int gAppVersion = 3;
    int gRemoveBannerAdsStarNum = 0;
    std::vector<int> gLevelCount{20, 20, 20, 20};
    bool gLevelOneByOne = true;
    bool gLevelTypeOneByOne = true;
    int gOpenNextLevelMiniScore = 1;
    int gUnlockLevelStarNum = 0;
    int gUnlockLevelStarAddNum = 0;
    int gAgainLockOnFailureCnt = 0;
    int gAgainUnlockLevelStarNum = -1;
    std::vector<std::string> gMusicTypeString{"none", "Darktown_Strutters_Ball", "xmas", "chinese_new_year"};
    int gTargetFrameRate = -1;

    std::string GetMainSceneName(int pLevelId) const;
    int GetLevelTotalNum() const;
    int GetLevelTypePreviousTotalNum(int pLevelType) const;
    int GetLevelTypeEndLevelId(int pLevelType) const;
    // The level type whose id range holds `pLevelId`; -1 outside every range.
    int GetLevelTypeOfLevelId(int pLevelId) const;
};

// What the player chose, stored in the save.
struct Preferences {
    int gInputButtonType = 1;
    int gBackgroundType = 8;
    int gMusicType = 1;
    int gTopScoreEffectType = 1;
    // 0 English, 1 Simplified, otherwise Traditional Chinese; -1 until decided from the system.
    int gIsChineseLanguage = -1;
    bool gSoundEnableFlag = true;
    int gSnowAutostartYear = 2012;
    int gChNewYearAutostartYear = 2012;
    // The stored language while a language given on the command line is used for this run only.
    std::optional<int> languageKeptForTheSave;
};

// What the player has earned, as last read from or written to the save.
struct Progress {
    int gStarNum = 10;
    int gCurrentVersion = 0;
    int gGamePlayTimes = 0;
    bool gRemoveBannerAds = false;
};

// The game being chosen or played, handed from one scene to the next.
struct CurrentGame {
    int gLevelId = 0;
    int gLevelType = 0;
    int gLevelCurrentScore = 0;
    int gLevelBestScore = 0;
    int gLevelGameOverSuccessCnt = 0;
    std::optional<std::vector<int>> gLevelAgainLockList;
    bool gCustomConditionPassFlag = false;
    // Set until the first scene has read the stored preferences of this run.
    bool gOpenGameIntoHomeSceneFlag = true;
    int gWillUnlockIndex = 0;
    // The theme drawn for the scene is dark: texts and tiles take light colours.
    bool gIsBackgroundDeep = false;
    float gLevelTypeSceneScrollbarPosition = 0;
    float gLevelSceneScrollbarPosition = 0;
};

// The GUI dialog's styles, made at its first drawing, and its proportions of the screen height.
struct DialogStyles {
    std::optional<platform::GuiStyle> gGuiDialogCustomTitleStyle;
    std::optional<platform::GuiStyle> gGuiDialogCustomContentTextStyle;
    std::optional<platform::GuiStyle> gGuiDialogCustomButtonTextStyle;
    float gGuiDialogTitleHeightScale = 0.08f;
    float gGuiDialogButtonHeightScale = 0.075f;
};

// Objects that live across scene loads.
struct KeptObjects {
    // Not owned: the engine keeps the music player across loads.
    platform::SceneObject* gMusicObj = nullptr;
    std::shared_ptr<platform::BannerView> bannerView;
};

} // namespace game
