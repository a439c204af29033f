/*
 * Puts damaged, strange, out-of-range and unwritable saves before the game's database code and
 * checks what the player keeps. A damaged save is moved aside and replaced by a fresh one, a save
 * that must not be written stays as it is while play goes on in a copy, and a sound save is used
 * where it lies. Creating an SQLiteHelper on a SaveFolder prepares the save, and the SaveFolder
 * remembers what happened until TakePendingNotice turns it into a message. A new session or
 * SaveFolder therefore stands for a new run of the game. RawDb and the byte helpers look at the
 * files directly, apart from the game's own view of them.
 */
#include "DbTestSupport.h"

#include "game/db/FacePreferenceStore.h"
#include "game/db/GameSchema.h"
#include "game/db/SQLiteHelper.h"
#include "game/db/StoredValueRules.h"
#include "game/db/UnsavedSession.h"
#include "game/state/StoredPreferences.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using game::DatabaseError;
using game::SQLiteHelper;

namespace {

// A save with enough rows and pictures to span many pages.
void WriteRealSave(const std::filesystem::path& pPath) {
    dbtest::RawDb db(pPath);
    db.Exec("begin");
    for (std::string_view text : game::kCreateTableStatements) db.Exec(std::string(text));
    // Later tests look for these 77 stars to tell that this save was read; a fresh save gives 10.
    db.Exec("insert into assetRecord values (0, 77)");
    for (int id = 0; id < 20; ++id) {
        db.Exec("insert into levelRecord values (" + std::to_string(id) + ", 0, 1, 5, 1, 0)");
        // A picture of 6000 bytes does not fit in a 4096-byte page and runs on into overflow
        // pages. Twenty of them add 120000 bytes, so cutting the file in half is sure to lose
        // content.
        db.Exec("insert into levelScreenShotRecord values (" + std::to_string(id) + ", randomblob(6000))");
    }
    db.Exec("commit");
}

using Damage = void (*)(const std::filesystem::path&);

// One way to spoil a save. The function gets the path and makes the file itself, so a case can
// start from a real save or from something else entirely.
struct DamageCase {
    const char* name;
    Damage damage;
};

// ANewRunHasNoNoticeOfTheLastOne uses the first entry by its index, so a new case is best added
// further down. The lambdas capture nothing, which lets them convert to the plain function pointer
// in DamageCase.
const DamageCase kDamageCases[] = {
    {"not a database",
     [](const std::filesystem::path& pPath) {
         std::string text;
         // 200 lines of 18 bytes make 3600 bytes, well over the 100-byte SQLite header, so the
         // file is refused for its content and not for being too short.
         for (int i = 0; i < 200; ++i) text += "milk, eggs, bread\n";
         dbtest::WriteBytes(pPath, text);
     }},
    {"truncated",
     [](const std::filesystem::path& pPath) {
         WriteRealSave(pPath);
         std::filesystem::resize_file(pPath, std::filesystem::file_size(pPath) / 2);
     }},
    {"header only",
     [](const std::filesystem::path& pPath) {
         WriteRealSave(pPath);
         // 100 bytes is exactly the SQLite file header: the file still names itself a database,
         // but not even its first page is whole.
         std::filesystem::resize_file(pPath, 100);
     }},
    {"damaged page",
     [](const std::filesystem::path& pPath) {
         WriteRealSave(pPath);
         int page = 0;
         {
             // The inner block closes this connection before the file is read and rewritten as
             // plain bytes.
             dbtest::RawDb db(pPath);
             page = std::stoi(db.Query("select rootpage from sqlite_master where name = 'levelRecord'"));
         }
         std::string bytes = dbtest::ReadBytes(pPath);
         // SQLite counts pages from 1, so page n ends at byte n * 4096. For page 3 the loop below
         // overwrites bytes 11988 to 12267. Row data is stored from the end of a page backwards,
         // so the page header at its start stays readable and the damage sits in the rows.
         const std::size_t pageSize = 4096;
         // Scribble over the cells at the end of the table's page, as a bad sector would.
         for (std::size_t i = page * pageSize - 300; i < page * pageSize - 20; ++i) bytes[i] = '\x5a';
         dbtest::WriteBytes(pPath, bytes);
     }},
    {"pages lost from the tree",
     [](const std::filesystem::path& pPath) {
         WriteRealSave(pPath);
         dbtest::RawDb db(pPath);
         db.Exec("create index lost on levelScreenShotRecord(screen_pic)");
         // SQLite refuses ordinary changes to sqlite_master, hence writable_schema. With its row
         // gone, the index still takes up pages that nothing refers to. The tables read normally,
         // so the fault shows in a check of the whole file and not in a plain query.
         db.Exec("PRAGMA writable_schema = ON; delete from sqlite_master where name = 'lost'");
     }},
    {"table without a needed column",
     [](const std::filesystem::path& pPath) {
         // The file is sound as far as SQLite is concerned; what is wrong is that levelRecord
         // lacks columns the game uses. An integrity check alone would let it pass.
         dbtest::RawDb db(pPath);
         db.Exec("create table levelRecord (game_level_id int, level_type int)");
     }},
    // The board's read of the faces preference failed on it, and the game opened no level at all.
    {"preference table without its column",
     [](const std::filesystem::path& pPath) {
         dbtest::RawDb db(pPath);
         db.Exec("create table facePreference (faces int); insert into facePreference values (1)");
     }},
};

TEST(DatabaseFaults, DamagedSaveIsKeptAsideAndTheGameStartsAfresh) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        dbtest::TempDataDir dir;
        game::GameSession session; // a new run
        std::filesystem::create_directories(dir.Data());
        c.damage(dir.Database());
        dbtest::WriteBytes(dir.Data() / "database.sqlite-journal", "stale journal of the damaged file");
        // Taken before the game opens the save, so the file moved aside can be compared byte for
        // byte.
        const std::string damagedBytes = dbtest::ReadBytes(dir.Database());

