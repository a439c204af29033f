#include "game/db/DatabaseFile.h"

#include "game/db/SaveFolder.h"
#include "platform/device/Log.h"

#include "game/db/GameSchema.h"
#include "game/db/SQLiteStatement.h"
#include "game/db/UnsavedSession.h"
#include "game/texts/Texts.h"
#include "platform/device/DataDirectory.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <set>
#include <sqlite3.h>
#include <vector>

namespace game {

namespace {

constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
constexpr int kCheckBusyTimeoutMs = 3000;

// The save's name leads to something that is not a plain file: a link to a device, a dangling
// link, a loop of links, a device node. Writing there (or a journal beside it) is never right,
// and replacing the link would lose where the player keeps the save.
bool IsNotAFile(const std::filesystem::path& pPath) {
    std::error_code error;
    const std::filesystem::file_status own = std::filesystem::symlink_status(pPath, error);
    if (error || !std::filesystem::exists(own)) return false; // no save yet: the first start
    if (std::filesystem::is_symlink(own)) {
        const std::filesystem::file_status target = std::filesystem::status(pPath, error);
        return error || !std::filesystem::is_regular_file(target);
    }
    return !std::filesystem::is_regular_file(own) && !std::filesystem::is_directory(own);
}

bool IsFolder(const std::filesystem::path& pPath) {
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::symlink_status(pPath, error));
}

// A journal or write-ahead log beside the save that is not a plain file (a FIFO, a folder, a link, a
// device): SQLite would block opening a FIFO, fail on a folder, or write where the link leads. Only
// lstat looks at it, so nothing here can block.
std::optional<std::filesystem::path> StrangeCompanion(const std::filesystem::path& pPath);

std::filesystem::path WithSuffix(const std::filesystem::path& pPath, const char* pSuffix) {
    std::filesystem::path result = pPath;
    result += pSuffix;
    return result;
}

std::optional<std::filesystem::path> StrangeCompanion(const std::filesystem::path& pPath) {
    for (const char* suffix : kCompanionSuffixes) {
        std::error_code error;
        const std::filesystem::path companion = WithSuffix(pPath, suffix);
        const std::filesystem::file_status own = std::filesystem::symlink_status(companion, error);
        if (!error && std::filesystem::exists(own) && !std::filesystem::is_regular_file(own))
            return companion;
    }
    return std::nullopt;
}

// Views, triggers or virtual tables where the game keeps its tables: writes through them fail or do
// something else, so the file is not the game's to write.
std::optional<std::string> ForeignSchema(sqlite3* pConnection) {
    std::string names;
    for (const TableColumns& table : GameTableColumns())
        names += (names.empty() ? "'" : ", '") + std::string(table.table) + "'";
    Cursor foreign(
        Statement(pConnection, "select type, name from sqlite_master where type = 'trigger' or (name in (" +
                                   names + ") and (type = 'view' or sql like 'create virtual%'))"));
    if (!foreign.Read()) return std::nullopt;
    const std::string type = foreign.GetText(0);
    return (type == "table" ? std::string("virtual table") : type) + " " + foreign.GetText(1);
}

bool IsDamage(int pCode) {
    int primary = pCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::vector<std::uint8_t> ReadPackagedDatabase() {
    const std::filesystem::path& packaged = platform::DataDirectory::PackagedDatabase();
    if (packaged.empty()) return {};
    std::ifstream in(packaged, std::ios::binary);
    if (!in) {
        throw DatabaseError(SQLITE_CANTOPEN, "The game's packaged database " + packaged.string() +
                                                 " cannot be read; the installation is incomplete.");
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw DatabaseError(SQLITE_IOERR,
                            "The game's packaged database " + packaged.string() + " cannot be read.");
    }
    return bytes;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

class CheckConnection {
public:
    explicit CheckConnection(const std::filesystem::path& pPath) {
        sqlite3* raw = nullptr;
        code_ = sqlite3_open_v2(pPath.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        handle_.reset(raw);
        if (handle_) {
            sqlite3_extended_result_codes(handle_.get(), 1);
            // Another game may be writing the same save right now: wait for it like every connection.
            sqlite3_busy_timeout(handle_.get(), kCheckBusyTimeoutMs);
        }
    }
    // The file opened, but only for reading (its permissions or its file system refuse writes).
    bool ReadOnly() const { return handle_ && sqlite3_db_readonly(handle_.get(), "main") == 1; }
    int OpenCode() const { return code_; }
    sqlite3* Get() const { return handle_.get(); }

private:
    ConnectionHandle handle_;
    int code_;
};

std::optional<std::string> MissingColumn(sqlite3* pConnection) {
    for (const TableColumns& table : GameTableColumns()) {
        Cursor info(Statement(pConnection, "PRAGMA table_info(" + std::string(table.table) + ")"));
        std::set<std::string> present;
        while (info.Read()) present.insert(info.GetText("name"));
        if (present.empty()) continue; // created on demand
        for (std::string_view column : table.columns) {
            if (present.count(std::string(column)) == 0) {
                return "table " + std::string(table.table) + " has no column " + std::string(column);
            }
        }
    }
    return std::nullopt;
}

} // namespace

void EnsureDatabaseFile(const std::filesystem::path& pPath) {
    std::error_code error;
    if (std::filesystem::exists(pPath, error)) return;
    // Leftovers of a file that is gone would be replayed onto the fresh copy.
    // (Looked at again just before: another start may have made the file and be writing it.)
    for (const char* suffix : kCompanionSuffixes)
        if (!std::filesystem::exists(pPath, error)) std::filesystem::remove(WithSuffix(pPath, suffix), error);
    // Copies cut short by a crash are useless now; one of another game starting right now is not.
    const std::string partPrefix = pPath.filename().string() + ".part-";
    for (const auto& entry : std::filesystem::directory_iterator(pPath.parent_path(), error)) {
        if (entry.path().filename().string().rfind(partPrefix, 0) == 0 &&
            platform::DataDirectory::IsStalePartFile(entry.path()))
            std::filesystem::remove(entry.path(), error);
    }
    const std::vector<std::uint8_t> bytes = ReadPackagedDatabase();
    // Another start may have made the file meanwhile: then it is the save, and it stays.
    platform::DataDirectory::CreateFileDurably(pPath, bytes);
}

DatabaseCheck CheckDatabaseFile(const std::filesystem::path& pPath) {
    CheckConnection connection(pPath);
    if (connection.OpenCode() != SQLITE_OK) {
        if (IsDamage(connection.OpenCode())) return {false, sqlite3_errstr(connection.OpenCode()), false, {}};
        throw DatabaseError(connection.OpenCode(), "Cannot open the saved game " + pPath.string() + ": " +
                                                       sqlite3_errstr(connection.OpenCode()));
    }
    try {
        // Before anything reads the game's tables: a virtual table of an unknown kind cannot be read.
        if (std::optional<std::string> foreign = ForeignSchema(connection.Get())) {
            DatabaseCheck result;
            result.foreignSchema = *foreign;
            return result;
        }
        Cursor check(Statement(connection.Get(), "PRAGMA integrity_check"));
        std::string problems;
        while (check.Read()) {
            std::string line = check.GetText(0);
            if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
        }
        if (!problems.empty()) return {false, problems, false, {}};
        if (std::optional<std::string> missing = MissingColumn(connection.Get()))
            return {false, *missing, false, {}};
        if (connection.ReadOnly()) return {true, {}, true, {}};

        Cursor mode(Statement(connection.Get(), "PRAGMA journal_mode"));
        if (mode.Read() && mode.GetText(0) == "wal") {
            mode.Close();
            Cursor toRollback(Statement(connection.Get(), "PRAGMA journal_mode = DELETE"));
            while (toRollback.Read()) {
            }
        }
    } catch (const DatabaseError& damage) {
        if (IsDamage(damage.Code())) return {false, damage.what(), false, {}};
        throw;
    }
    return {};
}

void PrepareDatabaseFile(SaveFolder& pSave) {
    const std::filesystem::path path = platform::DataDirectory::Path() / "database.sqlite";
    pSave.StopPlayingUnsaved();
    pSave.preparedPath.clear();
    pSave.tablesCreated = false;
    pSave.preparedPath = path;
    if (IsFolder(path)) {
        platform::Log("the saved game " + path.string() + " is a folder; it is left as it is.");
        pSave.PlayOnWithoutSaving(UnsavedReason::SaveIsAFolder, {});
        return;
    }
    if (IsNotAFile(path)) {
        platform::Log("the saved game " + path.string() + " leads to no plain file; it is left as it is.");
        pSave.PlayOnWithoutSaving(UnsavedReason::NotAFile, {});
        return;
    }
    if (std::optional<std::filesystem::path> companion = StrangeCompanion(path)) {
        platform::Log("the saved game's journal " + companion->string() +
                      " is not a plain file; the save is "
                      "left as it is.");
        std::error_code error;
        pSave.PlayOnWithoutSaving(UnsavedReason::JournalNotAFile,
                                  std::filesystem::is_regular_file(path, error) ? path : "");
        return;
    }
    if (!platform::DataDirectory::IsWritable()) {
        std::error_code error;
        pSave.PlayOnWithoutSaving(platform::DataDirectory::IsDiskFull() ? UnsavedReason::DiskFull
                                                                        : UnsavedReason::ReadOnly,
                                  std::filesystem::is_regular_file(path, error) ? path : "");
        return;
    }
    pSave.preparedPath.clear();
    try {
        EnsureDatabaseFile(path);
    } catch (const platform::DataDirectoryError& error) {
        // The first copy cannot be written (a full disk): play from the packaged state, unsaved.
        platform::Log(error.what());
        pSave.PlayOnWithoutSaving(UnsavedReason::WriteFailed, platform::DataDirectory::PackagedDatabase());
        pSave.preparedPath = path;
        return;
    }
    DatabaseCheck check = CheckDatabaseFile(path);
    if (!check.foreignSchema.empty()) {
        platform::Log("the saved game " + path.string() + " holds a " + check.foreignSchema +
                      " where the game keeps its tables; it is left as it is.");
        pSave.PlayOnWithoutSaving(UnsavedReason::ForeignSchema, path);
        pSave.preparedPath = path;
        return;
    }
    if (check.usable && check.readOnly) {
        pSave.PlayOnWithoutSaving(UnsavedReason::ReadOnly, path);
        pSave.preparedPath = path;
        return;
    }
    if (!check.usable) {
        platform::Log("the saved game " + path.string() + " is damaged (" + check.problem +
                      "); it is kept aside.");
        const std::string suffix = ".broken-" + Timestamp();
        const std::filesystem::path kept = platform::DataDirectory::MoveAside(path, suffix);
        // The journal belongs to the old file: left in place it would be replayed onto the new one.
        for (const char* companion : kCompanionSuffixes) {
            std::error_code error;
            const std::filesystem::path companionPath = WithSuffix(path, companion);
            if (std::filesystem::exists(companionPath, error)) {
                std::filesystem::path keptCompanion = kept;
                keptCompanion += companion;
                std::filesystem::rename(companionPath, keptCompanion, error);
                if (error) std::filesystem::remove(companionPath, error);
            }
        }
        pSave.notices.gKeptBrokenDatabaseName = kept.filename().string();
        EnsureDatabaseFile(path);
        DatabaseCheck fresh = CheckDatabaseFile(path);
        if (!fresh.usable) {
            throw DatabaseError(SQLITE_CORRUPT, "The game's packaged database is damaged (" + fresh.problem +
                                                    "); the installation is broken.");
        }
    }
    pSave.preparedPath = path;
}

void PrepareDatabaseFileOnce(SaveFolder& pSave) {
    if (pSave.preparedPath != platform::DataDirectory::Path() / "database.sqlite") PrepareDatabaseFile(pSave);
}

void SaveFolder::PlayOnWithoutSaving(UnsavedReason pReason, const std::filesystem::path& pSave) {
    if (unsaved.Begin(pReason, pSave)) notices.gUnsavedNoticePending = true;
}

void SaveFolder::StopPlayingUnsaved() {
    unsaved.End();
    notices.gUnsavedNoticePending = false;
}

bool SaveFolder::HasPendingNotice() const {
    return notices.gKeptBrokenDatabaseName.has_value() || notices.gUnsavedNoticePending;
}

namespace {
DatabaseNotice UnsavedNotice(UnsavedReason pReason, int pLanguage) {
    DatabaseNotice notice;
    notice.title = Text(TextId::SavedGame, pLanguage);
    const TextId cause = pReason == UnsavedReason::DiskFull          ? TextId::DiskFullProgressCannotSaved
                         : pReason == UnsavedReason::NotAFile        ? TextId::SavedGameLinkLeadsNo
                         : pReason == UnsavedReason::SaveIsAFolder   ? TextId::SavedGameIsAFolder
                         : pReason == UnsavedReason::JournalNotAFile ? TextId::SavedGameJournalNotAFile
                         : pReason == UnsavedReason::ForeignSchema   ? TextId::SavedGameForeignTables
                         : pReason == UnsavedReason::ReadOnly        ? TextId::SavedGameReadOnlyProgress
                                                                     : TextId::DiskRefusedWriteSavedGame;
    notice.message = std::string(Text(cause, pLanguage)) + Text(TextId::PlayNothingRunSavedSaved, pLanguage);
    return notice;
}
} // namespace

std::optional<DatabaseNotice> SaveFolder::TakePendingNotice(int pLanguage) {
    if (!notices.gKeptBrokenDatabaseName) {
        if (!notices.gUnsavedNoticePending || !unsaved.Reason()) return std::nullopt;
        notices.gUnsavedNoticePending = false;
        return UnsavedNotice(*unsaved.Reason(), pLanguage);
    }
    const std::string name = *notices.gKeptBrokenDatabaseName;
    notices.gKeptBrokenDatabaseName.reset();
    DatabaseNotice notice;
    notice.title = Text(TextId::SavedGame, pLanguage);
    notice.message = std::string(Text(TextId::SavedGameCouldNotRead, pLanguage)) + name;
    return notice;
}

} // namespace game
