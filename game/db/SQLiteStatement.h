#pragma once
// RAII owners of a SQLite connection and of its compiled statements, and the result cursor that
// readers use. Every failure of the database becomes a DatabaseError.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace game {

// A statement the database rejected, or a file it could not read or write. `Code()` is SQLite's
// primary result code; `IsStorageFault()` tells a damaged, full or unwritable file from a
// programming error such as a bad column name.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int pCode, const std::string& pMessage);
    int Code() const { return code_; }
    bool IsStorageFault() const;

private:
    int code_;
};

// A value for a named parameter: none (bound as NULL), an integer or a text.
using DbValue = std::variant<std::monostate, int, std::string>;
inline constexpr std::monostate DbNull{};

// A byte block for the blob column; std::nullopt means no blob takes part.
using BlobArg = std::optional<std::span<const std::uint8_t>>;

struct ConnectionCloser {
    void operator()(sqlite3* pConnection) const;
};
using ConnectionHandle = std::unique_ptr<sqlite3, ConnectionCloser>;

// One compiled statement. Finalized when destroyed, whatever happened before.
class Statement {
public:
    Statement() = default;
    // Compiles exactly one statement; text after it (a second statement) is refused.
    Statement(sqlite3* pConnection, std::string_view pSql);
    Statement(Statement&&) noexcept = default;
    Statement& operator=(Statement&&) noexcept = default;

    explicit operator bool() const { return static_cast<bool>(handle_); }
    sqlite3_stmt* Get() const { return handle_.get(); }

    // Binds the parameter `pName` (with its "@") if the text names it; returns whether it does.
    bool Bind(std::string_view pName, const DbValue& pValue);
    bool BindBlob(std::string_view pName, std::span<const std::uint8_t> pBytes);
    // Advances; true while a row is available.
    bool Step();
    // Runs to the end, ignoring rows.
    void Execute();
    // Releases the read lock a half-read result holds.
    void Reset();
    void Finalize() { handle_.reset(); }

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* pStatement) const;
    };
    [[noreturn]] void Fail(int pCode) const;
    int ParameterIndex(std::string_view pName) const;

    std::unique_ptr<sqlite3_stmt, Finalizer> handle_;
};

// The result of a select: advances one row at a time and reads columns by position or name.
class Cursor {
public:
    Cursor() = default;
    explicit Cursor(Statement pStatement);
    Cursor(Cursor&&) noexcept = default;
    Cursor& operator=(Cursor&&) noexcept = default;

    // Moves to the next row; false when no row is left (and after Close).
    bool Read();
    int FieldCount() const;
    // Position of a result column by its name (case-insensitive, as SQL names are); -1 if absent.
    int GetOrdinal(std::string_view pName) const;

    bool IsNull(int pColumn) const;
    // An integer column, clamped to the range of int; NULL and non-numbers read as 0.
    int GetInt(int pColumn) const;
    std::string GetText(int pColumn) const;
    // Nonzero integer: true.
    bool GetBool(int pColumn) const;
    // The bytes of a blob (or of a text); none for NULL.
    std::optional<std::vector<std::uint8_t>> GetBlob(int pColumn) const;

    // The same by column name; a name the result does not have throws DatabaseError.
    bool IsNull(std::string_view pName) const { return IsNull(Column(pName)); }
    int GetInt(std::string_view pName) const { return GetInt(Column(pName)); }
    std::string GetText(std::string_view pName) const { return GetText(Column(pName)); }
    bool GetBool(std::string_view pName) const { return GetBool(Column(pName)); }
    std::optional<std::vector<std::uint8_t>> GetBlob(std::string_view pName) const {
        return GetBlob(Column(pName));
    }

    void Close();
    bool IsClosed() const { return !statement_; }

private:
    int Column(std::string_view pName) const;
    void RequireRow(int pColumn) const;

    Statement statement_;
    bool onRow_ = false;
};

} // namespace game
