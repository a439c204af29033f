#pragma once
// What one run knows of its save: whether the file was checked and its tables made, the notices
// for the player, and the in-memory copy when the run plays on without saving. The run's session
// owns one; every connection of the run is opened with it.

#include "game/db/DatabaseFile.h"
#include "game/db/UnsavedSession.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// The one-time notices about the save: an old save was kept aside, or the game goes on without
// saving. The scene's dialog shows them.
struct DatabaseNoticeLib {
    // File name (without folder) of the save that was moved aside in this run; none if no move.
    std::optional<std::string> gKeptBrokenDatabaseName;
    // The game has stopped saving and the player has not been told yet.
    bool gUnsavedNoticePending = false;
};

class SaveFolder {
public:
    // The save checked in this run (PrepareDatabaseFile); empty before.
    std::filesystem::path preparedPath;
    // The game's tables have been made in the prepared file.
    bool tablesCreated = false;
    DatabaseNoticeLib notices;
    UnsavedSession unsaved;

    // Plays the rest of the run on an in-memory copy of `pSave` and tells the player once.
    void PlayOnWithoutSaving(UnsavedReason pReason, const std::filesystem::path& pSave);
    // Back to saving (a new data folder).
    void StopPlayingUnsaved();

    bool HasPendingNotice() const;
    // The next notice in `pLanguage` (0 English, 1 Simplified, otherwise Traditional Chinese), or
    // none; cleared once taken.
    std::optional<DatabaseNotice> TakePendingNotice(int pLanguage);
};

} // namespace game
