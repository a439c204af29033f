#include "game/db/UnsavedSession.h"

#include "game/db/DatabaseFile.h"
#include "game/db/GameSchema.h"
#include "platform/device/Log.h"

#include <sqlite3.h>

namespace game {

namespace {

// A name of SQLite's memory file system that every connection of this process shares.
constexpr const char* kMemoryUri = "file:/gridslide-unsaved?vfs=memdb";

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

// A file name as a URI that opens it as it stands: no journal is looked at or replayed, no lock is
// taken (a journal that is a FIFO would block the open for ever).
std::string ImmutableUri(const std::filesystem::path& pPath) {
    std::string uri = "file:";
    for (unsigned char c : pPath.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            constexpr char digits[] = "0123456789ABCDEF";
            uri += '%';
            uri += digits[c >> 4];
            uri += digits[c & 0xf];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

// What the game can use of a copy whose schema is not the game's: triggers go, and views or
// virtual tables under the game's table names go (the game's own tables are made afresh).
void RemoveForeignSchema(sqlite3* pCopy) {
    std::string names;
    for (const TableColumns& table : GameTableColumns())
        names += (names.empty() ? "'" : ", '") + std::string(table.table) + "'";
    const std::string foreign = "type = 'trigger' or (name in (" + names +
                                ") and (type = 'view' or (type = 'table' and sql like 'create virtual%')))";
    const std::string sql = "PRAGMA writable_schema = ON; delete from sqlite_master where " + foreign +
                            "; PRAGMA writable_schema = OFF;";
    char* error = nullptr;
    if (sqlite3_exec(pCopy, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        platform::Log(std::string("the copy keeps parts the game cannot use: ") + (error ? error : "?"));
    sqlite3_free(error);
    // The connection read the schema before the change: it must read it again.
    sqlite3_exec(pCopy, "PRAGMA schema_version", nullptr, nullptr, nullptr);
}

// A game table of the copy that lacks one of the game's columns cannot be read: it goes, and is made
// afresh (empty) with the others. The save itself is not touched.
void DropUnreadableTables(sqlite3* pCopy) {
    for (const TableColumns& table : GameTableColumns()) {
        std::string present;
        try {
            Cursor info(Statement(pCopy, "PRAGMA table_info(" + std::string(table.table) + ")"));
            while (info.Read()) present += "," + info.GetText("name") + ",";
        } catch (const DatabaseError&) {
            present.clear();
        }
        if (present.empty()) continue;
        for (std::string_view column : table.columns) {
            if (present.find("," + std::string(column) + ",") != std::string::npos) continue;
            const std::string drop = "drop table if exists " + std::string(table.table);
            sqlite3_exec(pCopy, drop.c_str(), nullptr, nullptr, nullptr);
            break;
        }
    }
}

// Copies what can be read of the save into `pTarget`; false when nothing could be read. The bytes go
// through a private memory database whose header says "rollback journal": a copy of a save in
// write-ahead-log mode would otherwise look for a log that the memory file system cannot keep.
bool CopySave(const std::filesystem::path& pSave, sqlite3* pTarget, bool pImmutable) {
    if (pSave.empty()) return false;
    sqlite3* raw = nullptr;
    int code = pImmutable ? sqlite3_open_v2(ImmutableUri(pSave).c_str(), &raw,
                                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                          : sqlite3_open_v2(pSave.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    ConnectionHandle source(raw);
    if (code != SQLITE_OK) return false;
    sqlite3_busy_timeout(raw, 3000);
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(raw, "main", &size, 0);
    if (bytes == nullptr) return false;
    if (size >= 20 && (bytes[18] == 2 || bytes[19] == 2)) bytes[18] = bytes[19] = 1;
    sqlite3* plain = nullptr;
    sqlite3_open_v2(":memory:", &plain, SQLITE_OPEN_READWRITE, nullptr);
    ConnectionHandle plainHandle(plain);
    // Freed by SQLite with the connection, or at once when it refuses the bytes.
    if (plain == nullptr ||
        sqlite3_deserialize(plain, "main", bytes, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK)
        return false;
    sqlite3_backup* backup = sqlite3_backup_init(pTarget, "main", plain, "main");
    if (backup == nullptr) return false;
    code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return code == SQLITE_DONE;
}

} // namespace

bool UnsavedSession::Begin(UnsavedReason pReason, const std::filesystem::path& pSave) {
    if (reason_) return false;
    keeper_ = OpenMemory();
    const bool immutable =
        pReason == UnsavedReason::JournalNotAFile || pReason == UnsavedReason::ForeignSchema;
    if (!CopySave(pSave, keeper_.get(), immutable))
        platform::Log("the game starts from an empty in-memory save");
    // Whatever kept the save from being written, the copy holds only what the game can use.
    RemoveForeignSchema(keeper_.get());
    DropUnreadableTables(keeper_.get());
    // Tables the copy lacks (an empty save) are created here: readers expect them.
    for (std::string_view text : kCreateTableStatements) {
        char* error = nullptr;
        sqlite3_exec(keeper_.get(), std::string(text).c_str(), nullptr, nullptr, &error);
        sqlite3_free(error);
    }
    reason_ = pReason;
    platform::Log(std::string("the game goes on without saving: ") + UnsavedReasonText(pReason));
    return true;
}

ConnectionHandle UnsavedSession::Open() const {
    if (!Active()) throw DatabaseError(SQLITE_MISUSE, "No in-memory game is open.");
    return OpenMemory();
}

void UnsavedSession::End() {
    keeper_.reset();
    reason_.reset();
}

const char* UnsavedReasonText(UnsavedReason pReason) {
    switch (pReason) {
    case UnsavedReason::ReadOnly:
        return "the saved game is read-only";
    case UnsavedReason::DiskFull:
        return "the disk is full";
    case UnsavedReason::NotAFile:
        return "the saved game is not a file";
    case UnsavedReason::SaveIsAFolder:
        return "the saved game is a folder";
    case UnsavedReason::JournalNotAFile:
        return "the saved game's journal is not a file";
    case UnsavedReason::ForeignSchema:
        return "the saved game holds tables not the game's";
    case UnsavedReason::WriteFailed:
        break;
    }
    return "the disk refused a write";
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