        // Language code 0 gives the English notice, which the search for "old save" further down
        // relies on.
        session.preferences.gIsChineseLanguage = 0;
        ASSERT_NO_THROW({
            SQLiteHelper db(session.save);
            game::ReadStoredPreferencesAndProgress(session, db);
            db.WriteAssetRecord(0, 11);
        });
        ASSERT_TRUE(session.save.notices.gKeptBrokenDatabaseName.has_value());
        const std::string keptName = *session.save.notices.gKeptBrokenDatabaseName;
        // Searching backwards from position 0 can match at the start and nowhere else, so this
        // tests the prefix.
        EXPECT_EQ(keptName.rfind("database.sqlite.broken-", 0), 0u) << keptName;
        EXPECT_EQ(dbtest::ReadBytes(dir.Data() / keptName), damagedBytes);
        // Whatever journal the old file had must not be replayed onto the fresh one.
        EXPECT_FALSE(std::filesystem::exists(dir.Data() / "database.sqlite-journal"));
        EXPECT_EQ(session.progress.gStarNum, 10);

        dbtest::RawDb fresh(dir.Database());
        EXPECT_EQ(fresh.Query("PRAGMA integrity_check"), "ok");
        // 11 was written after the damage was dealt with, so finding it shows that the helper went
        // on with the fresh file and not with the one moved aside.
        EXPECT_EQ(fresh.Query("select asset_num from assetRecord"), "11");

        std::optional<game::DatabaseNotice> notice =
            session.save.TakePendingNotice(session.preferences.gIsChineseLanguage);
        ASSERT_TRUE(notice.has_value());
        EXPECT_NE(notice->message.find(keptName), std::string::npos);
        EXPECT_NE(notice->message.find("old save"), std::string::npos);
        EXPECT_FALSE(session.save.TakePendingNotice(session.preferences.gIsChineseLanguage).has_value())
            << "told once only";
    }
}

TEST(DatabaseFaults, NoticeIsInThePlayersLanguage) {
    game::SaveFolder save; // one run of the game
    // 7 is no known language code and gets the same text as 2.
    const std::pair<int, const char*> languages[] = {
        {0, "The old save"}, {1, "旧存档"}, {2, "舊存檔"}, {7, "舊存檔"}};
    for (auto [code, phrase] : languages) {
        // A name set here is enough to make a notice pending. It has to be set again in each round
        // because taking the notice uses it up.
        save.notices.gKeptBrokenDatabaseName = "database.sqlite.broken-20240101-000000";
        std::optional<game::DatabaseNotice> notice = save.TakePendingNotice(code);
        ASSERT_TRUE(notice.has_value());
        EXPECT_NE(notice->message.find(phrase), std::string::npos) << code;
    }
}

