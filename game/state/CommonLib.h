#pragma once
// The process-wide shared game state: build settings, preferences, progress and hand-over values.

#include "platform/gui/GuiStyle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sched/Sequence.h"

namespace platform {
class SceneObject;
class BannerView;
class Camera;
struct PixelImage;
struct Sprite;
} // namespace platform

namespace game {

class SQLiteHelper;

class CommonLib {
public:
    static bool gPaymentApp;
    static int gAppVersion;
    static int gRemoveBannerAdsStarNum;
    static std::vector<int> gLevelCount;
    static bool gLevelOneByOne;
    static bool gLevelTypeOneByOne;
    static int gOpenNextLevelMiniScore;
    static int gUnlockLevelStarNum;
    static int gUnlockLevelStarAddNum;
    static int gAgainLockOnFailureCnt;
    static int gAgainUnlockLevelStarNum;
    static int gStarNum;
    static int gInputButtonType;
    static int gBackgroundType;
    static int gMusicType;
    static std::vector<std::string> gMusicTypeString;
    static int gTopScoreEffectType;
    static int gTargetFrameRate;
    static int gLevelId;
    static int gLevelType;
    static int gLevelCurrentScore;
    static int gLevelBestScore;
    static int gLevelGameOverSuccessCnt;
    static std::optional<std::vector<int>> gLevelAgainLockList;
    static bool gCustomConditionPassFlag;
    static bool gOpenGameIntoHomeSceneFlag;
    static int gCurrentVersion;
    static int gGamePlayTimes;
    static bool gRemoveBannerAds;
    static int gWillUnlockIndex;
    static int gIsChineseLanguage;
    static platform::SceneObject* gMusicObj; // not owned: the engine keeps the object across loads
    static bool gSoundEnableFlag;
    static bool gIsBackgroundDeep;
    static int gSnowAutostartYear;
    static int gChNewYearAutostartYear;
    static float gLevelTypeSceneScrollbarPosition;
    static float gLevelSceneScrollbarPosition;
    static std::optional<platform::GuiStyle> gGuiDialogCustomTitleStyle;
    static std::optional<platform::GuiStyle> gGuiDialogCustomContentTextStyle;
    static std::optional<platform::GuiStyle> gGuiDialogCustomButtonTextStyle;
    static float gGuiDialogTitleHeightScale;
    static float gGuiDialogButtonHeightScale;
    static std::shared_ptr<platform::BannerView> bannerView;

    // Puts every field back to its default (the state at the start of a run).
    static void ResetToDefaults();

    static std::string GetMainSceneName(int pLevelId);
    static int GetLevelTotalNum();
    static int GetLevelTypePreviousTotalNum(int pLevelType);
    static int GetLevelTypeEndLevelId(int pLevelType);
    // Scene services.
    static void ChangeBackground(platform::Camera* pMainCamera);
    static void ScrollViewItemsAutoAdjust(const std::string& pScrollViewName,
                                          const std::string& pScrollViewItemAutoAdjust,
                                          bool pScrollViewItemSpaceWidthAufoAdjust,
                                          int pScrollViewSpaceBetweenMin, int pScrollViewSpaceLeftRight);
    // Screen rectangle in screen pixels with the origin at the bottom left.
    static platform::Sequence ScreenShotSave(int pLevelId, int pScreenShotX, int pScreenShotY,
                                             int pScreenShotW, int pScreenShotH, int pResizeMax);
    // The stored picture at its own size (the requested size is replaced by it); null when none.
    static std::shared_ptr<const platform::PixelImage>
    ScreenShotReadToTexure(int pLevelId, int pTextureW, int pTextureH, SQLiteHelper& db);
    static std::optional<platform::Sprite> ScreenShotReadToSprite(int pLevelId, int pSpriteW, int pSpriteH,
                                                                  SQLiteHelper& db);
    static platform::Sequence LoadSceneAsync(std::string pSceneName, float pDelayTime);

    // The level type whose id range holds `pLevelId`; -1 outside every range.
    static int GetLevelTypeOfLevelId(int pLevelId);
};

// Chooses one of three literals by the language code: 0 English, 1 Simplified, anything else Traditional.
inline const char* Lang(const char* pEnglish, const char* pSimplified, const char* pTraditional) {
    if (CommonLib::gIsChineseLanguage == 0) return pEnglish;
    if (CommonLib::gIsChineseLanguage == 1) return pSimplified;
    return pTraditional;
}

} // namespace game
