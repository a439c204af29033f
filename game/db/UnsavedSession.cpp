#include "game/db/UnsavedSession.h"

#include "game/db/DatabaseFile.h"
#include "game/db/GameSchema.h"
#include "platform/device/Log.h"

#include <sqlite3.h>

namespace game {

namespace {

// A name of SQLite's memory file system that every connection of this process shares.
constexpr const char* kMemoryUri = "file:/gridslide-unsaved?vfs=memdb";

struct State {
    ConnectionHandle keeper; // holds the memory database while the session lasts
    std::optional<UnsavedReason> reason;
};

State& Session() {
    static State state;
    return state;
}

ConnectionHandle OpenMemory() {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(kMemoryUri, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                               nullptr);
    ConnectionHandle handle(raw);
    if (code != SQLITE_OK)
        throw DatabaseError(code, std::string("Cannot open the in-memory game: ") + sqlite3_errstr(code));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 3000);
    return handle;
}

// Copies what can be read of the save into `pTarget`; false when nothing could be read.
bool CopySave(const std::filesystem::path& pSave, sqlite3* pTarget) {
    if (pSave.empty()) return false;
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(pSave.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    ConnectionHandle source(raw);
    if (code != SQLITE_OK) return false;
    sqlite3_busy_timeout(raw, 3000);
    sqlite3_backup* backup = sqlite3_backup_init(pTarget, "main", raw, "main");
    if (backup == nullptr) return false;
    code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return code == SQLITE_DONE;
}

} // namespace

bool UnsavedSession::Active() {
    return Session().reason.has_value();
}

std::optional<UnsavedReason> UnsavedSession::Reason() {
    return Session().reason;
}

void UnsavedSession::Begin(UnsavedReason pReason, const std::filesystem::path& pSave) {
    State& state = Session();
    if (state.reason) return;
    state.keeper = OpenMemory();
    if (!CopySave(pSave, state.keeper.get())) platform::Log("the game starts from an empty in-memory save");
    // Tables the copy lacks (an empty save) are created here: readers expect them.
    for (std::string_view text : kCreateTableStatements) {
        char* error = nullptr;
        sqlite3_exec(state.keeper.get(), std::string(text).c_str(), nullptr, nullptr, &error);
        sqlite3_free(error);
    }
    state.reason = pReason;
    DatabaseNoticeLib::gUnsavedNoticePending = true;
    platform::Log(std::string("the game goes on without saving: ") +
                  (pReason == UnsavedReason::ReadOnly   ? "the saved game is read-only"
                   : pReason == UnsavedReason::DiskFull ? "the disk is full"
                   : pReason == UnsavedReason::NotAFile ? "the saved game is not a file"
                                                        : "the disk refused a write"));
}

ConnectionHandle UnsavedSession::Open() {
    if (!Active()) throw DatabaseError(SQLITE_MISUSE, "No in-memory game is open.");
    return OpenMemory();
}

void UnsavedSession::End() {
    Session() = State{};
    DatabaseNoticeLib::gUnsavedNoticePending = false;
}

std::optional<UnsavedReason> UnwritableReason(const DatabaseError& pError) {
    switch (pError.Code() & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: // the journal cannot be created beside the file
        return UnsavedReason::ReadOnly;
    case SQLITE_FULL:
        return UnsavedReason::DiskFull;
    case SQLITE_IOERR:
        return UnsavedReason::WriteFailed;
    default:
        return std::nullopt;
    }
}

} // namespace game
