#include "game/state/StoredPreferences.h"

#include "game/db/SQLiteHelper.h"
#include "game/db/StoredValueRules.h"
#include "game/state/CommonLib.h"

#include <optional>

namespace game {

namespace {
// The player's language while the run shows another one.
std::optional<int>& LanguageKeptForTheSave() {
    static std::optional<int> language;
    return language;
}
} // namespace

bool ReadPreferencesOncePerRun() {
    if (!CommonLib::gOpenGameIntoHomeSceneFlag) return false;
    CommonLib::gOpenGameIntoHomeSceneFlag = false;
    LanguageKeptForTheSave().reset();
    SQLiteHelper db; // the start is not counted yet: this first opening creates the tables
    ReadStoredVersion(db);
    CommonLib::gCurrentVersion = db.DatabaseUpgrade(CommonLib::gCurrentVersion, CommonLib::gAppVersion);
    ReadStoredPreferencesAndProgress(db);
    // Counted in the statement: another game starting on the same save counts too.
    CommonLib::gGamePlayTimes = db.AddGamePlayTimes(-1, 1);
    db.CloseDatabase();
    return true;
}

void DecideLanguage(int pSystemLanguage) {
    if (CommonLib::gIsChineseLanguage != -1) return;
    CommonLib::gIsChineseLanguage = pSystemLanguage == 2 ? 2 : pSystemLanguage == 1 ? 1 : 0;
}

void UseLanguageForThisRun(int pLanguage) {
    if (!LanguageKeptForTheSave()) LanguageKeptForTheSave() = CommonLib::gIsChineseLanguage;
    CommonLib::gIsChineseLanguage = pLanguage;
}

void SavePlayerChosenPreferences() {
    LanguageKeptForTheSave().reset();
    SaveDbPreferenceBasic();
}

void SaveDbPreferenceBasic() {
    SQLiteHelper db;
    db.WriteDbPreferenceBasic(
        LanguageKeptForTheSave().value_or(CommonLib::gIsChineseLanguage), CommonLib::gSoundEnableFlag ? 1 : 0,
        CommonLib::gMusicType, CommonLib::gBackgroundType, CommonLib::gInputButtonType,
        CommonLib::gTopScoreEffectType, CommonLib::gSnowAutostartYear, CommonLib::gChNewYearAutostartYear);
    db.CloseDatabase();
}

} // namespace game
