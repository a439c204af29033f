/*
 * Runs the game's save writers and the home scene's start sequence against a temporary data
 * folder, then compares the rows that ended up in the SQLite file. Helpers receive only a save
 * folder object, no path, so each test creates its temporary directory before opening one.
 * Replacing the session or save object stands for a new process, while the directory keeps the
 * file between such runs. Results are read back through a connection separate from the writing
 * helper, or through the sqlite3 command-line tool, so a value held only in memory cannot satisfy
 * those checks.
 */
#include "DbTestSupport.h"

#include "game/db/GameSchema.h"
#include "game/db/SQLiteHelper.h"
#include "game/db/StoredValueRules.h"
#include "game/state/StoredPreferences.h"

#include <gtest/gtest.h>

using game::Cursor;
using game::SQLiteBase;
using game::SQLiteHelper;

namespace {

// What the home scene does with the database once per run.
void HomeSceneStart(game::GameSession& session) {
    SQLiteHelper db(session.save);
    // The stored version has to be in the session before the upgrade call, which takes it as input
    // and whose result replaces it.
    game::ReadStoredVersion(session, db);
    session.progress.gCurrentVersion =
        db.DatabaseUpgrade(session.progress.gCurrentVersion, session.settings.gAppVersion);
    game::ReadStoredPreferencesAndProgress(session, db);
    // Counting comes after the read, because the read fills this field from the save; the other
    // way round, the stored number would overwrite the increment.
    session.progress.gGamePlayTimes += 1;
    // Row -1 of gameTimesRecord holds the start count, while row -2 of the same table holds the
    // save's version.
    db.WriteGamePlayTimesRecord(-1, session.progress.gGamePlayTimes);
    db.CloseDatabase();
}

// Opens a new connection for each query, so it sees committed data only. Columns are joined by a
// bar and rows by a newline.
std::string Rows(const dbtest::TempDataDir& pDir, const std::string& pSql) {
    return dbtest::RawDb(pDir.Database()).Query(pSql);
}

TEST(SQLiteHelperSchema, FirstStartCreatesTheEightTablesAndCountsTheStart) {
    game::GameSession session;
    dbtest::TempDataDir dir;
    HomeSceneStart(session);

    std::string expected;
    for (std::string_view text : game::kCreateTableStatements) {
        std::string stored(text);
        // SQLite stores a create statement with its opening normalised to CREATE TABLE and the
        // rest of the text as written. The cut goes by length, so each statement must begin with
        // exactly this prefix.
        stored.replace(0, std::string("create table if not exists").size(), "CREATE TABLE");
        expected += (expected.empty() ? "" : "\n") + stored;
    }
    // Ordering by rowid gives the order of creation, so the tables must also be created in the
    // order of the list.
    EXPECT_EQ(Rows(dir, "select sql from sqlite_master order by rowid"), expected);
    EXPECT_EQ(Rows(dir, "select game_level_id, game_play_times from gameTimesRecord order by 1"),
              "-2|3\n-1|1");
    // Counts cannot be negative, so a sum of 0 proves that each of the four tables is empty: a
    // start stores no default rows there.
    EXPECT_EQ(Rows(dir,
                   "select (select count(*) from dbPreferenceBasic) + (select count(*) from levelRecord) + "
                   "(select count(*) from assetRecord) + (select count(*) from unlockRecord)"),
              "0");
    EXPECT_EQ(session.progress.gCurrentVersion, 3);

    session = game::GameSession{}; // a new process
    HomeSceneStart(session);
    EXPECT_EQ(Rows(dir, "select game_level_id, game_play_times from gameTimesRecord order by 1"),
              "-2|3\n-1|2");
    EXPECT_EQ(session.progress.gGamePlayTimes, 2);
}

TEST(SQLiteHelperSchema, StoredVersionIsKept) {
    game::GameSession session;
    dbtest::TempDataDir dir;
    {
        // The inner block destroys the helper before the session whose save it was built on is
        // replaced.
        SQLiteHelper db(session.save);
        db.WriteGamePlayTimesRecord(-2, 2);
    }
    session = game::GameSession{}; // a new process
    HomeSceneStart(session);
    // An existing version 2 survives the start, whereas a save without that row ends up with 3.
    EXPECT_EQ(session.progress.gCurrentVersion, 2);
    EXPECT_EQ(Rows(dir, "select game_play_times from gameTimesRecord where game_level_id = -2"), "2");
}

// Counts change in the statement: what is stored now counts, whatever this instance read before, and
// the result stays in 0 to the cap whatever a hand-edited save holds.
TEST(SQLiteHelperWriters, CountsAndStarsChangeByDeltasWithinTheirRange) {
    // The stored value is brought into range before the change is applied. So -5 with +2 gives 2,
    // not -3 raised to 0, and 5000000000 with -1 gives one less than the cap, not the cap itself.
    const struct {
        // Pasted into the insert as SQL text, which is why the non-numeric case carries its own
        // quotes.
        const char* stored; // the stored asset_num, or nullptr for no row
        int change;
        int expect;
    } cases[] = {
        {nullptr, 1, 11},  // no row: the starting balance (10) plus the change
        {nullptr, -25, 0}, // never below 0
        {"7", -3, 4},
        {"-5", 2, 2},                          // a negative balance counts as 0
        {"'many'", 3, 3},                      // not a number: 0
        {"999999999", 5, game::kSaneCountMax}, // the cap holds exactly
        {"5000000000", -1, game::kSaneCountMax - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no row");
        dbtest::TempDataDir dir;
        game::SaveFolder save; // a new run
        SQLiteHelper db(save);
        if (c.stored) {
            // Inserted after the helper has opened, since the table must already exist and the
            // helper has to notice a row it did not write.
            dbtest::RawDb(dir.Database())
                .Exec(std::string("insert into assetRecord values (0, ") + c.stored + ")");
        }
        EXPECT_EQ(db.AddStars(c.change, 10), c.expect);
        EXPECT_EQ(Rows(dir, "select asset_num from assetRecord"), std::to_string(c.expect));
    }
    // Two games on one save: each adds to what the other stored.
    dbtest::TempDataDir dir;
    game::SaveFolder firstRun, secondRun;
    SQLiteHelper first(firstRun);
    SQLiteHelper second(secondRun);
    EXPECT_EQ(first.AddGamePlayTimes(-1, 1), 1);
    EXPECT_EQ(second.AddGamePlayTimes(-1, 1), 2);
    // The starting balance counts only while no row exists: 10 + 1 stores 11, and the second game
    // then gets 11 + 1 = 12, not 11 again.
    EXPECT_EQ(first.AddStars(1, 10), 11);
    EXPECT_EQ(second.AddStars(1, 10), 12);
    {
        // Leaving the block without a commit undoes the spend, so the count is 12 again rather
        // than 7. The zero change below serves as a read through the other connection.
        SQLiteBase::Transaction spend(first);
        first.AddStars(-5, 10);
        // rolled back: not committed
    }
    EXPECT_EQ(second.AddStars(0, 10), 12);
}

TEST(SQLiteHelperWriters, EachWriterKeepsOneRowPerKey) {
    game::SaveFolder save; // one run of the game
    dbtest::TempDataDir dir;
    SQLiteHelper db(save);

    db.WriteDbPreferenceBasic(0, 1, 1, 8, 1, 1, 2012, 2012);
    db.WriteDbPreferenceAll(2, 0, 3, 12, 5, 2, 2024, 2025, 7, 8, 9);
    // The expected row is made of the first eight values of the call above; its 7, 8 and 9 and
    // this whole call leave no mark in this table.
    db.WriteDbPreference(1, 2, 3);
    EXPECT_EQ(Rows(dir, "select * from dbPreferenceBasic"), "2|0|3|12|5|2|2024|2025");

    db.WriteUnlockRecord(0, 0, 1);
    db.WriteUnlockRecord(0, 0, 1);
    db.WriteUnlockRecord(0, 1, 0);
    EXPECT_EQ(Rows(dir, "select * from unlockRecord order by lock_id"), "0|0|1\n0|1|0");

    // The last argument decides whether an existing row is overwritten. With false, level 7 keeps
    // its values, but the missing row for level 8 is still created.
    db.WriteLevelRecord(7, 0, 1, 12, 2, 1, true);
    db.WriteLevelRecord(7, 0, 1, 0, 0, 0, false); // the next-level unlock never resets a record
    db.WriteLevelRecord(8, 0, 1, 0, 0, 0, false);
    EXPECT_EQ(Rows(dir, "select * from levelRecord order by 1"), "7|0|1|12|2|1\n8|0|1|0|0|0");

    db.WriteLevelScreenShotRecord(7, std::vector<std::uint8_t>{1, 2, 3});
    // The shorter picture replaces the whole blob, so no 3 remains from the first one; hex() makes
    // the bytes comparable as text.
    db.WriteLevelScreenShotRecord(7, std::vector<std::uint8_t>{4, 5});
    EXPECT_EQ(Rows(dir, "select game_level_id, hex(screen_pic) from levelScreenShotRecord"), "7|0405");

    db.WriteAssetRecord(0, 20);
    // The later value wins even when it is lower, here 10 over 20 and below 11 over 12: these
    // writers do not keep a maximum.
    db.WriteAssetRecord(0, 10);
    db.WriteScoreRecord(7, "2024/03/05 14:07:09", 12);
    db.WriteScoreRecord(7, "2024/03/06 09:00:00", 11);
    db.WriteLevelSuccessFlow(7, 1, "0,1;");
    db.WriteLevelSuccessFlow(7, 1, "1,1;0,1;");
    EXPECT_EQ(Rows(dir, "select * from assetRecord"), "0|10");
    EXPECT_EQ(Rows(dir, "select * from scoreRecord"), "7|2024/03/06 09:00:00|11");
    EXPECT_EQ(Rows(dir, "select * from levelSuccessFlow"), "7|1|1,1;0,1;");

    // Negative ids keep their sign in the condition: row -2 is not row 2.
    db.WriteGamePlayTimesRecord(2, 5);
    db.WriteGamePlayTimesRecord(-2, 3);
    db.WriteGamePlayTimesRecord(-1, 1);
    db.WriteGamePlayTimesRecord(-1, 2);
    EXPECT_EQ(Rows(dir, "select * from gameTimesRecord order by 1"), "-2|3\n-1|2\n2|5");
}

// Gives each test a save built from an SQL script, in place before any helper opens the folder.
class PlayerDeviceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path sql =
            std::filesystem::path(GRIDSLIDE_SOURCE_DIR) / "tests/db/fixtures/player_device.sql";
        // SQLite creates a missing database file but not its parent folder.
        std::filesystem::create_directories(dir.Data());
        // With the command-line tool present, the file is made by a separate SQLite program;
        // otherwise the test's own connection runs the same script.
        if (dbtest::HaveSqliteCli()) {
            dbtest::RunSqliteCli(dir.Database(), "< '" + sql.string() + "'");
        } else {
            dbtest::RawDb(dir.Database()).Exec(dbtest::ReadBytes(sql));
        }
    }
    dbtest::TempDataDir dir;
    game::GameSession session;
};

