#pragma once
// The game's database: its eight tables, the stored version, and one writer per kind of record.

#include "game/db/SQLiteBase.h"

#include <cstdint>
#include <span>
#include <string>

namespace game {

class SQLiteHelper : public SQLiteBase {
public:
    // Opens the database and, at the first opening of the run, creates the tables.
    explicit SQLiteHelper(SaveFolder& pSave);

    void CreateDefaultTables() override;
    // Stores `pAppVersion` when the database holds no version yet (`pCurrentVersion` 0); returns
    // the version the database holds now.
    int DatabaseUpgrade(int pCurrentVersion, int pAppVersion);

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
    // The star balance (asset type 0) changed by `pChange` inside this write, kept in 0 to the cap;
    // returns the balance stored now, other games' changes included. Without a stored balance the
    // change applies to `pBalanceWithoutRow` (the game's starting balance).
    int AddStars(int pChange, int pBalanceWithoutRow);
    // A start of the game (row -1) or of a level counted inside this write; returns the stored count.
    int AddGamePlayTimes(int game_level_id, int pChange);
    void WriteScoreRecord(int game_level_id, const std::string& record_time, int score);
    void WriteLevelSuccessFlow(int game_level_id, int seq_id, const std::string& flow_steps);
};

} // namespace game
