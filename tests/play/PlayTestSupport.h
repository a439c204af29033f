#pragma once
// Reading back what a game wrote, on a connection of the test's own.

#include "game/db/SQLiteHelper.h"
#include "game/state/GameSession.h"

#include <optional>
#include <string>

namespace testing_support {

struct LevelRow {
    int type = 0, unlock = 0, best = 0, success = 0, failure = 0;
};

inline std::optional<LevelRow> ReadLevelRow(int pLevelId) {
    game::SQLiteHelper db;
    game::Cursor c = db.SelectFullData("levelRecord", "game_level_id = " + std::to_string(pLevelId));
    std::optional<LevelRow> row;
    while (c.Read())
        row = LevelRow{c.GetInt("level_type"), c.GetInt("level_unlock"), c.GetInt("level_best_score"),
                       c.GetInt("level_success_cnt"), c.GetInt("level_failure_cnt")};
    return row;
}

// The single text or number a select yields ("" when no row).
inline std::string ReadOne(const std::string& pTable, const std::string& pColumn,
                           const std::string& pCondition) {
    game::SQLiteHelper db;
    game::Cursor c = db.SelectData(pTable, {pColumn}, pCondition);
    std::string value;
    while (c.Read()) value = c.GetText(0);
    return value;
}

// The player's star balance, stored (the game counts on from the stored balance) and in the session.
inline void StoreStars(game::GameSession& session, int pStars) {
    game::SQLiteHelper db;
    db.WriteAssetRecord(0, pStars);
    session.progress.gStarNum = pStars;
}

inline int CountRows(const std::string& pTable, const std::string& pCondition) {
    game::SQLiteHelper db;
    game::Cursor c = db.SelectData(pTable, {"count(*)"}, pCondition);
    return c.Read() ? c.GetInt(0) : 0;
}

} // namespace testing_support
