/*
 * Describes the layout of the stored data twice: as the SQL that creates the tables, and as lists
 * of column names that a stored file can be compared with. Nothing here runs SQL; these are
 * compile-time constants, and GameTableColumns() hands out the lists. The compiler does not
 * compare the two forms, so a column changed in one has to be changed in the other by hand.
 */
#pragma once
// The format of the game database: the table texts, run exactly as they stand, and the columns
// the game reads from each table.

#include <array>
#include <span>
#include <string_view>

namespace game {

// Because of "if not exists", running the texts again leaves stored tables alone, so a column
// added here does not reach a table that already exists. Neighbouring literals without a comma
// join into one text: a lost comma would merge two statements and leave the last of the eight
// entries empty.
inline constexpr std::array<std::string_view, 8> kCreateTableStatements = {
    "create table if not exists dbPreferenceBasic (  is_chinese_language    int, sound_enable           int, "
    "music_type             int, background_type        int, input_button_type      int, score_effect_type   "
    "   "
    "int, snow_autostart_year    int, ch_new_year_autostart_year int)",
    "create table if not exists gameTimesRecord (  game_level_id    int, game_play_times  int)",
    "create table if not exists levelRecord (  game_level_id     int, level_type        int, level_unlock    "
    "  int, "
    "level_best_score  int, level_success_cnt int, level_failure_cnt int)",
    "create table if not exists levelScreenShotRecord (  game_level_id int, screen_pic  blob)",
    "create table if not exists unlockRecord (  lock_type  int, lock_id    int, unlock     int)",
    "create table if not exists assetRecord (  asset_type  int, asset_num   int)",
    "create table if not exists scoreRecord (  game_level_id int, record_time   text, score         int)",
    "create table if not exists levelSuccessFlow (  game_level_id     int, seq_id            int, flow_steps "
    "       "
    "text)",
};

// Owns nothing: the name and the column list must outlive it, as the constants below do.
struct TableColumns {
    std::string_view table;
    std::span<const std::string_view> columns;
};

namespace schema {
inline constexpr std::string_view kPreferenceColumns[] = {
    "is_chinese_language", "sound_enable",      "music_type",          "background_type",
    "input_button_type",   "score_effect_type", "snow_autostart_year", "ch_new_year_autostart_year"};
inline constexpr std::string_view kGameTimesColumns[] = {"game_level_id", "game_play_times"};
inline constexpr std::string_view kLevelColumns[] = {"game_level_id",     "level_type",
                                                     "level_unlock",      "level_best_score",
                                                     "level_success_cnt", "level_failure_cnt"};
inline constexpr std::string_view kScreenShotColumns[] = {"game_level_id", "screen_pic"};
inline constexpr std::string_view kUnlockColumns[] = {"lock_type", "lock_id", "unlock"};
inline constexpr std::string_view kAssetColumns[] = {"asset_type", "asset_num"};
inline constexpr std::string_view kScoreColumns[] = {"game_level_id", "record_time", "score"};
inline constexpr std::string_view kSuccessFlowColumns[] = {"game_level_id", "seq_id", "flow_steps"};
// Its counterpart is the create text in FacePreferenceStore::WriteSymbolFaces, not an entry of
// kCreateTableStatements.
inline constexpr std::string_view kFacePreferenceColumns[] = {"symbol_faces"};

inline constexpr TableColumns kGameTableColumns[] = {
    {"dbPreferenceBasic", kPreferenceColumns},
    {"gameTimesRecord", kGameTimesColumns},
    {"levelRecord", kLevelColumns},
    {"levelScreenShotRecord", kScreenShotColumns},
    {"unlockRecord", kUnlockColumns},
    {"assetRecord", kAssetColumns},
    {"scoreRecord", kScoreColumns},
    {"levelSuccessFlow", kSuccessFlowColumns},
    // Made by FacePreferenceStore on the first choice of faces; read whenever a board opens.
    {"facePreference", kFacePreferenceColumns},
};
} // namespace schema

// A stored table that lacks one of these columns cannot be read by the game.
inline std::span<const TableColumns> GameTableColumns() {
    // The span points at static storage, so it stays valid for the whole run.
    return schema::kGameTableColumns;
}

} // namespace game
