#include "game/state/CommonLib.h"

#include <numeric>

namespace game {

bool CommonLib::gPaymentApp;
int CommonLib::gAppVersion;
int CommonLib::gRemoveBannerAdsStarNum;
std::vector<int> CommonLib::gLevelCount;
bool CommonLib::gLevelOneByOne;
bool CommonLib::gLevelTypeOneByOne;
int CommonLib::gOpenNextLevelMiniScore;
int CommonLib::gUnlockLevelStarNum;
int CommonLib::gUnlockLevelStarAddNum;
int CommonLib::gAgainLockOnFailureCnt;
int CommonLib::gAgainUnlockLevelStarNum;
int CommonLib::gStarNum;
int CommonLib::gInputButtonType;
int CommonLib::gBackgroundType;
int CommonLib::gMusicType;
std::vector<std::string> CommonLib::gMusicTypeString;
int CommonLib::gTopScoreEffectType;
int CommonLib::gTargetFrameRate;
int CommonLib::gLevelId;
int CommonLib::gLevelType;
int CommonLib::gLevelCurrentScore;
int CommonLib::gLevelBestScore;
int CommonLib::gLevelGameOverSuccessCnt;
std::optional<std::vector<int>> CommonLib::gLevelAgainLockList;
bool CommonLib::gCustomConditionPassFlag;
bool CommonLib::gOpenGameIntoHomeSceneFlag;
int CommonLib::gCurrentVersion;
int CommonLib::gGamePlayTimes;
bool CommonLib::gRemoveBannerAds;
int CommonLib::gWillUnlockIndex;
int CommonLib::gIsChineseLanguage;
platform::SceneObject* CommonLib::gMusicObj;
bool CommonLib::gSoundEnableFlag;
bool CommonLib::gIsBackgroundDeep;
int CommonLib::gSnowAutostartYear;
int CommonLib::gChNewYearAutostartYear;
float CommonLib::gLevelTypeSceneScrollbarPosition;
float CommonLib::gLevelSceneScrollbarPosition;
std::optional<platform::GuiStyle> CommonLib::gGuiDialogCustomTitleStyle;
std::optional<platform::GuiStyle> CommonLib::gGuiDialogCustomContentTextStyle;
std::optional<platform::GuiStyle> CommonLib::gGuiDialogCustomButtonTextStyle;
float CommonLib::gGuiDialogTitleHeightScale;
float CommonLib::gGuiDialogButtonHeightScale;
std::shared_ptr<platform::BannerView> CommonLib::bannerView;

namespace {
// Statics take their defaults before main() runs.
struct DefaultsAtStart {
    DefaultsAtStart() { CommonLib::ResetToDefaults(); }
} defaultsAtStart;
} // namespace

void CommonLib::ResetToDefaults() {
    gPaymentApp = false;
    gAppVersion = 3;
    gRemoveBannerAdsStarNum = 0;
    gLevelCount = {20, 20, 20, 20};
    gLevelOneByOne = true;
    gLevelTypeOneByOne = true;
    gOpenNextLevelMiniScore = 1;
    gUnlockLevelStarNum = 0;
    gUnlockLevelStarAddNum = 0;
    gAgainLockOnFailureCnt = 0;
    gAgainUnlockLevelStarNum = -1;
    gStarNum = 10;
    gInputButtonType = 1;
    gBackgroundType = 8;
    gMusicType = 1;
    gMusicTypeString = {"none", "Darktown_Strutters_Ball", "xmas", "chinese_new_year"};
    gTopScoreEffectType = 1;
    gTargetFrameRate = -1;
    gLevelId = 0;
    gLevelType = 0;
    gLevelCurrentScore = 0;
    gLevelBestScore = 0;
    gLevelGameOverSuccessCnt = 0;
    gLevelAgainLockList.reset();
    gCustomConditionPassFlag = false;
    gOpenGameIntoHomeSceneFlag = true;
    gCurrentVersion = 0;
    gGamePlayTimes = 0;
    gRemoveBannerAds = false;
    gWillUnlockIndex = 0;
    gIsChineseLanguage = -1;
    gMusicObj = nullptr;
    gSoundEnableFlag = true;
    gIsBackgroundDeep = false;
    gSnowAutostartYear = 2012;
    gChNewYearAutostartYear = 2012;
    gLevelTypeSceneScrollbarPosition = 0;
    gLevelSceneScrollbarPosition = 0;
    gGuiDialogCustomTitleStyle.reset();
    gGuiDialogCustomContentTextStyle.reset();
    gGuiDialogCustomButtonTextStyle.reset();
    gGuiDialogTitleHeightScale = 0.08f;
    gGuiDialogButtonHeightScale = 0.075f;
    bannerView.reset();
}

std::string CommonLib::GetMainSceneName(int /*pLevelId*/) {
    return "MainScene";
}

int CommonLib::GetLevelTotalNum() {
    return std::accumulate(gLevelCount.begin(), gLevelCount.end(), 0);
}

int CommonLib::GetLevelTypePreviousTotalNum(int pLevelType) {
    int total = 0;
    for (int t = 0; t < pLevelType && t < static_cast<int>(gLevelCount.size()); ++t) total += gLevelCount[t];
    return total;
}

int CommonLib::GetLevelTypeEndLevelId(int pLevelType) {
    if (pLevelType < 0) return -1;
    int total = 0;
    for (int t = 0; t <= pLevelType && t < static_cast<int>(gLevelCount.size()); ++t) total += gLevelCount[t];
    return total - 1;
}

int CommonLib::GetLevelTypeOfLevelId(int pLevelId) {
    for (int t = 0; t < static_cast<int>(gLevelCount.size()); ++t) {
        if (pLevelId >= GetLevelTypePreviousTotalNum(t) && pLevelId <= GetLevelTypeEndLevelId(t)) return t;
    }
    return -1;
}

} // namespace game
