#pragma once
// Generic access to the game's single database file: opens it, composes insert, update, delete
// and select texts from table and column names, and binds every stored value as a named parameter.

#include "game/db/SQLiteStatement.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace game {

class SaveFolder;

class SQLiteBase {
public:
    // Opens "<data directory>/database.sqlite" for the run that `pSave` belongs to, copying the
    // packaged file first when there is none. The tables are created by the constructor of the class
    // that knows them (SQLiteHelper), since a constructor cannot reach an override.
    explicit SQLiteBase(SaveFolder& pSave);
    virtual ~SQLiteBase();
    SQLiteBase(const SQLiteBase&) = delete;
    SQLiteBase& operator=(const SQLiteBase&) = delete;

    virtual void CreateDefaultTables() {}

    // Field and value lists of different length: nothing is written.
    void InsertData(const std::string& table_name, const std::vector<std::string>& fieldNames,
                    const std::vector<DbValue>& values, const std::string& blobFiledName, BlobArg blobData);
    // Fields whose value is none keep their stored content.
    void UpdateData(const std::string& table_name, const std::vector<std::string>& fieldNames,
                    const std::vector<DbValue>& values, const std::string& blobFiledName, BlobArg blobData,
                    const std::string& conditions);
    // Inserts when no row matches `conditions`; otherwise updates them if `insertOrUpdate`.
    void WriteData(const std::string& table_name, const std::vector<std::string>& fieldNames,
                   const std::vector<DbValue>& values, const std::string& blobFiledName, BlobArg blobData,
                   const std::string& conditions, bool insertOrUpdate);
    void DeleteData(const std::string& table_name, const std::string& conditions);
    // Adds `pChange` (signed) to the integer column `pColumn` of the rows matching `pConditions`,
    // in the statement itself (`x = x + ?`, kept in 0 to `pCap`), so that two games on one save both
    // count. With no matching row, one is inserted from `pKeyFields` and `pKeyValues` holding
    // `pWithoutRow` (what the game takes for a missing row) plus the change, clamped the same way.
    // Returns the value stored now (the last matching row).
    int AddToCount(const std::string& table_name, const std::string& pColumn,
                   const std::vector<std::string>& pKeyFields, const std::vector<DbValue>& pKeyValues,
                   const std::string& conditions, int pChange, int pWithoutRow, int pCap);

    Cursor SelectData(const std::string& selectSql);
    Cursor SelectData(const std::string& table_name, const std::vector<std::string>& fields,
                      const std::string& conditions);
    Cursor SelectFullData(const std::string& table_name, const std::string& conditions);

    // Closes the connection; a second call does nothing. Cursors still held stay readable.
    void CloseDatabase();
    bool IsOpen() const { return static_cast<bool>(connection); }

    // Several writes that must land together or not at all (for example the records of one game):
    // rolled back when destroyed without Commit().
    class Transaction {
    public:
        explicit Transaction(SQLiteBase& pDatabase);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        SQLiteBase& database_;
        bool open_ = true;
    };

    static std::filesystem::path DatabasePath();

    // Statement texts; an empty condition adds no " where ".
    static std::string InsertText(const std::string& pTable, const std::vector<std::string>& pFields,
                                  const std::string& pBlobField);
    static std::string UpdateText(const std::string& pTable, const std::vector<std::string>& pFields,
                                  const std::string& pBlobField, const std::string& pConditions);
    static std::string ProbeText(const std::string& pTable, const std::string& pConditions);
    static std::string DeleteText(const std::string& pTable, const std::string& pConditions);
    static std::string SelectText(const std::string& pTable, const std::vector<std::string>& pFields,
                                  const std::string& pConditions);
    static std::string SelectFullText(const std::string& pTable, const std::string& pConditions);

protected:
    // Calls CreateDefaultTables() at the first opening of the save prepared for this run.
    void CreateTablesOnFirstOpening();
    // Runs one write statement; its result is closed at once.
    void Execute(const std::string& pSql);
    // Compiles `pSql` into `command`, lets `pBind` bind its parameters, runs it and finalizes it.
    void RunCommand(const std::string& pSql, const std::function<void(Statement&)>& pBind);

private:
    sqlite3* Connection() const;

    SaveFolder& save_;
    ConnectionHandle connection;
    // A write of this instance failed because the save refuses writes: it writes nothing more, so
    // the rest of a half-done transaction never lands.
    bool writesDropped_ = false;
    // The statement being run; replaced for every statement and finalized once it has run.
    Statement command;
};

} // namespace game