TEST_F(PlayerDeviceFixture, GameReadsAPlayersSave) {
    game::SaveFolder save; // one run of the game
    HomeSceneStart(session);
    EXPECT_EQ(session.progress.gCurrentVersion, 3);
    EXPECT_EQ(session.preferences.gIsChineseLanguage, 1);
    EXPECT_FALSE(session.preferences.gSoundEnableFlag);
    EXPECT_EQ(session.preferences.gMusicType, 2);
    EXPECT_EQ(session.preferences.gBackgroundType, 5);
    EXPECT_EQ(session.preferences.gInputButtonType, 3);
    EXPECT_EQ(session.preferences.gTopScoreEffectType, 2);
    EXPECT_EQ(session.preferences.gSnowAutostartYear, 2023);
    EXPECT_EQ(session.preferences.gChNewYearAutostartYear, 2024);
    EXPECT_EQ(session.progress.gStarNum, 43);
    EXPECT_FALSE(session.progress.gRemoveBannerAds);
    // The start itself is included: 57 was read from the save and one was added.
    EXPECT_EQ(session.progress.gGamePlayTimes, 58);

    SQLiteHelper db(save);
    // The level chooser's list of type 0, with its replay flags.
    Cursor list =
        db.SelectData("select lr.game_level_id     , lr.level_best_score     , case when lsf.flow_steps "
                      "is not null then true            else false        end can_replay  from "
                      "levelRecord lr       left join levelSuccessFlow lsf         on lr.game_level_id = "
                      "lsf.game_level_id where lr.level_type = 1   and lr.level_unlock = 1");
    std::string seen;
    while (list.Read()) {
        seen += std::to_string(list.GetInt("game_level_id")) + ":" +
                std::to_string(list.GetInt("level_best_score")) + ":" +
                (list.GetBool("can_replay") ? "r" : "-") + " ";
    }
    EXPECT_EQ(seen, "20:10:r 21:0:- ");

    // This form takes table, columns and condition separately. The alias after the expression is
    // the name GetInt looks up, and Read must first move to the row.
    Cursor passed = db.SelectData("levelRecord", {"count(*) cnt"}, "level_success_cnt > 0");
    ASSERT_TRUE(passed.Read());
    EXPECT_EQ(passed.GetInt("cnt"), 21);
    // The condition text also carries the group by. With it, no matching level would mean no row
    // at all instead of one null sum. The 10 is 10 + 0 from levels 20 and 21.
    Cursor sum = db.SelectData("levelRecord", {"sum(level_best_score) score_sum"},
                               "level_unlock = 1 and level_type = 1 group by level_type");
    ASSERT_TRUE(sum.Read());
    EXPECT_EQ(sum.GetInt("score_sum"), 10);

    std::optional<std::vector<std::uint8_t>> picture = game::ReadLevelScreenShot(db, 20);
    ASSERT_TRUE(picture.has_value());
    // Size, second byte and last byte together show that the blob came back at full length, with P
    // where a PNG signature has it.
    EXPECT_EQ(picture->size(), 70u);
    EXPECT_EQ((*picture)[1], 'P');
    EXPECT_EQ(picture->back(), 20);
    EXPECT_FALSE(game::ReadLevelScreenShot(db, 5).has_value());
}

