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
};

class UnsavedSession {
public:
    static bool Active();
    static std::optional<UnsavedReason> Reason();
    // Switches the run to an in-memory copy of `pSave` (empty when `pSave` is empty or unreadable)
    // and leaves a notice for the player. A second call keeps the first copy and reason.
    static void Begin(UnsavedReason pReason, const std::filesystem::path& pSave);
    // A new connection to the in-memory copy; throws DatabaseError when none is active.
    static ConnectionHandle Open();
    // Back to saving (tests; a new data folder).
    static void End();
};

// Whether a failed write means the save cannot be written now, and which reason it is.
std::optional<UnsavedReason> UnwritableReason(const DatabaseError& pError);

} // namespace game
