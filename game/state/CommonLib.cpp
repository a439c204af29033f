/*
 * Defines the shared fields, works out level id ranges and passes scene services on. The level
 * methods treat gLevelCount as blocks of consecutive ids starting at 0, one block per type. The
 * service methods call the free functions of the same name and add the process's engine where one
 * is needed.
 */
#include "game/state/CommonLib.h"

#include "game/db/SQLiteHelper.h"
#include "game/state/SceneServices.h"
#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"

#include <numeric>

namespace game {

// Defaults that contain commas stand in parentheses in the list; braces alone would not stop the
// preprocessor from splitting them.
#define GRIDSLIDE_COMMONLIB_FIELD_DEF(Type, Name, Default) Type CommonLib::Name = Default;
GRIDSLIDE_COMMONLIB_FIELDS(GRIDSLIDE_COMMONLIB_FIELD_DEF)
#undef GRIDSLIDE_COMMONLIB_FIELD_DEF

void CommonLib::ResetToDefaults() {
// Assignment releases this reference to bannerView but merely forgets gMusicObj.
#define GRIDSLIDE_COMMONLIB_FIELD_RESET(Type, Name, Default) Name = Default;
    GRIDSLIDE_COMMONLIB_FIELDS(GRIDSLIDE_COMMONLIB_FIELD_RESET)
#undef GRIDSLIDE_COMMONLIB_FIELD_RESET
}

std::string CommonLib::GetMainSceneName(int /*pLevelId*/) {
    return "MainScene";
}

int CommonLib::GetLevelTotalNum() {
    return std::accumulate(gLevelCount.begin(), gLevelCount.end(), 0);
}

// Also the first id of the type: with 20 levels each, type 2 starts at 40.
int CommonLib::GetLevelTypePreviousTotalNum(int pLevelType) {
    int total = 0;
    for (int t = 0; t < pLevelType && t < static_cast<int>(gLevelCount.size()); ++t) total += gLevelCount[t];
    return total;
}

// The last id, inclusive: type 1 ends at 39. A type past the end gives the last id of all.
int CommonLib::GetLevelTypeEndLevelId(int pLevelType) {
    if (pLevelType < 0) return -1;
    int total = 0;
    for (int t = 0; t <= pLevelType && t < static_cast<int>(gLevelCount.size()); ++t) total += gLevelCount[t];
    return total - 1;
}

// Id 45 falls into 40 to 59, type 2. A type without levels ends before it starts, so it matches no
// id.
int CommonLib::GetLevelTypeOfLevelId(int pLevelId) {
    for (int t = 0; t < static_cast<int>(gLevelCount.size()); ++t) {
        if (pLevelId >= GetLevelTypePreviousTotalNum(t) && pLevelId <= GetLevelTypeEndLevelId(t)) return t;
    }
    return -1;
}

void CommonLib::ChangeBackground(platform::Camera* pMainCamera) {
    // The game:: prefix is needed: without it the name would find this class's own members.
    game::ChangeBackground(platform::Engine::Instance(), pMainCamera);
}
void CommonLib::ChangeBackground(platform::Camera* pMainCamera, int pTheme) {
    game::ChangeBackground(platform::Engine::Instance(), pMainCamera, pTheme);
}
void CommonLib::ScrollViewItemsAutoAdjust(const std::string& a, const std::string& b, bool c, int d, int e) {
    game::ScrollViewItemsAutoAdjust(platform::Engine::Instance(), a, b, c, d, e);
}
platform::Sequence CommonLib::ScreenShotSave(int a, int b, int c, int d, int e, int f) {
    return game::ScreenShotSave(platform::Engine::Instance(), a, b, c, d, e, f);
}
std::vector<std::uint8_t> CommonLib::ScreenShotCapture(int a, int b, int c, int d, int e, int f) {
    return game::ScreenShotCapture(platform::Engine::Instance(), a, b, c, d, e, f);
}
std::shared_ptr<const platform::PixelImage> CommonLib::ScreenShotReadToTexure(int a, int b, int c,
                                                                              SQLiteHelper& db) {
    return game::ScreenShotReadToTexure(a, b, c, db);
}
std::optional<platform::Sprite> CommonLib::ScreenShotReadToSprite(int a, int b, int c, SQLiteHelper& db) {
    return game::ScreenShotReadToSprite(a, b, c, db);
}
platform::Sequence CommonLib::LoadSceneAsync(std::string a, float b) {
    return game::LoadSceneAsync(platform::Engine::Instance(), std::move(a), b);
}

} // namespace game
