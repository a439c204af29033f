/*
 * Sets up scratch save folders for the database tests and reads or changes the files in them
 * through SQLite directly. TempDataDir must be constructed before the code under test opens its
 * save, because its constructor is what points platform::DataDirectory at the scratch paths. A
 * test can then open the same file with RawDb or RunSqliteCli and compare what is stored with what
 * the game's classes report. SQL and tool failures are thrown as std::runtime_error, so they end a
 * test instead of passing as an empty result.
 */
#pragma once
// A throwaway data folder with its own packaged database, and small helpers that look at a
// database file from outside the game's classes.

#include "game/db/DatabaseFile.h"
#include "game/db/UnsavedSession.h"
#include "game/state/GameSession.h"
#include "platform/device/DataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace dbtest {

// mkdtemp overwrites the six X's in place, which is why the pattern is a writable string and is
// itself the result.
inline std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridslide-db-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// Replaces the whole file. The parent folder must exist already, since a stream creates none.
inline void WriteBytes(const std::filesystem::path& pPath, const std::string& pBytes) {
    std::ofstream out(pPath, std::ios::binary | std::ios::trunc);
    out << pBytes;
}

inline std::string ReadBytes(const std::filesystem::path& pPath) {
    std::ifstream in(pPath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// root/data is the data folder, root/packaged.sqlite the packaged file (empty unless given).
class TempDataDir {
public:
    // Both paths derive from root_, so it is set first. The data folder itself is not created
    // here: a test that places a file in it before the game starts has to create it.
    explicit TempDataDir(const std::string& pPackagedBytes = "") : root_(MakeTempFolder()) {
        WriteBytes(Packaged(), pPackagedBytes);
        platform::DataDirectory::Use(Data(), Packaged());
    }
    ~TempDataDir() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Data() const { return root_ / "data"; }
    std::filesystem::path Packaged() const { return root_ / "packaged.sqlite"; }
    std::filesystem::path Database() const { return Data() / "database.sqlite"; }

private:
    std::filesystem::path root_;
};

// A plain connection, as another program would open the file.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& pPath,
                   int pFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        if (sqlite3_open_v2(pPath.c_str(), &db_, pFlags, nullptr) != SQLITE_OK) {
            // The message belongs to the handle, so it is copied before the close. The close is
            // needed here because the destructor does not run when a constructor throws.
            std::string message = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw std::runtime_error("open " + pPath.string() + ": " + message);
        }
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& pSql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, pSql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error != nullptr ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message + " in: " + pSql);
        }
    }
    // Every row of the result, its columns joined by "|", rows by "\n" (like the sqlite3 CLI).
    std::string Query(const std::string& pSql) {
        sqlite3_stmt* statement = nullptr;
        // Only the first statement of the text is compiled; scripts of several belong in Exec.
        if (sqlite3_prepare_v2(db_, pSql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in: " + pSql);
        }
        std::string result;
        int code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            if (!result.empty()) result += "\n";
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                // NULL gives a null pointer and is shown as empty text, so a row (2, NULL) reads
                // "2|".
                const unsigned char* text = sqlite3_column_text(statement, c);
                result += (c == 0 ? "" : "|") +
                          std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
            }
        }
        // Finalized before the check, so the statement is released on the error path too.
        sqlite3_finalize(statement);
        if (code != SQLITE_DONE) throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in: " + pSql);
        return result;
    }
    sqlite3* Get() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// Runs the sqlite3 command-line tool; returns its standard output.
inline std::string RunSqliteCli(const std::filesystem::path& pDatabase, const std::string& pArguments) {
    // The arguments reach the shell as they are, so the caller does any quoting. Error output is
    // folded in for the exception text.
    std::string command = "sqlite3 -batch '" + pDatabase.string() + "' " + pArguments + " 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        int status = ::pclose(pipe);
        if (status != 0) throw std::runtime_error("sqlite3 failed (" + command + "): " + output);
    }
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
}

inline bool HaveSqliteCli() {
    return std::system("sqlite3 -version > /dev/null 2>&1") == 0;
}

} // namespace dbtest