TEST_F(PlayerDeviceFixture, WhatTheGameWritesStaysAPlainSaveForOtherReaders) {
    game::SaveFolder save; // one run of the game
    HomeSceneStart(session);
    {
        // The block closes the helper before the command-line tool opens the file.
        SQLiteHelper db(save); // a passed game of level 21
        db.WriteScoreRecord(21, "2024/04/01 10:00:00", 9);
        db.WriteLevelRecord(21, 1, 1, 9, 1, 1, true);
        db.WriteLevelRecord(22, 1, 1, 0, 0, 0, false);
        db.WriteLevelSuccessFlow(21, 1, "0,1;");
        db.WriteLevelScreenShotRecord(21, std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'});
        db.WriteAssetRecord(0, 48);
    }
    // Skipping ends the test here, so without the tool the writes above still run but their
    // results are not compared.
    if (!dbtest::HaveSqliteCli()) GTEST_SKIP() << "the sqlite3 command-line tool is not installed";
    // The SQL is wrapped in double quotes for the shell, so statements passed in may use only
    // single quotes.
    const auto cli = [&](const std::string& pSql) {
        return dbtest::RunSqliteCli(dir.Database(), "\"" + pSql + "\"");
    };
    EXPECT_EQ(cli("PRAGMA integrity_check"), "ok");
    // Automatic indexes would be listed here too, so the tables carry no unique constraint that
    // needs one; keeping one row per key is up to the writers.
    EXPECT_EQ(cli("select count(*) from sqlite_master where type <> 'table'"), "0");
    EXPECT_EQ(cli("select * from levelRecord where game_level_id >= 21"), "21|1|1|9|1|1\n22|1|1|0|0|0");
    EXPECT_EQ(cli("select hex(screen_pic) from levelScreenShotRecord where game_level_id = 21"), "89504E47");
    EXPECT_EQ(cli("select asset_num from assetRecord"), "48");
    EXPECT_EQ(cli("select game_play_times from gameTimesRecord where game_level_id = -1"), "58");
    // WAL mode is recorded in the database file and would show up here for any later reader;
    // delete is SQLite's default, with no lasting side files.
    EXPECT_EQ(cli("PRAGMA journal_mode"), "delete");
}

} // namespace
