#pragma once
// Playing on without saving: when the save cannot be written (a read-only file, a full disk) or
// must not be touched (a link to a device, a dangling link, a loop of links), the rest of the run
// works on an in-memory copy of it. The file itself is never written again in that run.

#include "game/db/SQLiteStatement.h"

#include <filesystem>
#include <optional>

namespace game {

enum class UnsavedReason {
    ReadOnly,    // the file or its folder refuses writes
    WriteFailed, // the disk refused a write or a sync
    DiskFull,
    NotAFile, // the save's name leads to no regular file (device, dangling link, loop)
    SaveIsAFolder,
    JournalNotAFile, // its journal or write-ahead log is a FIFO, a folder, a link or a device
    ForeignSchema,   // views, triggers or virtual tables stand where the game keeps its tables
};

class UnsavedSession {
public:
    bool Active() const { return reason_.has_value(); }
    std::optional<UnsavedReason> Reason() const { return reason_; }
    // Switches the run to an in-memory copy of `pSave` (empty when `pSave` is empty or unreadable).
    // A second call keeps the first copy and reason and returns false.
    // The copy is read without its journal and without locks when the journal must not be touched.
    bool Begin(UnsavedReason pReason, const std::filesystem::path& pSave);
    // A new connection to the in-memory copy; throws DatabaseError when none is active.
    ConnectionHandle Open() const;
    // Back to saving (a new data folder).
    void End();

private:
    ConnectionHandle keeper_; // holds the memory database while the session lasts
    std::optional<UnsavedReason> reason_;
};

// A few words for the log: "the disk is full", "the saved game is a folder", ...
const char* UnsavedReasonText(UnsavedReason pReason);

// Whether a failed write means the save cannot be written now, and which reason it is.
std::optional<UnsavedReason> UnwritableReason(const DatabaseError& pError);

} // namespace game
