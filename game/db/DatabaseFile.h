#pragma once
// Keeping the database file sound before the game uses it: the first-start copy of the packaged
// file, and moving a damaged file aside instead of overwriting it.

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// Copies the packaged database to `pPath` when no file is there. An empty packaged file is fine;
// a missing or unreadable one throws platform::DataDirectoryError.
void EnsureDatabaseFile(const std::filesystem::path& pPath);

struct DatabaseCheck {
    bool usable = true;
    std::string problem;   // why it is not usable, for the log
    bool readOnly = false; // sound, but it can only be read
    // Views, triggers or virtual tables in place of the game's tables (what was found); the file
    // is left alone then.
    std::string foreignSchema;
};

// Opens the file and runs SQLite's integrity check plus a check that every game table that exists
// has the game's columns. A file that is not a database or is damaged gives usable = false;
// a file that cannot be opened or read at all throws DatabaseError (nothing is moved then).
DatabaseCheck CheckDatabaseFile(const std::filesystem::path& pPath);

class SaveFolder;

// Run once per start (SQLiteBase does it at the first opening of a run for its data folder): makes
// sure the database file exists and is sound. A damaged file, with its journal, is renamed to
// "database.sqlite.broken-YYYYMMDD-HHMMSS", the game starts from the packaged file, and the run's
// notices hold the word for the player. A file left in write-ahead-log mode is switched back to a
// rollback journal so that the save is one plain file.
void PrepareDatabaseFile(SaveFolder& pSave);
// PrepareDatabaseFile() unless it has already run in this run for the current data folder.
void PrepareDatabaseFileOnce(SaveFolder& pSave);

struct DatabaseNotice {
    std::string title;
    std::string message;
};

} // namespace game
