#pragma once
// The game's database: its eight tables, the stored version, and one writer per kind of record.

#include "game/db/SQLiteBase.h"

#include <cstdint>
#include <span>
#include <string>

namespace game {

class SQLiteHelper : public SQLiteBase {
public:
    // Opens the database and, while no start has been counted in this run, creates the tables.
    SQLiteHelper();

    void CreateDefaultTables() override;
    // Stores the build's version when the database holds none yet (gCurrentVersion 0).
    void DatabaseUpgrade() override;

    void WriteGamePlayTimesRecord(int game_level_id, int game_play_times);
    void WriteDbPreferenceBasic(int is_chinese_language, int sound_enable, int music_type,
                                int background_type, int input_button_type, int score_effect_type,
                                int snow_autostart_year, int ch_new_year_autostart_year);
    // Unused columns kept for later builds.
    void WriteDbPreference(int col1, int col2, int col3);
    void WriteDbPreferenceAll(int is_chinese_language, int sound_enable, int music_type, int background_type,
                              int input_button_type, int score_effect_type, int snow_autostart_year,
                              int ch_new_year_autostart_year, int col1, int col2, int col3);
    void WriteLevelRecord(int game_level_id, int level_type, int level_unlock, int level_best_score,
                          int level_success_cnt, int level_failure_cnt, bool insertOrUpdate);
    void WriteLevelScreenShotRecord(int game_level_id, std::span<const std::uint8_t> screen_pic);
    void WriteUnlockRecord(int lock_type, int lock_id, int unlock);
    void WriteAssetRecord(int asset_type, int asset_num);
    void WriteScoreRecord(int game_level_id, const std::string& record_time, int score);
    void WriteLevelSuccessFlow(int game_level_id, int seq_id, const std::string& flow_steps);
};

} // namespace game
