/*
 * Checks how the game's database layer composes its statements, opens the save and writes to it.
 * The text test needs no database, while the open tests each prepare a scratch folder first and
 * then construct a SQLiteHelper, which creates the save file. The write tests share a fixture that
 * opens one helper per test. They write through that helper and mostly read back through a
 * separate plain connection, so a result counts only once it has reached the file.
 */
#include "DbTestSupport.h"

#include "game/db/SQLiteBase.h"
#include "game/db/SQLiteHelper.h"

#include <gtest/gtest.h>

using game::Cursor;
using game::DatabaseError;
using game::DbNull;
using game::SQLiteBase;
using game::SQLiteHelper;

namespace {

// The texts are compared character by character, spacing included: column names are joined by ","
// but the placeholders of an insert by ", ". A blob column that is named comes last in the list,
// and an empty condition drops the where clause altogether.
TEST(SQLiteBaseText, StatementTextsAreComposedAsTheGameExpects) {
    const std::vector<std::string> fields = {"game_level_id", "game_play_times"};
    struct Case {
        std::string actual;
        std::string expected;
    } cases[] = {
        {SQLiteBase::InsertText("gameTimesRecord", fields, ""),
         "insert into gameTimesRecord(game_level_id,game_play_times)values (@game_level_id, "
         "@game_play_times)"},
        {SQLiteBase::InsertText("levelScreenShotRecord", {"game_level_id"}, "screen_pic"),
         "insert into levelScreenShotRecord(game_level_id,screen_pic)values (@game_level_id, @screen_pic)"},
        {SQLiteBase::UpdateText("gameTimesRecord", fields, "", "game_level_id = -1"),
         "update gameTimesRecord set game_level_id=@game_level_id,game_play_times=@game_play_times where "
         "game_level_id = -1"},
        {SQLiteBase::UpdateText("levelScreenShotRecord", {"game_level_id"}, "screen_pic", ""),
         "update levelScreenShotRecord set game_level_id=@game_level_id,screen_pic=@screen_pic"},
        {SQLiteBase::ProbeText("assetRecord", "asset_type = 0"),
         "select 1 from assetRecord where asset_type = 0"},
        {SQLiteBase::ProbeText("dbPreferenceBasic", ""), "select 1 from dbPreferenceBasic"},
        {SQLiteBase::DeleteText("scoreRecord", "game_level_id = 3"),
         "delete from scoreRecord where game_level_id = 3"},
        {SQLiteBase::SelectText("levelRecord", {"count(*) cnt"}, "level_success_cnt > 0"),
         "select count(*) cnt from levelRecord where level_success_cnt > 0"},
        {SQLiteBase::SelectText("levelRecord", {"game_level_id", "level_unlock"}, ""),
         "select game_level_id,level_unlock from levelRecord"},
        {SQLiteBase::SelectFullText("unlockRecord", "lock_type = 0 and lock_id = 0"),
         "select * from unlockRecord where lock_type = 0 and lock_id = 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Three different numbers tell the files apart: 33 comes with the packaged file, 40 is what the
// player's save holds after the write, and 99 is put into the packaged file later. Reading 33
// first proves the copy, and reading 40 at the end proves that it was not repeated.
TEST(SQLiteBaseOpen, FirstStartCopiesThePackagedFileOnceAndNeverAgain) {
    game::SaveFolder save; // one run of the game
    // A packaged database that brings a row of its own.
    dbtest::TempDataDir dir;
    {
        dbtest::RawDb packaged(dir.Packaged());
        packaged.Exec("create table assetRecord (  asset_type  int, asset_num   int);"
                      "insert into assetRecord values (0, 33)");
    }
    // Without this check, a save that was there beforehand could pass for the copy.
    ASSERT_FALSE(std::filesystem::exists(dir.Database()));
    {
        SQLiteHelper db(save);
        Cursor rows = db.SelectFullData("assetRecord", "asset_type = 0");
        ASSERT_TRUE(rows.Read());
        EXPECT_EQ(rows.GetInt("asset_num"), 33);
        rows.Close();
        db.WriteAssetRecord(0, 40);
        db.CloseDatabase();
    }
    // A later start, with a packaged file that differs, keeps the player's file.
    dbtest::RawDb(dir.Packaged()).Exec("update assetRecord set asset_num = 99");
    game::PrepareDatabaseFile(save);
    SQLiteHelper db(save);
    Cursor rows = db.SelectFullData("assetRecord", "");
    ASSERT_TRUE(rows.Read());
    EXPECT_EQ(rows.GetInt("asset_num"), 40);
    // A second row would mean that the write of 40 had added a row beside the packaged one instead
    // of changing it.
    EXPECT_FALSE(rows.Read());
}

// SQLite takes a file of zero bytes as an empty database, so the copy opens and the helper can
// create its tables in it.
TEST(SQLiteBaseOpen, EmptyPackagedFileGivesAWorkingDatabase) {
    game::SaveFolder save; // one run of the game
    dbtest::TempDataDir dir("");
    SQLiteHelper db(save);
    EXPECT_EQ(std::filesystem::file_size(dir.Database()) > 0, true); // tables were created
    db.WriteGamePlayTimesRecord(-1, 1);
    Cursor rows = db.SelectFullData("gameTimesRecord", "");
    ASSERT_TRUE(rows.Read());
    EXPECT_EQ(rows.GetInt("game_play_times"), 1);
}

// The error has to name the packaged database, and the failed start must not leave a save file
// behind.
TEST(SQLiteBaseOpen, MissingPackagedFileIsAClearErrorNotAnEmptySave) {
    game::SaveFolder save; // one run of the game
    dbtest::TempDataDir dir;
    std::filesystem::remove(dir.Packaged());
    try {
        SQLiteHelper db(save);
        FAIL() << "opened without a packaged database";
    } catch (const DatabaseError& error) {
        EXPECT_NE(std::string(error.what()).find("packaged database"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Database()));
}

// Gives each test a fresh save with an open helper, built on an empty packaged file.
class SQLiteBaseWrite : public ::testing::Test {
protected:
    // The member order matters. The folder has to be in use before db opens the save, and since
    // members are destroyed in reverse, db closes before the folder is removed.
    dbtest::TempDataDir dir;
    game::SaveFolder save;
    SQLiteHelper db{save};

    // Opens a new connection on each call, so it sees committed data only and not what db still
    // holds in an open transaction.
    std::string Rows(const std::string& pSql) { return dbtest::RawDb(dir.Database()).Query(pSql); }
};

// The last argument, false, forbids the update. The first call finds no row and inserts 4|1|9; the
// second finds that row and leaves it, where an update would have given 4|-1|0.
TEST_F(SQLiteBaseWrite, WriteDataWithoutUpdateInsertsOnlyWhenNoRowMatches) {
    db.WriteData("levelRecord", {"game_level_id", "level_unlock", "level_best_score"}, {4, 1, 9}, "",
                 std::nullopt, "game_level_id = 4", false);
    db.WriteData("levelRecord", {"game_level_id", "level_unlock", "level_best_score"}, {4, -1, 0}, "",
                 std::nullopt, "game_level_id = 4", false);
    EXPECT_EQ(Rows("select game_level_id, level_unlock, level_best_score from levelRecord"), "4|1|9");
}

// Only asset_num is listed, so both rows get 7 while their types 0 and 1 stay as they were.
TEST_F(SQLiteBaseWrite, EmptyConditionUpdatesEveryRow) {
    db.InsertData("assetRecord", {"asset_type", "asset_num"}, {0, 1}, "", std::nullopt);
    db.InsertData("assetRecord", {"asset_type", "asset_num"}, {1, 2}, "", std::nullopt);
    db.WriteData("assetRecord", {"asset_num"}, {7}, "", std::nullopt, "", true);
    EXPECT_EQ(Rows("select asset_type, asset_num from assetRecord order by asset_type"), "0|7\n1|7");
}

// In an update DbNull means "leave this column alone": the score goes from 12 to 8 and the time
// stays.
TEST_F(SQLiteBaseWrite, MissingValueKeepsItsColumn) {
    db.WriteScoreRecord(2, "2024/03/05 14:07:09", 12);
    db.UpdateData("scoreRecord", {"game_level_id", "record_time", "score"}, {2, DbNull, 8}, "", std::nullopt,
                  "game_level_id = 2");
    EXPECT_EQ(Rows("select game_level_id, record_time, score from scoreRecord"), "2|2024/03/05 14:07:09|8");
    // An insert binds a missing value as NULL.
    db.InsertData("scoreRecord", {"game_level_id", "record_time", "score"}, {3, DbNull, 1}, "", std::nullopt);
    EXPECT_EQ(Rows("select typeof(record_time) from scoreRecord where game_level_id = 3"), "null");
}

// Two fields with one value insert no row. An update whose only value is DbNull has no column left
// to set, so the stored 5 stays. Both calls must return quietly, as an exception would fail the
// test.
TEST_F(SQLiteBaseWrite, MismatchedListsAndUpdatesWithNothingToSetWriteNothing) {
    db.InsertData("assetRecord", {"asset_type", "asset_num"}, {0}, "", std::nullopt);
    EXPECT_EQ(Rows("select count(*) from assetRecord"), "0");
    db.InsertData("assetRecord", {"asset_type", "asset_num"}, {0, 5}, "", std::nullopt);
    db.UpdateData("assetRecord", {"asset_num"}, {DbNull}, "", std::nullopt, "");
    EXPECT_EQ(Rows("select asset_num from assetRecord"), "5");
}

// The first text would end a quoted literal and drop a table if it were pasted into the statement.
// The second looks like the placeholder of another column, yet must come back as plain text beside
// the score 3.
TEST_F(SQLiteBaseWrite, StoredTextsAreBoundNeverSpliced) {
    const std::string hostile = "x'); drop table levelRecord; --";
    db.WriteLevelSuccessFlow(1, 1, hostile);
    db.WriteScoreRecord(1, "@score", 3);
    EXPECT_EQ(Rows("select flow_steps from levelSuccessFlow"), hostile);
    EXPECT_EQ(Rows("select record_time, score from scoreRecord"), "@score|3");
    EXPECT_EQ(Rows("select count(*) from sqlite_master where name = 'levelRecord'"), "1");
}

TEST_F(SQLiteBaseWrite, CountSelectGivesOneRowWithItsAlias) {
    // The success counts are id % 3, that is 0, 1, 2, 0, 1 for the ids 0 to 4, so three rows are
    // above zero.
    for (int id = 0; id < 5; ++id) db.WriteLevelRecord(id, 0, 1, id, id % 3, 0, true);
    Cursor rows = db.SelectData("levelRecord", {"count(*) cnt"}, "level_success_cnt > 0");
    ASSERT_TRUE(rows.Read());
    EXPECT_EQ(rows.GetInt("cnt"), 3);
    // Column names are looked up without regard to case.
    EXPECT_EQ(rows.GetInt("CNT"), 3);
    EXPECT_FALSE(rows.Read());
}

// Covers an unknown column, an unknown table, a second statement after the semicolon and a value
// asked for before Read. The write afterwards goes through the same db, which shows that none of
// these errors left it unusable.
TEST_F(SQLiteBaseWrite, RejectedStatementsThrowAndLeaveTheInstanceUsable) {
    EXPECT_THROW(db.SelectData("select nope from levelRecord"), DatabaseError);
    EXPECT_THROW(db.WriteData("noSuchTable", {"a"}, {1}, "", std::nullopt, "", true), DatabaseError);
    EXPECT_THROW(db.SelectData("select 1; delete from levelRecord"), DatabaseError);
    EXPECT_THROW(db.SelectFullData("levelRecord", "").GetInt("game_level_id"), DatabaseError); // no row read
    db.WriteAssetRecord(0, 12);
    EXPECT_EQ(Rows("select asset_num from assetRecord"), "12");
}

TEST_F(SQLiteBaseWrite, BlobTakesPartOnlyWithANameAndData) {
    // The zero byte in the middle would cut the picture short if its length were taken as that of
    // a text.
    const std::vector<std::uint8_t> picture = {0x89, 'P', 'N', 'G', 0, 1, 2};
    db.WriteData("levelScreenShotRecord", {"game_level_id"}, {1}, "screen_pic", picture, "game_level_id = 1",
                 true);
    // A name without data updates the row but leaves the picture stored by the first call.
    db.WriteData("levelScreenShotRecord", {"game_level_id"}, {1}, "screen_pic", std::nullopt,
                 "game_level_id = 1", true);
    // Data without a name is ignored, so row 2 is inserted with no picture and its hex reads as
    // empty.
    db.WriteData("levelScreenShotRecord", {"game_level_id"}, {2}, "", picture, "game_level_id = 2", true);
    EXPECT_EQ(Rows("select game_level_id, hex(screen_pic) from levelScreenShotRecord order by 1"),
              "1|89504E47000102\n2|");
    Cursor rows = db.SelectFullData("levelScreenShotRecord", "game_level_id = 1");
    ASSERT_TRUE(rows.Read());
    EXPECT_EQ(rows.GetBlob("screen_pic"), picture);
}

// The cursor has read nothing when the database closes, yet its row must still be available. A
// write after the close throws.
TEST_F(SQLiteBaseWrite, CloseTwiceIsHarmlessAndCursorsOutliveTheClose) {
    db.WriteAssetRecord(0, 3);
    Cursor rows = db.SelectFullData("assetRecord", "");
    db.CloseDatabase();
    db.CloseDatabase();
    EXPECT_FALSE(db.IsOpen());
    ASSERT_TRUE(rows.Read());
    EXPECT_EQ(rows.GetInt("asset_num"), 3);
    EXPECT_THROW(db.WriteAssetRecord(0, 4), DatabaseError);
}

TEST_F(SQLiteBaseWrite, TransactionWritesTogetherOrNotAtAll) {
    {
        // The inner scope matters: leaving it without a commit destroys the transaction, which
        // must undo both writes and let the next one begin.
        SQLiteBase::Transaction transaction(db);
        db.WriteAssetRecord(0, 1);
        db.WriteUnlockRecord(0, 0, 1);
    } // no commit
    // The two counts are joined as text, so "00" means no row in either table, and "11" below
    // means one in each.
    EXPECT_EQ(Rows("select count(*) from assetRecord") + Rows("select count(*) from unlockRecord"), "00");
    {
        SQLiteBase::Transaction transaction(db);
        db.WriteAssetRecord(0, 1);
        db.WriteUnlockRecord(0, 0, 1);
        transaction.Commit();
    }
    EXPECT_EQ(Rows("select count(*) from assetRecord") + Rows("select count(*) from unlockRecord"), "11");
}

TEST_F(SQLiteBaseWrite, TwoInstancesWorkOnTheSameFile) {
    // Hides the fixture's member, so the second helper has a SaveFolder of its own while both use
    // the same data folder.
    game::SaveFolder save; // one run of the game
    SQLiteHelper other(save);
    db.WriteLevelScreenShotRecord(0, std::vector<std::uint8_t>{1});
    other.WriteLevelScreenShotRecord(0, std::vector<std::uint8_t>{2});
    // The second helper must find the row written by the first and replace its picture: one row
    // holding 02, not two rows.
    EXPECT_EQ(Rows("select count(*), hex(screen_pic) from levelScreenShotRecord"), "1|02");
}

} // namespace
