/*
 * Runs the game's SQL over one SQLite connection per instance, opened on the save file or obtained
 * from the save's unsaved session. Writes go through RunCommand. When the save refuses one, the
 * instance sets writesDropped_, the shared SaveFolder moves the run to unsaved play, and later
 * writes here return without an error. WriteData and AddToCount join a probe and a write into one
 * unit: a transaction of their own, or a savepoint inside one that is already open. Selects bypass
 * RunCommand, so they still work after writes are dropped, until CloseDatabase().
 */
#include "game/db/SQLiteBase.h"

#include "game/db/SaveFolder.h"

#include "game/db/DatabaseFile.h"
#include "game/db/UnsavedSession.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/Log.h"

#include <algorithm>
#include <sqlite3.h>

namespace game {

namespace {

// How long SQLite keeps retrying when another connection holds the lock before the statement fails
// as busy.
constexpr int kBusyTimeoutMs = 3000;

// The condition becomes part of the SQL text as it stands. An empty one gives no clause, so the
// statement then covers the whole table.
std::string WhereClause(const std::string& pConditions) {
    return pConditions.empty() ? std::string() : " where " + pConditions;
}

// Both the column name and the data are needed; with one missing, the blob column is left out of
// the statement.
bool HasBlob(const std::string& pBlobField, const BlobArg& pBlob) {
    return !pBlobField.empty() && pBlob.has_value();
}

} // namespace

SQLiteBase::SQLiteBase(SaveFolder& pSave) : save_(pSave) {
    // Has to come first: it may replace the file, and it settles whether the unsaved session is
    // active, which the next step asks.
    PrepareDatabaseFileOnce(save_);
    if (save_.unsaved.Active()) {
        connection = save_.unsaved.Open();
        return;
    }
    const std::filesystem::path path = DatabasePath();
    EnsureDatabaseFile(path);
    sqlite3* raw = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database.
    int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand back a handle even when opening fails, and that handle must be closed too,
    // so it is owned before the code is checked.
    connection.reset(raw);
    if (code != SQLITE_OK) {
        // The text from sqlite3_errmsg belongs to the handle, so it is copied before the reset
        // below closes it.
        std::string message = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        connection.reset();
        throw DatabaseError(code, "Cannot open the saved game " + path.string() + ": " + message);
    }
    sqlite3_extended_result_codes(Connection(), 1);
    sqlite3_busy_timeout(Connection(), kBusyTimeoutMs);
    // Each commit reaches the disk before it counts, so a crash or power loss keeps old or new.
    Execute("PRAGMA synchronous = FULL");
}

SQLiteBase::~SQLiteBase() {
    CloseDatabase();
}

std::filesystem::path SQLiteBase::DatabasePath() {
    return platform::DataDirectory::Path() / "database.sqlite";
}

sqlite3* SQLiteBase::Connection() const {
    if (!connection) throw DatabaseError(SQLITE_MISUSE, "The database has been closed.");
    return connection.get();
}

// The flag lives in the shared SaveFolder, so instances opened later skip the work. It is set
// after the call: if creating the tables throws, the next opening tries again.
void SQLiteBase::CreateTablesOnFirstOpening() {
    if (save_.tablesCreated) return;
    CreateDefaultTables();
    save_.tablesCreated = true;
}

void SQLiteBase::Execute(const std::string& pSql) {
    RunCommand(pSql, [](Statement&) {});
}

// Returning normally does not prove that the write landed: a write the save refuses is swallowed
// here once the run has switched to unsaved play. Callers that need to know look at writesDropped_
// afterwards. Errors from pBind lie outside the try block and reach the caller.
void SQLiteBase::RunCommand(const std::string& pSql, const std::function<void(Statement&)>& pBind) {
    // The statement is finalized however the command ends, so a failed write leaves no open statement.
    struct FinalizeOnExit {
        Statement& statement;
        ~FinalizeOnExit() { statement.Finalize(); }
    };
    if (writesDropped_) return;
    command = Statement(Connection(), pSql);
    FinalizeOnExit finalize{command};
    pBind(command);
    try {
        command.Execute();
    } catch (const DatabaseError& error) {
        const std::optional<UnsavedReason> reason = UnwritableReason(error);
        // Errors with no such reason, such as bad SQL, go to the caller, as does a failure once
        // the run already plays unsaved, when there is nothing further to switch to.
        if (!reason || save_.unsaved.Active()) throw;
        // The save refuses writes (read-only now, or a full disk). SQLite has rolled the file back to
        // its last commit; this instance writes nothing more, and the rest of the run plays on a copy.
        platform::Log(std::string("a write to the saved game failed: ") + error.what());
        // Some errors make SQLite roll back by itself and others leave the transaction open. This
        // ends an open one, dropping its changes and its lock before the path is handed on.
        if (sqlite3_get_autocommit(Connection()) == 0)
            sqlite3_exec(Connection(), "ROLLBACK", nullptr, nullptr, nullptr);
        // Set before the switch, so that this instance stays silent even if the switch throws.
        writesDropped_ = true;
        save_.PlayOnWithoutSaving(*reason, DatabasePath());
    }
}

// Each column doubles as its parameter name: lock_type and lock_id in unlockRecord give "insert
// into unlockRecord(lock_type,lock_id)values (@lock_type, @lock_id)". Table and column names are
// pasted in, since SQL cannot bind them.
std::string SQLiteBase::InsertText(const std::string& pTable, const std::vector<std::string>& pFields,
                                   const std::string& pBlobField) {
    std::string names;
    std::string markers;
    for (std::size_t i = 0; i < pFields.size(); ++i) {
        names += (i == 0 ? "" : ",") + pFields[i];
        markers += (i == 0 ? "@" : ", @") + pFields[i];
    }
    if (!pBlobField.empty()) {
        names += (pFields.empty() ? "" : ",") + pBlobField;
        markers += (pFields.empty() ? "@" : ", @") + pBlobField;
    }
    return "insert into " + pTable + "(" + names + ")values (" + markers + ")";
}

// Uses the same "@column" names as InsertText, so both are bound alike: asset_num with the
// condition "asset_type = 1" gives "update assetRecord set asset_num=@asset_num where asset_type =
// 1".
std::string SQLiteBase::UpdateText(const std::string& pTable, const std::vector<std::string>& pFields,
                                   const std::string& pBlobField, const std::string& pConditions) {
    std::string pairs;
    for (const std::string& field : pFields) pairs += (pairs.empty() ? "" : ",") + field + "=@" + field;
    if (!pBlobField.empty()) pairs += (pairs.empty() ? "" : ",") + pBlobField + "=@" + pBlobField;
    return "update " + pTable + " set " + pairs + WhereClause(pConditions);
}

std::string SQLiteBase::ProbeText(const std::string& pTable, const std::string& pConditions) {
    return "select 1 from " + pTable + WhereClause(pConditions);
}

std::string SQLiteBase::DeleteText(const std::string& pTable, const std::string& pConditions) {
    return "delete from " + pTable + WhereClause(pConditions);
}

std::string SQLiteBase::SelectText(const std::string& pTable, const std::vector<std::string>& pFields,
                                   const std::string& pConditions) {
    std::string columns;
    for (std::size_t i = 0; i < pFields.size(); ++i) columns += (i == 0 ? "" : ",") + pFields[i];
    return "select " + columns + " from " + pTable + WhereClause(pConditions);
}

std::string SQLiteBase::SelectFullText(const std::string& pTable, const std::string& pConditions) {
    return "select * from " + pTable + WhereClause(pConditions);
}

void SQLiteBase::InsertData(const std::string& table_name, const std::vector<std::string>& fieldNames,
                            const std::vector<DbValue>& values, const std::string& blobFiledName,
                            BlobArg blobData) {
    if (fieldNames.size() != values.size()) return;
    const bool withBlob = HasBlob(blobFiledName, blobData);
    RunCommand(InsertText(table_name, fieldNames, withBlob ? blobFiledName : std::string()),
               [&](Statement& statement) {
                   for (std::size_t i = 0; i < fieldNames.size(); ++i)
                       statement.Bind("@" + fieldNames[i], values[i]);
                   if (withBlob) statement.BindBlob("@" + blobFiledName, *blobData);
               });
}

void SQLiteBase::UpdateData(const std::string& table_name, const std::vector<std::string>& fieldNames,
                            const std::vector<DbValue>& values, const std::string& blobFiledName,
                            BlobArg blobData, const std::string& conditions) {
    if (fieldNames.size() != values.size()) return;
    std::vector<std::string> presentFields;
    // Pointers into the caller's list are enough, because RunCommand binds before this method
    // returns.
    std::vector<const DbValue*> presentValues;
    for (std::size_t i = 0; i < fieldNames.size(); ++i) {
        if (std::holds_alternative<std::monostate>(values[i])) continue;
        presentFields.push_back(fieldNames[i]);
        presentValues.push_back(&values[i]);
    }
    const bool withBlob = HasBlob(blobFiledName, blobData);
    // Nothing to set: "update T set where ..." would be rejected, and there is nothing to change.
    if (presentFields.empty() && !withBlob) return;
    RunCommand(UpdateText(table_name, presentFields, withBlob ? blobFiledName : std::string(), conditions),
               [&](Statement& statement) {
                   for (std::size_t i = 0; i < presentFields.size(); ++i)
                       statement.Bind("@" + presentFields[i], *presentValues[i]);
                   if (withBlob) statement.BindBlob("@" + blobFiledName, *blobData);
               });
}

// With empty conditions the probe asks whether the table has any row, so a one-row table such as
// facePreference gets an insert the first time and updates after that.
void SQLiteBase::WriteData(const std::string& table_name, const std::vector<std::string>& fieldNames,
                           const std::vector<DbValue>& values, const std::string& blobFiledName,
                           BlobArg blobData, const std::string& conditions, bool insertOrUpdate) {
    // Probe and write as one unit, so that two instances cannot both insert the same row. Outside a
    // transaction the unit starts as a write (a read lock upgraded later could fail at once).
    if (writesDropped_) return;
    // Autocommit is off inside a transaction, where a second BEGIN would fail; a savepoint can
    // nest.
    const bool nested = sqlite3_get_autocommit(Connection()) == 0;
    Execute(nested ? "SAVEPOINT write_data" : "BEGIN IMMEDIATE");
    // The statement that opens the unit may itself be the refused write, and then there is no unit
    // to work in.
    if (writesDropped_) return;
    try {
        bool found = false;
        {
            Cursor probe(Statement(Connection(), ProbeText(table_name, conditions)));
            while (probe.Read()) found = true;
        }
        if (!found) {
            InsertData(table_name, fieldNames, values, blobFiledName, blobData);
        } else if (insertOrUpdate) {
            UpdateData(table_name, fieldNames, values, blobFiledName, blobData, conditions);
        }
        // If the write above was refused, Execute skips this too; RunCommand has already rolled
        // back.
        Execute(nested ? "RELEASE write_data" : "COMMIT");
    } catch (...) {
        // SQLite may have ended the transaction itself, so this checks again. Calling sqlite3_exec
        // directly keeps a failed rollback from replacing the error being rethrown. ROLLBACK TO
        // leaves the savepoint in place, hence the RELEASE.
        if (connection && sqlite3_get_autocommit(connection.get()) == 0) {
            sqlite3_exec(connection.get(), nested ? "ROLLBACK TO write_data; RELEASE write_data" : "ROLLBACK",
                         nullptr, nullptr, nullptr);
        }
        throw;
    }
}

int SQLiteBase::AddToCount(const std::string& table_name, const std::string& pColumn,
                           const std::vector<std::string>& pKeyFields, const std::vector<DbValue>& pKeyValues,
                           const std::string& conditions, int pChange, int pWithoutRow, int pCap) {
    // The value for a missing row, also returned when writes are dropped before the probe. With
    // pWithoutRow 5, pChange -8 and pCap 99 it is 0. The sum is taken in long long so that it
    // cannot overflow; pCap must not be negative, as std::clamp needs ordered bounds.
    const long long clamped =
        std::clamp<long long>(std::clamp(pWithoutRow, 0, pCap) + static_cast<long long>(pChange), 0, pCap);
    if (writesDropped_) return static_cast<int>(clamped);
    const bool nested = sqlite3_get_autocommit(Connection()) == 0;
    Execute(nested ? "SAVEPOINT add_to_count" : "BEGIN IMMEDIATE");
    if (writesDropped_) return static_cast<int>(clamped);
    try {
        bool found = false;
        {
            Cursor probe(Statement(Connection(), ProbeText(table_name, conditions)));
            while (probe.Read()) found = true;
        }
        if (found) {
            // A stored value that is not a number or below 0 counts as 0, one beyond the cap as the cap.
            const std::string sum =
                "max(0, min(@cap, coalesce(cast(" + pColumn + " as integer), 0))) + @change";
            // The stored value is clamped before the change and the sum after it: 120 with cap 99
            // and change -1 becomes 98, where a single outer clamp would give 99. @cap occurs
            // twice but is one parameter, bound once.
            RunCommand("update " + table_name + " set " + pColumn + " = max(0, min(@cap, " + sum + "))" +
                           WhereClause(conditions),
                       [&](Statement& statement) {
                           statement.Bind("@change", pChange);
                           statement.Bind("@cap", pCap);
                       });
        } else {
            // The key values must satisfy `conditions`; otherwise the select below misses the new
            // row and the next call inserts another.
            std::vector<std::string> fields = pKeyFields;
            std::vector<DbValue> values = pKeyValues;
            fields.push_back(pColumn);
            values.emplace_back(static_cast<int>(clamped));
            InsertData(table_name, fields, values, "", std::nullopt);
        }
        int stored = static_cast<int>(clamped);
        {
            // Read before the commit, while the write lock still keeps other connections from
            // changing the count.
            Cursor now(Statement(Connection(), SelectText(table_name, {pColumn}, conditions)));
            while (now.Read()) stored = std::clamp(now.GetInt(0), 0, pCap);
        }
        Execute(nested ? "RELEASE add_to_count" : "COMMIT");
        return stored;
    } catch (...) {
        if (connection && sqlite3_get_autocommit(connection.get()) == 0) {
            sqlite3_exec(connection.get(),
                         nested ? "ROLLBACK TO add_to_count; RELEASE add_to_count" : "ROLLBACK", nullptr,
                         nullptr, nullptr);
        }
        throw;
    }
}

void SQLiteBase::DeleteData(const std::string& table_name, const std::string& conditions) {
    Execute(DeleteText(table_name, conditions));
}

Cursor SQLiteBase::SelectData(const std::string& selectSql) {
    return Cursor(Statement(Connection(), selectSql));
}

Cursor SQLiteBase::SelectData(const std::string& table_name, const std::vector<std::string>& fields,
                              const std::string& conditions) {
    return SelectData(SelectText(table_name, fields, conditions));
}

Cursor SQLiteBase::SelectFullData(const std::string& table_name, const std::string& conditions) {
    return SelectData(SelectFullText(table_name, conditions));
}

void SQLiteBase::CloseDatabase() {
    // The statement belongs to the connection, so it is finalized first.
    command.Finalize();
    connection.reset();
}

// Takes the write lock at once, and cannot be started inside another transaction. If writes are
// dropped, open_ becomes false and both Commit() and the destructor do nothing.
SQLiteBase::Transaction::Transaction(SQLiteBase& pDatabase) : database_(pDatabase) {
    database_.Execute("BEGIN IMMEDIATE");
    open_ = !database_.writesDropped_;
}

SQLiteBase::Transaction::~Transaction() {
    // A failed write may already have ended the transaction or the database may be closed, so both
    // are checked. Errors of the rollback are ignored because a destructor must not throw.
    if (open_ && database_.connection && sqlite3_get_autocommit(database_.connection.get()) == 0) {
        sqlite3_exec(database_.connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SQLiteBase::Transaction::Commit() {
    if (open_) database_.Execute("COMMIT");
    // Reached only if the commit did not throw; after a throw open_ stays true and the destructor
    // rolls back.
    open_ = false;
}

} // namespace game
