#pragma once
// The process-wide shared game state: build settings, preferences, progress and hand-over values.

#include "platform/gui/GuiStyle.h"

#include <cstdint>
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

// Every shared field in one line: type, name, default. The declaration, the definition and the reset
// are all made from this list, so a new field cannot miss its reset.
// gMusicObj is not owned: the engine keeps the object across loads.
#define GRIDSLIDE_COMMONLIB_FIELDS(X)                                                                        \
    X(bool, gPaymentApp, false)                                                                              \
    X(int, gAppVersion, 3)                                                                                   \
    X(int, gRemoveBannerAdsStarNum, 0)                                                                       \
    X(std::vector<int>, gLevelCount, (std::vector<int>{20, 20, 20, 20}))                                     \
    X(bool, gLevelOneByOne, true)                                                                            \
    X(bool, gLevelTypeOneByOne, true)                                                                        \
    X(int, gOpenNextLevelMiniScore, 1)                                                                       \
    X(int, gUnlockLevelStarNum, 0)                                                                           \
    X(int, gUnlockLevelStarAddNum, 0)                                                                        \
    X(int, gAgainLockOnFailureCnt, 0)                                                                        \
    X(int, gAgainUnlockLevelStarNum, -1)                                                                     \
    X(int, gStarNum, 10)                                                                                     \
    X(int, gInputButtonType, 1)                                                                              \
    X(int, gBackgroundType, 8)                                                                               \
    X(int, gMusicType, 1)                                                                                    \
    X(std::vector<std::string>, gMusicTypeString,                                                            \
      (std::vector<std::string>{"none", "Darktown_Strutters_Ball", "xmas", "chinese_new_year"}))             \
    X(int, gTopScoreEffectType, 1)                                                                           \
    X(int, gTargetFrameRate, -1)                                                                             \
    X(int, gLevelId, 0)                                                                                      \
    X(int, gLevelType, 0)                                                                                    \
    X(int, gLevelCurrentScore, 0)                                                                            \
    X(int, gLevelBestScore, 0)                                                                               \
    X(int, gLevelGameOverSuccessCnt, 0)                                                                      \
    X(std::optional<std::vector<int>>, gLevelAgainLockList, std::nullopt)                                    \
    X(bool, gCustomConditionPassFlag, false)                                                                 \
    X(bool, gOpenGameIntoHomeSceneFlag, true)                                                                \
    X(int, gCurrentVersion, 0)                                                                               \
    X(int, gGamePlayTimes, 0)                                                                                \
    X(bool, gRemoveBannerAds, false)                                                                         \
    X(int, gWillUnlockIndex, 0)                                                                              \
    X(int, gIsChineseLanguage, -1)                                                                           \
    X(platform::SceneObject*, gMusicObj, nullptr)                                                            \
    X(bool, gSoundEnableFlag, true)                                                                          \
    X(bool, gIsBackgroundDeep, false)                                                                        \
    X(int, gSnowAutostartYear, 2012)                                                                         \
    X(int, gChNewYearAutostartYear, 2012)                                                                    \
    X(float, gLevelTypeSceneScrollbarPosition, 0)                                                            \
    X(float, gLevelSceneScrollbarPosition, 0)                                                                \
    X(std::optional<platform::GuiStyle>, gGuiDialogCustomTitleStyle, std::nullopt)                           \
    X(std::optional<platform::GuiStyle>, gGuiDialogCustomContentTextStyle, std::nullopt)                     \
    X(std::optional<platform::GuiStyle>, gGuiDialogCustomButtonTextStyle, std::nullopt)                      \
    X(float, gGuiDialogTitleHeightScale, 0.08f)                                                              \
    X(float, gGuiDialogButtonHeightScale, 0.075f)                                                            \
    X(std::shared_ptr<platform::BannerView>, bannerView, nullptr)

namespace game {

class SQLiteHelper;

class CommonLib {
public:
#define GRIDSLIDE_COMMONLIB_FIELD_DECL(Type, Name, Default) static Type Name;
    GRIDSLIDE_COMMONLIB_FIELDS(GRIDSLIDE_COMMONLIB_FIELD_DECL)
#undef GRIDSLIDE_COMMONLIB_FIELD_DECL

    // Puts every field back to its default (the state at the start of a run).
    static void ResetToDefaults();

    static std::string GetMainSceneName(int pLevelId);
    static int GetLevelTotalNum();
    static int GetLevelTypePreviousTotalNum(int pLevelType);
    static int GetLevelTypeEndLevelId(int pLevelType);
    // Scene services.
    static void ChangeBackground(platform::Camera* pMainCamera);
    // The same with the theme already drawn (never 0).
    static void ChangeBackground(platform::Camera* pMainCamera, int pTheme);
    static void ScrollViewItemsAutoAdjust(const std::string& pScrollViewName,
                                          const std::string& pScrollViewItemAutoAdjust,
                                          bool pScrollViewItemSpaceWidthAufoAdjust,
                                          int pScrollViewSpaceBetweenMin, int pScrollViewSpaceLeftRight);
    // Screen rectangle in screen pixels with the origin at the bottom left.
    static platform::Sequence ScreenShotSave(int pLevelId, int pScreenShotX, int pScreenShotY,
                                             int pScreenShotW, int pScreenShotH, int pResizeMax);
    // The same picture as a PNG, taken now from the frame being drawn (call it in an end-of-frame
    // wait); empty when it cannot be taken (the reason goes to the log).
    static std::vector<std::uint8_t> ScreenShotCapture(int pLevelId, int pScreenShotX, int pScreenShotY,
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

} // namespace game