// The notice belongs to the run that moved the save aside: the next run on the folder finds a sound
// save and has nothing to tell.
TEST(DatabaseFaults, ANewRunHasNoNoticeOfTheLastOne) {
    dbtest::TempDataDir dir;
    std::filesystem::create_directories(dir.Data());
    kDamageCases[0].damage(dir.Database());
    game::SaveFolder first;
    // Creating the helper is what checks the save and moves it aside; no read or write is needed
    // for that.
    SQLiteHelper(first).CloseDatabase();
    ASSERT_TRUE(first.HasPendingNotice());
    game::SaveFolder next;
    // The first run has left a fresh save in the folder, so this one meets a sound file.
    SQLiteHelper(next).CloseDatabase();
    EXPECT_FALSE(next.HasPendingNotice());
    EXPECT_TRUE(first.TakePendingNotice(0).has_value()) << "the first run still tells its player";
}

TEST(DatabaseFaults, SoundSaveIsNeitherMovedNorTold) {
    game::GameSession session;
    dbtest::TempDataDir dir;
    std::filesystem::create_directories(dir.Data());
    WriteRealSave(dir.Database());
    SQLiteHelper db(session.save);
    game::ReadStoredPreferencesAndProgress(session, db);
    EXPECT_EQ(session.progress.gStarNum, 77);
    EXPECT_FALSE(session.save.TakePendingNotice(session.preferences.gIsChineseLanguage).has_value());
    // Counted while db is still open: the one entry is the save itself, with no copy moved aside
    // and no journal beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Data()), {}), 1);
}

