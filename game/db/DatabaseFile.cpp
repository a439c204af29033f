#include "game/db/DatabaseFile.h"
#include "platform/device/Log.h"

#include "game/db/GameSchema.h"
#include "game/db/SQLiteStatement.h"
#include "game/state/CommonLib.h"
#include "platform/device/DataDirectory.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <set>
#include <sqlite3.h>
#include <vector>

namespace game {

std::optional<std::string> DatabaseNoticeLib::gKeptBrokenDatabaseName;

namespace {

constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& pPath, const char* pSuffix) {
    std::filesystem::path result = pPath;
    result += pSuffix;
    return result;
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
        if (handle_) sqlite3_extended_result_codes(handle_.get(), 1);
    }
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

std::filesystem::path& PreparedPath() {
    static std::filesystem::path path;
    return path;
}

} // namespace

void EnsureDatabaseFile(const std::filesystem::path& pPath) {
    std::error_code error;
    if (std::filesystem::exists(pPath, error)) return;
    // Leftovers of a file that is gone would be replayed onto the fresh copy.
    for (const char* suffix : kCompanionSuffixes) std::filesystem::remove(WithSuffix(pPath, suffix), error);
    // Copies cut short by a crash are useless now.
    const std::string partPrefix = pPath.filename().string() + ".part-";
    for (const auto& entry : std::filesystem::directory_iterator(pPath.parent_path(), error)) {
        if (entry.path().filename().string().rfind(partPrefix, 0) == 0)
            std::filesystem::remove(entry.path(), error);
    }
    const std::vector<std::uint8_t> bytes = ReadPackagedDatabase();
    platform::DataDirectory::WriteFileDurably(pPath, bytes);
}

DatabaseCheck CheckDatabaseFile(const std::filesystem::path& pPath) {
    CheckConnection connection(pPath);
    if (connection.OpenCode() != SQLITE_OK) {
        if (IsDamage(connection.OpenCode())) return {false, sqlite3_errstr(connection.OpenCode())};
        throw DatabaseError(connection.OpenCode(), "Cannot open the saved game " + pPath.string() + ": " +
                                                       sqlite3_errstr(connection.OpenCode()));
    }
    try {
        Cursor check(Statement(connection.Get(), "PRAGMA integrity_check"));
        std::string problems;
        while (check.Read()) {
            std::string line = check.GetText(0);
            if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
        }
        if (!problems.empty()) return {false, problems};
        if (std::optional<std::string> missing = MissingColumn(connection.Get())) return {false, *missing};

        Cursor mode(Statement(connection.Get(), "PRAGMA journal_mode"));
        if (mode.Read() && mode.GetText(0) == "wal") {
            mode.Close();
            Cursor toRollback(Statement(connection.Get(), "PRAGMA journal_mode = DELETE"));
            while (toRollback.Read()) {
            }
        }
    } catch (const DatabaseError& damage) {
        if (IsDamage(damage.Code())) return {false, damage.what()};
        throw;
    }
    return {};
}

void PrepareDatabaseFile() {
    const std::filesystem::path path = platform::DataDirectory::Path() / "database.sqlite";
    EnsureDatabaseFile(path);
    DatabaseCheck check = CheckDatabaseFile(path);
    if (!check.usable) {
        platform::Log("the saved game " + path.string() + " is damaged (" + check.problem + "); it is kept aside.");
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
        DatabaseNoticeLib::gKeptBrokenDatabaseName = kept.filename().string();
        EnsureDatabaseFile(path);
        DatabaseCheck fresh = CheckDatabaseFile(path);
        if (!fresh.usable) {
            throw DatabaseError(SQLITE_CORRUPT, "The game's packaged database is damaged (" + fresh.problem +
                                                    "); the installation is broken.");
        }
    }
    PreparedPath() = path;
}

void PrepareDatabaseFileOnce() {
    if (PreparedPath() != platform::DataDirectory::Path() / "database.sqlite") PrepareDatabaseFile();
}

std::optional<DatabaseNotice> DatabaseNoticeLib::TakePendingNotice() {
    if (!gKeptBrokenDatabaseName) return std::nullopt;
    const std::string name = *gKeptBrokenDatabaseName;
    gKeptBrokenDatabaseName.reset();
    DatabaseNotice notice;
    notice.title = Lang("Saved game", "存档", "存檔");
    notice.message = std::string(Lang("Your saved game could not be read, so the game has started afresh.\n\n"
                                      "The old save was kept as\n",
                                      "无法读取您的存档，游戏已重新开始。\n\n旧存档已保留为\n",
                                      "無法讀取您的存檔，遊戲已重新開始。\n\n舊存檔已保留為\n")) +
                     name;
    return notice;
}

} // namespace game
