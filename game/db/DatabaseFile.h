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

// Run once per start (SQLiteBase does it at the first opening for a data folder): makes sure the
// database file exists and is sound. A damaged file, with its journal, is renamed to
// "database.sqlite.broken-YYYYMMDD-HHMMSS", the game starts from the packaged file, and
// DatabaseNoticeLib holds the notice for the player. A file left in write-ahead-log mode is
// switched back to a rollback journal so that the save is one plain file.
void PrepareDatabaseFile();
// PrepareDatabaseFile() unless it has already run for the current data folder.
void PrepareDatabaseFileOnce();
// Whether the game's tables have been made in the file prepared last (cleared by each preparation).
bool TablesCreatedForPreparedFile();
void MarkTablesCreatedForPreparedFile();
// A new run (tests, the monkey's starts): the tables are made again at its first opening.
void ForgetTablesCreated();

struct DatabaseNotice {
    std::string title;
    std::string message;
};

// The one-time notices about the save: an old save was kept aside, or the game goes on without
// saving (UnsavedSession). The scene's dialog shows them.
class DatabaseNoticeLib {
public:
    // File name (without folder) of the save that was moved aside in this run; none if no move.
    static std::optional<std::string> gKeptBrokenDatabaseName;
    // The game has stopped saving and the player has not been told yet.
    static bool gUnsavedNoticePending;

    static bool HasPendingNotice();
    // The next notice in `pLanguage` (0 English, 1 Simplified, otherwise Traditional Chinese), or
    // none; cleared once taken.
    static std::optional<DatabaseNotice> TakePendingNotice(int pLanguage);
};

} // namespace game
