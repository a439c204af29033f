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

// Read by the session's run: a run without saving reads its in-memory copy.
inline std::optional<LevelRow> ReadLevelRow(game::GameSession& session, int pLevelId) {
    game::SQLiteHelper db(session.save);
    game::Cursor c = db.SelectFullData("levelRecord", "game_level_id = " + std::to_string(pLevelId));
    std::optional<LevelRow> row;
    while (c.Read())
        row = LevelRow{c.GetInt("level_type"), c.GetInt("level_unlock"), c.GetInt("level_best_score"),
                       c.GetInt("level_success_cnt"), c.GetInt("level_failure_cnt")};
    return row;
}

// The single text or number a select yields ("" when no row).
inline std::string ReadOne(game::GameSession& session, const std::string& pTable, const std::string& pColumn,
                           const std::string& pCondition) {
    game::SQLiteHelper db(session.save);
    game::Cursor c = db.SelectData(pTable, {pColumn}, pCondition);
    std::string value;
    while (c.Read()) value = c.GetText(0);
    return value;
}

// The player's star balance, stored (the game counts on from the stored balance) and in the session.
inline void StoreStars(game::GameSession& session, int pStars) {
    game::SQLiteHelper db(session.save);
    db.WriteAssetRecord(0, pStars);
    session.progress.gStarNum = pStars;
}

inline int CountRows(game::GameSession& session, const std::string& pTable, const std::string& pCondition) {
    game::SQLiteHelper db(session.save);
    game::Cursor c = db.SelectData(pTable, {"count(*)"}, pCondition);
    return c.Read() ? c.GetInt(0) : 0;
}

} // namespace testing_support
