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

void ReadStoredVersion(SQLiteBase& pDatabase) {
    Cursor rows = pDatabase.SelectFullData("gameTimesRecord", "game_level_id = -2");
    while (rows.Read()) CommonLib::gCurrentVersion = SaneCount(rows.GetInt("game_play_times"));
}

void ReadStoredPreferencesAndProgress(SQLiteBase& pDatabase) {
    {
        Cursor rows = pDatabase.SelectFullData("dbPreferenceBasic", "");
        while (rows.Read()) {
            CommonLib::gIsChineseLanguage = SaneLanguageCode(rows.GetInt("is_chinese_language"));
            CommonLib::gSoundEnableFlag = rows.GetInt("sound_enable") == 1;
            CommonLib::gMusicType = SaneMusicType(rows.GetInt("music_type"),
                                                  static_cast<int>(CommonLib::gMusicTypeString.size()));
            CommonLib::gBackgroundType = SaneBackgroundType(rows.GetInt("background_type"));
            CommonLib::gInputButtonType = SaneInputButtonType(rows.GetInt("input_button_type"));
            CommonLib::gTopScoreEffectType = SaneScoreEffectType(rows.GetInt("score_effect_type"));
            CommonLib::gSnowAutostartYear = SaneAutostartYear(rows.GetInt("snow_autostart_year"));
            CommonLib::gChNewYearAutostartYear = SaneAutostartYear(rows.GetInt("ch_new_year_autostart_year"));
        }
    }
    {
        Cursor rows = pDatabase.SelectFullData("assetRecord", "asset_type = 0");
        while (rows.Read()) CommonLib::gStarNum = SaneCount(rows.GetInt("asset_num"));
    }
    {
        Cursor rows = pDatabase.SelectFullData("unlockRecord", "lock_type = 0 and lock_id = 0");
        while (rows.Read()) CommonLib::gRemoveBannerAds = rows.GetInt("unlock") == 1;
    }
    {
        Cursor rows = pDatabase.SelectFullData("gameTimesRecord", "game_level_id = -1");
        while (rows.Read()) CommonLib::gGamePlayTimes = SaneCount(rows.GetInt("game_play_times"));
    }
}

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
