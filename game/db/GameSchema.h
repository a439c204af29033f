#pragma once
// The format of the game database: the table texts, run exactly as they stand, and the columns
// the game reads from each table.

#include <array>
#include <string_view>
#include <vector>

namespace game {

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

struct TableColumns {
    std::string_view table;
    std::vector<std::string_view> columns;
};

// A stored table that lacks one of these columns cannot be read by the game.
inline const std::vector<TableColumns>& GameTableColumns() {
    static const std::vector<TableColumns> tables = {
        {"dbPreferenceBasic",
         {"is_chinese_language", "sound_enable", "music_type", "background_type", "input_button_type",
          "score_effect_type", "snow_autostart_year", "ch_new_year_autostart_year"}},
        {"gameTimesRecord", {"game_level_id", "game_play_times"}},
        {"levelRecord",
         {"game_level_id", "level_type", "level_unlock", "level_best_score", "level_success_cnt",
          "level_failure_cnt"}},
        {"levelScreenShotRecord", {"game_level_id", "screen_pic"}},
        {"unlockRecord", {"lock_type", "lock_id", "unlock"}},
        {"assetRecord", {"asset_type", "asset_num"}},
        {"scoreRecord", {"game_level_id", "record_time", "score"}},
        {"levelSuccessFlow", {"game_level_id", "seq_id", "flow_steps"}},
        // Made by FacePreferenceStore on the first choice of faces; read whenever a board opens.
        {"facePreference", {"symbol_faces"}},
    };
    return tables;
}

} // namespace game
