/*
 * Moves the player's preferences and progress between the save database and the session.
 * ReadPreferencesOncePerRun drives the reading through one helper: the version, the upgrade, then
 * the fields. Stored rows overwrite the session's values, so DecideLanguage and
 * UseLanguageForThisRun belong after it. Saving opens a helper of its own and prefers the kept
 * language over the one shown.
 */
#include "game/state/StoredPreferences.h"

#include "game/db/SQLiteHelper.h"
#include "game/db/StoredValueRules.h"
#include "game/state/GameSession.h"

namespace game {

void ReadStoredVersion(GameSession& session, SQLiteBase& pDatabase) {
    // Without such a row gCurrentVersion stays as it was, 0 in a fresh session, and the upgrade
    // starts from that.
    Cursor rows = pDatabase.SelectFullData("gameTimesRecord", "game_level_id = -2");
    while (rows.Read()) session.progress.gCurrentVersion = SaneCount(rows.GetInt("game_play_times"));
}

void ReadStoredPreferencesAndProgress(GameSession& session, SQLiteBase& pDatabase) {
    {
        // Each query sits in its own block, so its cursor is destroyed before the next one opens.
        Cursor rows = pDatabase.SelectFullData("dbPreferenceBasic", "");
        while (rows.Read()) {
            session.preferences.gIsChineseLanguage = SaneLanguageCode(rows.GetInt("is_chinese_language"));
            // Only a stored 1 means on; any other number switches the sound off.
            session.preferences.gSoundEnableFlag = rows.GetInt("sound_enable") == 1;
            session.preferences.gMusicType = SaneMusicType(
                rows.GetInt("music_type"), static_cast<int>(session.settings.gMusicTypeString.size()));
            session.preferences.gBackgroundType = SaneBackgroundType(rows.GetInt("background_type"));
            session.preferences.gInputButtonType = SaneInputButtonType(rows.GetInt("input_button_type"));
            session.preferences.gTopScoreEffectType = SaneScoreEffectType(rows.GetInt("score_effect_type"));
            session.preferences.gSnowAutostartYear = SaneAutostartYear(rows.GetInt("snow_autostart_year"));
            session.preferences.gChNewYearAutostartYear =
                SaneAutostartYear(rows.GetInt("ch_new_year_autostart_year"));
        }
    }
    {
        Cursor rows = pDatabase.SelectFullData("assetRecord", "asset_type = 0");
        while (rows.Read()) session.progress.gStarNum = SaneCount(rows.GetInt("asset_num"));
    }
    {
        Cursor rows = pDatabase.SelectFullData("unlockRecord", "lock_type = 0 and lock_id = 0");
        while (rows.Read()) session.progress.gRemoveBannerAds = rows.GetInt("unlock") == 1;
    }
    {
        // The start counter is row -1, next to the version in row -2. ReadPreferencesOncePerRun
        // soon replaces this value with the one that includes the current start.
        Cursor rows = pDatabase.SelectFullData("gameTimesRecord", "game_level_id = -1");
        while (rows.Read()) session.progress.gGamePlayTimes = SaneCount(rows.GetInt("game_play_times"));
    }
}

bool ReadPreferencesOncePerRun(GameSession& session) {
    if (!session.current.gOpenGameIntoHomeSceneFlag) return false;
    // Cleared before any database work, so a later call returns early even if this one does not
    // finish.
    session.current.gOpenGameIntoHomeSceneFlag = false;
    // A language still kept here would win over the one about to be read at the next save.
    session.preferences.languageKeptForTheSave.reset();
    SQLiteHelper db(session.save); // the start is not counted yet: this first opening creates the tables
    // The upgrade needs the stored version, and the fields are read after it, from the upgraded
    // tables.
    ReadStoredVersion(session, db);
    session.progress.gCurrentVersion =
        db.DatabaseUpgrade(session.progress.gCurrentVersion, session.settings.gAppVersion);
    ReadStoredPreferencesAndProgress(session, db);
    // Counted in the statement: another game starting on the same save counts too.
    session.progress.gGamePlayTimes = db.AddGamePlayTimes(-1, 1);
    db.CloseDatabase();
    return true;
}

void DecideLanguage(GameSession& session, int pSystemLanguage) {
    if (session.preferences.gIsChineseLanguage != -1) return;
    // System codes other than 1 and 2 become English here, whereas TextLanguageColumn gives
    // unknown codes the Traditional column.
    session.preferences.gIsChineseLanguage = pSystemLanguage == 2 ? 2 : pSystemLanguage == 1 ? 1 : 0;
}

void UseLanguageForThisRun(GameSession& session, int pLanguage) {
    // Only the first call keeps the language. If the player's is 0 and the run uses 2 and then 1,
    // a second keeping would store 2 as the player's.
    if (!session.preferences.languageKeptForTheSave)
        session.preferences.languageKeptForTheSave = session.preferences.gIsChineseLanguage;
    session.preferences.gIsChineseLanguage = pLanguage;
}

void SavePlayerChosenPreferences(GameSession& session) {
    // Has to come before the save, which would otherwise write the kept language instead of the
    // one shown.
    session.preferences.languageKeptForTheSave.reset();
    SaveDbPreferenceBasic(session);
}

void SaveDbPreferenceBasic(GameSession& session) {
    SQLiteHelper db(session.save);
    // A kept -1 is written as -1, not replaced by the language of the run.
    db.WriteDbPreferenceBasic(
        session.preferences.languageKeptForTheSave.value_or(session.preferences.gIsChineseLanguage),
        session.preferences.gSoundEnableFlag ? 1 : 0, session.preferences.gMusicType,
        session.preferences.gBackgroundType, session.preferences.gInputButtonType,
        session.preferences.gTopScoreEffectType, session.preferences.gSnowAutostartYear,
        session.preferences.gChNewYearAutostartYear);
    db.CloseDatabase();
}

} // namespace game
