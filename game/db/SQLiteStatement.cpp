/*
 * Puts SQLite's C handles into owning objects and turns failures to compile, bind or step into
 * DatabaseError. A Statement is compiled, bound by parameter name, then stepped. A Cursor takes
 * over such a Statement and moves through its rows, and onRow_ remembers whether the last Read
 * found one. The column getters check that flag first, so Read must succeed before a value is
 * fetched, while FieldCount and GetOrdinal work without a row.
 */
#include "game/db/SQLiteStatement.h"

#include <algorithm>
#include <limits>
#include <sqlite3.h>
#include <strings.h>

namespace game {

DatabaseError::DatabaseError(int pCode, const std::string& pMessage)
    : std::runtime_error(pMessage), code_(pCode) {}

bool DatabaseError::IsStorageFault() const {
    // Extended codes carry the primary code in their low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff gives 10, SQLITE_IOERR. Without the mask such codes would fall to the default.
    switch (code_ & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return true;
    default:
        return false;
    }
}

void ConnectionCloser::operator()(sqlite3* pConnection) const {
    // close_v2 defers the close until cursors still held by callers are finalized.
    sqlite3_close_v2(pConnection);
}

void Statement::Finalizer::operator()(sqlite3_stmt* pStatement) const {
    sqlite3_finalize(pStatement);
}

Statement::Statement(sqlite3* pConnection, std::string_view pSql) {
    if (pConnection == nullptr) throw DatabaseError(SQLITE_MISUSE, "The database is closed.");
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    int code = sqlite3_prepare_v2(pConnection, pSql.data(), static_cast<int>(pSql.size()), &raw, &tail);
    // Owned before the checks below, so a throw from this constructor still finalizes the compiled
    // statement.
    handle_.reset(raw);
    if (code != SQLITE_OK) {
        throw DatabaseError(code, std::string(sqlite3_errmsg(pConnection)) + " in: " + std::string(pSql));
    }
    // SQLite reports success with a null statement when the text is empty or holds only a comment.
    if (!handle_) throw DatabaseError(SQLITE_MISUSE, "No statement in: " + std::string(pSql));
    const char* end = pSql.data() + pSql.size();
    // The tail starts just after the first statement. "select 1; " leaves one space and passes;
    // "select 1; select 2" leaves " select 2" and is refused, as is a trailing SQL comment.
    bool onlySpace = std::all_of(
        tail, end, [](char c) { return c == ';' || c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
    if (!onlySpace) throw DatabaseError(SQLITE_MISUSE, "More than one statement in: " + std::string(pSql));
}

void Statement::Fail(int pCode) const {
    sqlite3* connection = sqlite3_db_handle(handle_.get());
    throw DatabaseError(pCode,
                        std::string(sqlite3_errmsg(connection)) + " in: " + sqlite3_sql(handle_.get()));
}

int Statement::ParameterIndex(std::string_view pName) const {
    // The copy supplies the terminating zero that a string_view need not have. Positions start at
    // 1, so 0 means the text has no such parameter.
    return sqlite3_bind_parameter_index(handle_.get(), std::string(pName).c_str());
}

bool Statement::Bind(std::string_view pName, const DbValue& pValue) {
    int index = ParameterIndex(pName);
    if (index == 0) return false;
    int code = SQLITE_OK;
    if (const int* number = std::get_if<int>(&pValue)) {
        code = sqlite3_bind_int(handle_.get(), index, *number);
    } else if (const std::string* text = std::get_if<std::string>(&pValue)) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so pValue may be gone by the time the
        // statement is stepped.
        code = sqlite3_bind_text64(handle_.get(), index, text->data(), text->size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    } else {
        code = sqlite3_bind_null(handle_.get(), index);
    }
    if (code != SQLITE_OK) Fail(code);
    return true;
}

bool Statement::BindBlob(std::string_view pName, std::span<const std::uint8_t> pBytes) {
    int index = ParameterIndex(pName);
    if (index == 0) return false;
    // An empty block is still a block: bind_blob with no bytes would store NULL.
    int code = pBytes.empty() ? sqlite3_bind_zeroblob(handle_.get(), index, 0)
                              : sqlite3_bind_blob64(handle_.get(), index, pBytes.data(), pBytes.size(),
                                                    SQLITE_TRANSIENT);
    if (code != SQLITE_OK) Fail(code);
    return true;
}

bool Statement::Step() {
    int code = sqlite3_step(handle_.get());
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // The statement is unusable now; reset it so that it releases its locks before reporting.
    sqlite3_reset(handle_.get());
    // Fail is [[noreturn]], so this path needs no return value.
    Fail(code);
}

void Statement::Execute() {
    // A statement that yields rows is finished only at SQLITE_DONE; stopping at the first row
    // could leave its work undone.
    while (Step()) {
    }
}

void Statement::Reset() {
    if (handle_) sqlite3_reset(handle_.get());
}

Cursor::Cursor(Statement pStatement) : statement_(std::move(pStatement)) {}

bool Cursor::Read() {
    if (!statement_) return false;
    onRow_ = statement_.Step();
    // Ends the read as soon as the rows run out, without waiting for the cursor to be destroyed.
    if (!onRow_) statement_.Reset();
    return onRow_;
}

int Cursor::FieldCount() const {
    return statement_ ? sqlite3_column_count(statement_.Get()) : 0;
}

int Cursor::GetOrdinal(std::string_view pName) const {
    const std::string name(pName);
    for (int column = 0; column < FieldCount(); ++column) {
        const char* columnName = sqlite3_column_name(statement_.Get(), column);
        // With duplicate column names the leftmost one wins.
        if (columnName != nullptr && ::strcasecmp(columnName, name.c_str()) == 0) return column;
    }
    return -1;
}

int Cursor::Column(std::string_view pName) const {
    int column = GetOrdinal(pName);
    if (column < 0) throw DatabaseError(SQLITE_RANGE, "The result has no column " + std::string(pName) + ".");
    return column;
}

// SQLite leaves column reads without a row or with a bad index undefined, so both cases are turned
// into exceptions first.
void Cursor::RequireRow(int pColumn) const {
    if (!onRow_) throw DatabaseError(SQLITE_MISUSE, "No row to read: call Read() first.");
    if (pColumn < 0 || pColumn >= FieldCount()) {
        throw DatabaseError(SQLITE_RANGE, "The result has no column " + std::to_string(pColumn) + ".");
    }
}

bool Cursor::IsNull(int pColumn) const {
    RequireRow(pColumn);
    return sqlite3_column_type(statement_.Get(), pColumn) == SQLITE_NULL;
}

int Cursor::GetInt(int pColumn) const {
    RequireRow(pColumn);
    // Read as 64 bits and then clamped: 3000000000 becomes 2147483647, where a 32-bit read would
    // wrap to a negative number.
    sqlite3_int64 value = sqlite3_column_int64(statement_.Get(), pColumn);
    return static_cast<int>(
        std::clamp<sqlite3_int64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string Cursor::GetText(int pColumn) const {
    RequireRow(pColumn);
    // The text is fetched before its size because the fetch may convert the value, and the size
    // must be that of the converted form. NULL comes back as an empty string; IsNull tells the two
    // apart.
    const unsigned char* text = sqlite3_column_text(statement_.Get(), pColumn);
    if (text == nullptr) return {};
    int size = sqlite3_column_bytes(statement_.Get(), pColumn);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

bool Cursor::GetBool(int pColumn) const {
    RequireRow(pColumn);
    return sqlite3_column_int64(statement_.Get(), pColumn) != 0;
}

std::optional<std::vector<std::uint8_t>> Cursor::GetBlob(int pColumn) const {
    RequireRow(pColumn);
    // The type is checked first because SQLite returns a null pointer for a zero-length blob too.
    // NULL gives std::nullopt, an empty blob an empty vector.
    if (sqlite3_column_type(statement_.Get(), pColumn) == SQLITE_NULL) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_.Get(), pColumn));
    int size = sqlite3_column_bytes(statement_.Get(), pColumn);
    if (bytes == nullptr || size <= 0) return std::vector<std::uint8_t>{};
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

void Cursor::Close() {
    statement_.Finalize();
    onRow_ = false;
}

} // namespace game
