/*
 * Maps game records onto rows of the save: a writer names a table, its columns, the values and a
 * condition text that picks the row, and passes them to WriteData of the base class. Columns and
 * values are parallel lists, so both must change together and keep the same order. Plain writers
 * store the value the caller worked out, while AddStars and AddGamePlayTimes hand AddToCount a
 * change and a cap and return the resulting count. The condition texts are built from integers;
 * text goes into the value list.
 */
#include "game/db/SQLiteHelper.h"

#include "game/db/GameSchema.h"
#include "game/db/StoredValueRules.h"

namespace game {

SQLiteHelper::SQLiteHelper(SaveFolder& pSave) : SQLiteBase(pSave) {
    // Called from this constructor because a virtual call made while SQLiteBase is still being
    // constructed would not reach the CreateDefaultTables override below.
    CreateTablesOnFirstOpening();
}

void SQLiteHelper::CreateDefaultTables() {
    // UnsavedSession::Begin runs the same list on the in-memory copy, so a change to it reaches
    // both kinds of save.
    for (std::string_view statement : kCreateTableStatements) Execute(std::string(statement));
}

int SQLiteHelper::DatabaseUpgrade(int pCurrentVersion, int pAppVersion) {
    // With a stored version of 7 nothing is written and 7 comes back; with 0 and pAppVersion 12,
    // the row is written and 12 comes back.
    if (pCurrentVersion != 0) return pCurrentVersion;
    // The version lives in gameTimesRecord under the id -2, so that id must not be used for
    // counting plays.
    WriteGamePlayTimesRecord(-2, pAppVersion);
    return pAppVersion;
}

void SQLiteHelper::WriteGamePlayTimesRecord(int game_level_id, int game_play_times) {
    WriteData("gameTimesRecord", {"game_level_id", "game_play_times"}, {game_level_id, game_play_times}, "",
              std::nullopt, "game_level_id = " + std::to_string(game_level_id), true);
}

void SQLiteHelper::WriteDbPreferenceBasic(int is_chinese_language, int sound_enable, int music_type,
                                          int background_type, int input_button_type, int score_effect_type,
                                          int snow_autostart_year, int ch_new_year_autostart_year) {
    // The condition is empty because the settings have no key column.
    WriteData("dbPreferenceBasic",
              {"is_chinese_language", "sound_enable", "music_type", "background_type", "input_button_type",
               "score_effect_type", "snow_autostart_year", "ch_new_year_autostart_year"},
              {is_chinese_language, sound_enable, music_type, background_type, input_button_type,
               score_effect_type, snow_autostart_year, ch_new_year_autostart_year},
              "", std::nullopt, "", true);
}

void SQLiteHelper::WriteDbPreference(int /*col1*/, int /*col2*/, int /*col3*/) {}

void SQLiteHelper::WriteDbPreferenceAll(int is_chinese_language, int sound_enable, int music_type,
                                        int background_type, int input_button_type, int score_effect_type,
                                        int snow_autostart_year, int ch_new_year_autostart_year, int /*col1*/,
                                        int /*col2*/, int /*col3*/) {
    WriteDbPreferenceBasic(is_chinese_language, sound_enable, music_type, background_type, input_button_type,
                           score_effect_type, snow_autostart_year, ch_new_year_autostart_year);
}

void SQLiteHelper::WriteLevelRecord(int game_level_id, int level_type, int level_unlock, int level_best_score,
                                    int level_success_cnt, int level_failure_cnt, bool insertOrUpdate) {
    // The one writer that leaves insertOrUpdate to its caller; the others pass true.
    WriteData(
        "levelRecord",
        {"game_level_id", "level_type", "level_unlock", "level_best_score", "level_success_cnt",
         "level_failure_cnt"},
        {game_level_id, level_type, level_unlock, level_best_score, level_success_cnt, level_failure_cnt}, "",
        std::nullopt, "game_level_id = " + std::to_string(game_level_id), insertOrUpdate);
}

void SQLiteHelper::WriteLevelScreenShotRecord(int game_level_id, std::span<const std::uint8_t> screen_pic) {
    // The picture travels apart from the value list because DbValue holds only nothing, an integer
    // or a text. An empty span is still a blob argument, unlike the std::nullopt of the other
    // writers.
    WriteData("levelScreenShotRecord", {"game_level_id"}, {game_level_id}, "screen_pic", screen_pic,
              "game_level_id = " + std::to_string(game_level_id), true);
}

void SQLiteHelper::WriteUnlockRecord(int lock_type, int lock_id, int unlock) {
    // Type and id together form the key: the same lock_id may occur under several lock types.
    WriteData("unlockRecord", {"lock_type", "lock_id", "unlock"}, {lock_type, lock_id, unlock}, "",
              std::nullopt,
              "lock_type = " + std::to_string(lock_type) + " and lock_id = " + std::to_string(lock_id), true);
}

void SQLiteHelper::WriteAssetRecord(int asset_type, int asset_num) {
    WriteData("assetRecord", {"asset_type", "asset_num"}, {asset_type, asset_num}, "", std::nullopt,
              "asset_type = " + std::to_string(asset_type), true);
}

int SQLiteHelper::AddStars(int pChange, int pBalanceWithoutRow) {
    return AddToCount("assetRecord", "asset_num", {"asset_type"}, {0}, "asset_type = 0", pChange,
                      pBalanceWithoutRow, kSaneCountMax);
}

int SQLiteHelper::AddGamePlayTimes(int game_level_id, int pChange) {
    return AddToCount("gameTimesRecord", "game_play_times", {"game_level_id"}, {game_level_id},
                      "game_level_id = " + std::to_string(game_level_id), pChange, 0, kSaneCountMax);
}

void SQLiteHelper::WriteScoreRecord(int game_level_id, const std::string& record_time, int score) {
    // record_time is not part of the condition, which matches on the level alone.
    WriteData("scoreRecord", {"game_level_id", "record_time", "score"}, {game_level_id, record_time, score},
              "", std::nullopt, "game_level_id = " + std::to_string(game_level_id), true);
}

void SQLiteHelper::WriteLevelSuccessFlow(int game_level_id, int seq_id, const std::string& flow_steps) {
    WriteData("levelSuccessFlow", {"game_level_id", "seq_id", "flow_steps"},
              {game_level_id, seq_id, flow_steps}, "", std::nullopt,
              "game_level_id = " + std::to_string(game_level_id) + " and seq_id = " + std::to_string(seq_id),
              true);
}

} // namespace game