// Saves the game must not write (a folder, a journal that is no plain file, tables that are not the
// game's): left as they are, the player told why in their language, and the run plays on a copy of
// what they hold. None of them may block the start (a FIFO journal would, opened by SQLite).
TEST(DatabaseFaults, StrangeSavesAreLeftAloneAndThePlayerPlaysOn) {
    using Make = void (*)(const std::filesystem::path&);
    // The make functions change a real save that is already there, except in the folder case,
    // where the path must be free. The reason is the expected cause of playing unsaved, and the
    // notice is a part of the English message.
    const struct {
        const char* name;
        Make make;
        game::UnsavedReason reason;
        const char* notice;
        int stars; // what the run reads of the save
    } cases[] = {
        {"save is a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p); },
         game::UnsavedReason::SaveIsAFolder, "is a folder, not a file", 10},
        {"journal is a FIFO",
         [](const std::filesystem::path& p) { ::mkfifo((p.string() + "-journal").c_str(), 0600); },
         game::UnsavedReason::JournalNotAFile, "journal beside your saved game", 77},
        {"write-ahead log is a FIFO",
         [](const std::filesystem::path& p) { ::mkfifo((p.string() + "-wal").c_str(), 0600); },
         game::UnsavedReason::JournalNotAFile, "journal beside your saved game", 77},
        {"journal is a folder",
         [](const std::filesystem::path& p) { std::filesystem::create_directories(p.string() + "-journal"); },
         game::UnsavedReason::JournalNotAFile, "journal beside your saved game", 77},
        {"journal is a dangling link",
         [](const std::filesystem::path& p) {
             // The link's target does not exist, so a plain check for existence, which follows
             // links, would report no journal here.
             std::filesystem::create_symlink("/nowhere", p.string() + "-journal");
         },
         game::UnsavedReason::JournalNotAFile, "journal beside your saved game", 77},
        {"a view for a table",
         [](const std::filesystem::path& p) {
             // A view can be read like the table it replaces, but SQLite refuses to insert into
             // it. Reading alone would therefore not reveal the change.
             dbtest::RawDb(p).Exec("drop table gameTimesRecord; create view gameTimesRecord as select -1 "
                                   "as game_level_id, 5 as game_play_times");
         },
         game::UnsavedReason::ForeignSchema, "tables the game did not make", 77},
        {"a view in a save in write-ahead-log mode",
         [](const std::filesystem::path& p) {
             dbtest::RawDb raw(p);
             // The journal mode is recorded in the save itself, so the byte comparison below also
             // fails if the game takes this save out of write-ahead-log mode, as it does with a
             // save it may write.
             raw.Query("PRAGMA journal_mode = WAL");
             raw.Exec("drop table unlockRecord; create view unlockRecord as select 0 as lock_type, 0 as "
                      "lock_id, 1 as unlock");
         },
         game::UnsavedReason::ForeignSchema, "tables the game did not make", 77},
        {"a FIFO journal beside a table without its column and a trigger (the copy keeps neither)",
         [](const std::filesystem::path& p) {
             // The SQL has to run before the FIFO is made, or this connection could itself block
             // on it. Two things are wrong with this save, and the journal is the reason reported.
             // The face read and AddGamePlayTimes below would run into the odd table and the
             // trigger if the copy had kept them.
             dbtest::RawDb(p).Exec("create table facePreference (faces int); create trigger refuse before "
                                   "insert on gameTimesRecord begin select raise(abort, 'no'); end");
             ::mkfifo((p.string() + "-journal").c_str(), 0600);
         },
         game::UnsavedReason::JournalNotAFile, "journal beside your saved game", 77},
        {"a trigger that refuses writes",
         [](const std::filesystem::path& p) {
             // Adding stars to the 77 already stored would meet this trigger; it works below
             // because the run plays on a copy.
             dbtest::RawDb(p).Exec("create trigger refuse before update on assetRecord begin select "
                                   "raise(abort, 'no'); end");
         },
         game::UnsavedReason::ForeignSchema, "tables the game did not make", 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbtest::TempDataDir dir;
        game::GameSession session; // a new run
        std::filesystem::create_directories(dir.Data());
        if (c.reason != game::UnsavedReason::SaveIsAFolder) WriteRealSave(dir.Database());
        c.make(dir.Database());
        // Stays empty when the save is a folder, which skips the byte comparison later on.
        const std::string before =
            std::filesystem::is_regular_file(dir.Database()) ? dbtest::ReadBytes(dir.Database()) : "";
        {
            SQLiteHelper db(session.save); // prepares the save: must not block, must not throw
            // Checked before the first read or write, since the reason has to be known as soon as
            // the helper exists.
            EXPECT_EQ(session.save.unsaved.Reason(), c.reason);
            game::ReadStoredPreferencesAndProgress(session, db);
            EXPECT_EQ(session.progress.gStarNum, c.stars);
            // AddStars returns the new total: 78 for the saves that hold 77 stars, 11 for the
            // folder, where the run starts with 10.
            EXPECT_EQ(db.AddStars(1, session.progress.gStarNum), c.stars + 1) << "the run plays on";
            db.WriteLevelRecord(0, 0, 1, 3, 1, 0, true);
            game::FacePreferenceStore(session.save).ReadSymbolFaces();
            // This call and the two before it have no result to compare. They pass by not
            // throwing, whatever the save on disk looks like.
            db.AddGamePlayTimes(-1, 1);
        }
        session.preferences.gIsChineseLanguage = 0;
        std::optional<game::DatabaseNotice> notice =
            session.save.TakePendingNotice(session.preferences.gIsChineseLanguage);
        ASSERT_TRUE(notice.has_value());
        EXPECT_NE(notice->message.find(c.notice), std::string::npos) << notice->message;
        // The writes above went to the copy. Had one reached the save, its bytes would differ
        // here.
        if (!before.empty()) {
            EXPECT_EQ(dbtest::ReadBytes(dir.Database()), before) << "the save is untouched";
        }
        EXPECT_FALSE(session.save.notices.gKeptBrokenDatabaseName.has_value()) << "nothing moved aside";
        session.save.unsaved.End();
    }
}

TEST(DatabaseFaults, WriteAheadLogSaveBecomesOnePlainFile) {
    game::SaveFolder save; // one run of the game
    dbtest::TempDataDir dir;
    std::filesystem::create_directories(dir.Data());
    WriteRealSave(dir.Database());
    // The mode outlives this connection because SQLite stores it in the file, so the game meets a
    // save that is already in write-ahead-log mode.
    dbtest::RawDb(dir.Database()).Query("PRAGMA journal_mode = WAL");
    {
        SQLiteHelper db(save);
        db.WriteAssetRecord(0, 5);
    }
    // "delete" is SQLite's ordinary rollback journal, removed after each commit. The save is then
    // one file that can be moved or copied by itself, with no changes waiting in a second one.
    EXPECT_EQ(dbtest::RawDb(dir.Database()).Query("PRAGMA journal_mode"), "delete");
    EXPECT_FALSE(std::filesystem::exists(dir.Data() / "database.sqlite-wal"));
}

TEST(DatabaseFaults, OutOfRangeStoredValuesGiveUsableSettings) {
    game::GameSession session;
    dbtest::TempDataDir dir;
    {
        SQLiteHelper db(session.save);
        // None of these settings can be used as stored. The reads below must put a default in
        // their place: background 99 becomes 8, and the years -5 and 123456 both become 2012.
        db.WriteDbPreferenceBasic(7, 3, 9, 99, 42, -1, -5, 123456);
        db.WriteAssetRecord(0, -40);
        // Play times are stored by level id, and -1 and -2 are no levels. Negative counts under
        // them must read as 0, like the -40 stars.
        db.WriteGamePlayTimesRecord(-1, -3);
        db.WriteGamePlayTimesRecord(-2, -9);
        // An unlock value of 5 is not 1 and must not count as unlocked.
        db.WriteUnlockRecord(0, 0, 5);
    }
    SQLiteHelper db(session.save);
    game::ReadStoredVersion(session, db);
    game::ReadStoredPreferencesAndProgress(session, db);
    EXPECT_EQ(session.preferences.gIsChineseLanguage, -1); // undecided: the system language is asked again
    EXPECT_FALSE(session.preferences.gSoundEnableFlag);
    EXPECT_EQ(session.preferences.gMusicType, 1);
    // The music type has to lie inside the list of music names, so the default must be a valid
    // position too, not just a fixed number.
    EXPECT_LT(static_cast<std::size_t>(session.preferences.gMusicType),
              session.settings.gMusicTypeString.size());
    EXPECT_EQ(session.preferences.gBackgroundType, 8);
    EXPECT_EQ(session.preferences.gInputButtonType, 1);
    EXPECT_EQ(session.preferences.gTopScoreEffectType, 1);
    EXPECT_EQ(session.preferences.gSnowAutostartYear, 2012);
    EXPECT_EQ(session.preferences.gChNewYearAutostartYear, 2012);
    EXPECT_EQ(session.progress.gStarNum, 0);
    EXPECT_EQ(session.progress.gGamePlayTimes, 0);
    EXPECT_EQ(session.progress.gCurrentVersion, 0);
    EXPECT_FALSE(session.progress.gRemoveBannerAds);

    // Values of the wrong type or beyond int: text reads as 0, huge numbers are capped.
    dbtest::RawDb(dir.Database())
        .Exec("update dbPreferenceBasic set is_chinese_language = 'zh', music_type = 'loud', "
              "background_type = 13; update assetRecord set asset_num = 99999999999");
    // Reads again into the same session, so the defaults from the first read must give way.
    // Background 13 lies within 0 to 14 and is kept, while 99999999999 stars do not fit in an int
    // and end at kSaneCountMax.
    game::ReadStoredPreferencesAndProgress(session, db);
    // Text that reads as 0 gives a valid language code, so the result is 0 here and not the -1
    // that an unknown number gives.
    EXPECT_EQ(session.preferences.gIsChineseLanguage, 0);
    EXPECT_EQ(session.preferences.gMusicType, 0);
    EXPECT_EQ(session.preferences.gBackgroundType, 13);
    EXPECT_EQ(session.progress.gStarNum, game::kSaneCountMax);
}

// The loops run through the whole valid range of each rule, where a value must come back
// unchanged. The lines after them step just outside a range to show the default.
TEST(DatabaseFaults, StoredValueRulesKeepEveryValidValue) {
    for (int v = 0; v <= 2; ++v) EXPECT_EQ(game::SaneLanguageCode(v), v);
    for (int v = 0; v <= 3; ++v) EXPECT_EQ(game::SaneMusicType(v, 4), v);
    for (int v = 0; v <= 14; ++v) EXPECT_EQ(game::SaneBackgroundType(v), v);
    for (int v = 0; v <= 5; ++v) EXPECT_EQ(game::SaneInputButtonType(v), v);
    for (int v = 0; v <= 2; ++v) EXPECT_EQ(game::SaneScoreEffectType(v), v);
    // The second argument is the number of music types: with 4 of them, 0 to 3 are valid and 4
    // falls back to 1.
    EXPECT_EQ(game::SaneMusicType(4, 4), 1);
    EXPECT_EQ(game::SaneBackgroundType(15), 8);
    EXPECT_EQ(game::SaneLevelUnlock(-1), -1);
    EXPECT_EQ(game::SaneLevelUnlock(1), 1);
    // -1 and 1 are kept as they are, while 2 is out of range and becomes 0.
    EXPECT_EQ(game::SaneLevelUnlock(2), 0);
    EXPECT_TRUE(game::IsKnownLevelId(79, 80));
    // With 80 levels the ids run from 0 to 79, so the count itself is already too large.
    EXPECT_FALSE(game::IsKnownLevelId(80, 80));
    EXPECT_FALSE(game::IsKnownLevelId(-1, 80));
}

TEST(DataDirectoryFaults, UnwritableFolderIsAClearError) {
    dbtest::TempDataDir dir;
    // A plain file standing where a parent folder is needed makes it impossible to create anything
    // below it, whoever runs the test.
    dbtest::WriteBytes(dir.Root() / "plain-file", "x");
    // Root ignores permission bits, so use places where writes fail for everyone.
    std::vector<std::filesystem::path> unwritable = {dir.Root() / "plain-file" / "gridslide", "/proc/self"};
    if (::geteuid() != 0) {
        std::filesystem::create_directories(dir.Root() / "locked");
        // Read and execute without write: the folder can be entered and listed, but no file can be
        // made in it.
        std::filesystem::permissions(dir.Root() / "locked",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        unwritable.push_back(dir.Root() / "locked");
    }
    for (const std::filesystem::path& folder : unwritable) {
        SCOPED_TRACE(folder.string());
        try {
            platform::DataDirectory::Use(folder, dir.Packaged());
            ADD_FAILURE() << "accepted an unwritable folder";
        } catch (const platform::DataDirectoryError& error) {
            // The message must name the folder, or the player could not tell which place to mend.
            EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos) << error.what();
        }
        // The setting in force before stays.
        EXPECT_EQ(platform::DataDirectory::Path(), dir.Data());
    }
    std::filesystem::permissions(dir.Root(), std::filesystem::perms::owner_all);
    std::error_code ignored;
    // Gives the rights back so that the folder can be deleted afterwards. Under root "locked" was
    // not made, and the error code overload keeps its absence from throwing.
    std::filesystem::permissions(dir.Root() / "locked", std::filesystem::perms::owner_all, ignored);
}

// A full disk is simulated with a file size limit in a child process, which works for root too.
// The failed write loses nothing stored, the file stays as it was, and the run goes on unsaved.
TEST(DataDirectoryFaults, FullDiskKeepsTheSaveAndPlaysOnWithoutSaving) {
    game::GameSession session;
    dbtest::TempDataDir dir;
    {
        SQLiteHelper db(session.save);
        db.WriteLevelScreenShotRecord(3, std::vector<std::uint8_t>(500, 7));
        db.WriteAssetRecord(0, 30);
    }
    // Serves twice: its size becomes the limit in the child, and its content is what the file must
    // still hold afterwards.
    const std::string bytesBefore = dbtest::ReadBytes(dir.Database());
    // A lowered hard limit cannot be raised again by an ordinary process, so it is set in a child
    // and the parent goes on without it.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with an error instead, as it does on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit equals the present size of the save: its pages can still be rewritten, but the
        // file cannot grow to take the larger picture.
        rlimit limit{static_cast<rlim_t>(bytesBefore.size()), static_cast<rlim_t>(bytesBefore.size())};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // A failed test assertion in the child would not reach the parent's results, so the
        // outcome travels in the exit code. A later failed check overwrites an earlier one, so the
        // code names the last that failed.
        int result = 0;
        try {
            session.progress.gGamePlayTimes = 1;
            session.preferences.gIsChineseLanguage = 0;
            {
                SQLiteHelper db(session.save);
                db.WriteLevelScreenShotRecord(3, std::vector<std::uint8_t>(400000, 9));
                db.WriteAssetRecord(0, 31); // the same instance writes nothing more
            }
            if (!session.save.unsaved.Active()) result = 1;
            // A second helper on the same SaveFolder, which remembers that the run is unsaved, so
            // this one works on the copy.
            SQLiteHelper later(session.save);
            game::ReadStoredPreferencesAndProgress(session, later);
            // 30 is the last value stored before the disk filled up. 31 would mean that the first
            // helper kept writing after its failure.
            if (session.progress.gStarNum != 30) result = 2; // the copy holds what the file held
            later.WriteAssetRecord(0, 45);
            game::ReadStoredPreferencesAndProgress(session, later);
            if (session.progress.gStarNum != 45) result = 3; // play goes on with its own changes
            std::optional<game::DatabaseNotice> notice =
                session.save.TakePendingNotice(session.preferences.gIsChineseLanguage);
            if (!notice || notice->message.find("saved") == std::string::npos) result = 4;
        } catch (...) {
            // An exception must not leave this block, or the child would return to the test
            // framework and run on as a second copy of the tests.
            result = 5;
        }
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code, so this has to hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: still saving, 2/3: wrong copy, 4: no notice, 5: an error";

    EXPECT_EQ(dbtest::ReadBytes(dir.Database()), bytesBefore) << "the save is untouched";
    session.progress.gGamePlayTimes = 1;
    // The fork gave the child its own copy of the session, so the parent's is not marked as
    // unsaved and opens the file itself.
    SQLiteHelper db(session.save);
    std::optional<std::vector<std::uint8_t>> picture = game::ReadLevelScreenShot(db, 3);
    ASSERT_TRUE(picture.has_value());
    // The old picture of 500 bytes is whole, so no part of the failed 400000-byte write replaced
    // it.
    EXPECT_EQ(*picture, std::vector<std::uint8_t>(500, 7));
    dbtest::RawDb raw(dir.Database());
    EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(raw.Query("select asset_num from assetRecord"), "30");
}

// The first start cannot even copy the packaged save (the disk is full): the game plays from
// the packaged state in memory and leaves no half-written file behind.
TEST(DataDirectoryFaults, FullDiskAtTheFirstStartPlaysFromThePackagedSave) {
    game::GameSession session;
    dbtest::TempDataDir dir;
    // WriteRealSave creates its tables anew, so the file already at this path has to go first.
    std::filesystem::remove(dir.Packaged());
    WriteRealSave(dir.Packaged()); // a packaged save that brings 77 stars
    // Half the size lets a copy begin and then break off in the middle, the case in which a
    // partial file could stay behind.
    const auto packagedSize = std::filesystem::file_size(dir.Packaged());
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{static_cast<rlim_t>(packagedSize / 2), static_cast<rlim_t>(packagedSize / 2)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int result = 0;
        try {
            SQLiteHelper db(session.save);
            game::ReadStoredPreferencesAndProgress(session, db);
            // 77 can only come from the packaged save; a run that fell back to an empty one would
            // show 10.
            if (session.progress.gStarNum != 77) result = 1;
            db.WriteAssetRecord(0, 78);
            game::ReadStoredPreferencesAndProgress(session, db);
            // Play has to accept changes as well as show the packaged state, although nothing can
            // be stored.
            if (session.progress.gStarNum != 78) result = 2;
            if (session.save.unsaved.Reason() != game::UnsavedReason::WriteFailed) result = 3;
        } catch (...) {
            result = 4;
        }
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: not the packaged state, 2: play stops, 3: no notice, 4: an error";
    // The child worked in the same folder on disk, so whatever it left there is visible to the
    // parent.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Data())) << "no partial copy is left";
}

} // namespace
