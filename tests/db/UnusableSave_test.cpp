// Saves the game must not or cannot write: a read-only file, a link that leads to no file, and
// another game writing the same save at the same time.
#include "DbTestSupport.h"

#include "game/db/GameSchema.h"
#include "game/db/SQLiteHelper.h"
#include "game/db/StoredValueRules.h"
#include "game/db/UnsavedSession.h"
#include "game/state/StoredPreferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using game::SQLiteHelper;

namespace {

void WriteSaveWithStars(const std::filesystem::path& pPath, int pStars) {
    dbtest::RawDb db(pPath);
    for (std::string_view text : game::kCreateTableStatements) db.Exec(std::string(text));
    db.Exec("insert into assetRecord values (0, " + std::to_string(pStars) + ")");
}

// Runs `pBody` in a child process that cannot write files it does not own (root ignores
// permission bits, so the child gives its rights up); returns the child's exit status.
int RunUnprivileged(const std::function<int()>& pBody) {
    pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        int result = 101;
        try {
            result = pBody();
        } catch (...) {
        }
        ::_exit(result);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

TEST(UnusableSave, ReadOnlySaveIsReadPlayedOnAndLeftUntouched) {
    game::GameSession session;
    dbtest::TempDataDir dir;
    std::filesystem::create_directories(dir.Data());
    WriteSaveWithStars(dir.Database(), 77);
    // The folder stays writable for the child; only the save itself is read-only.
    std::filesystem::permissions(dir.Root(), std::filesystem::perms::all);
    std::filesystem::permissions(dir.Data(), std::filesystem::perms::all);
    std::filesystem::permissions(dir.Database(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
    const std::string bytesBefore = dbtest::ReadBytes(dir.Database());

    int status = RunUnprivileged([&] {
        platform::DataDirectory::Use(dir.Data(), dir.Packaged());
        SQLiteHelper db(session.save);
        game::ReadStoredPreferencesAndProgress(session, db);
        if (session.progress.gStarNum != 77) return 1;
        if (session.save.unsaved.Reason() != game::UnsavedReason::ReadOnly) return 2;
        db.WriteGamePlayTimesRecord(-1, 1); // the start counter, as the home scene writes it
        db.WriteAssetRecord(0, 60);
        game::ReadStoredPreferencesAndProgress(session, db);
        if (session.progress.gStarNum != 60) return 3;
        for (int language : {0, 1, 2}) {
            session.preferences.gIsChineseLanguage = language;
            session.save.notices.gUnsavedNoticePending = true;
            auto notice = session.save.TakePendingNotice(session.preferences.gIsChineseLanguage);
            const char* phrase = language == 0 ? "read-only" : language == 1 ? "只读" : "唯讀";
            if (!notice || notice->message.find(phrase) == std::string::npos) return 4 + language;
        }
        return 0;
    });
    EXPECT_EQ(status, 0) << "1: not read, 2: not unsaved, 3: play does not go on, 4-6: notice";
    EXPECT_EQ(dbtest::ReadBytes(dir.Database()), bytesBefore);
    EXPECT_FALSE(std::filesystem::exists(dir.Data() / "database.sqlite-journal"));
}

TEST(UnusableSave, ReadOnlyFolderIsReadAndPlayedOnWithoutWriting) {
    game::GameSession session;
    dbtest::TempDataDir dir;
    std::filesystem::create_directories(dir.Data());
    WriteSaveWithStars(dir.Database(), 41);
    std::filesystem::permissions(dir.Root(), std::filesystem::perms::all);
    std::filesystem::permissions(dir.Packaged(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    // The folder itself refuses writes now (for the unprivileged child).
    std::filesystem::permissions(dir.Data(), std::filesystem::perms::owner_all |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    std::filesystem::permissions(dir.Database(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    const std::string bytesBefore = dbtest::ReadBytes(dir.Database());

    int status = RunUnprivileged([&] {
        try {
            platform::DataDirectory::Use(dir.Data(), dir.Packaged());
            return 1; // a folder it cannot write was accepted
        } catch (const platform::DataDirectoryError&) {
        }
        platform::DataDirectory::UseWithoutWriting(dir.Data(), dir.Packaged());
        SQLiteHelper db(session.save);
        game::ReadStoredPreferencesAndProgress(session, db);
        if (session.progress.gStarNum != 41) return 2;
        db.WriteAssetRecord(0, 42);
        game::ReadStoredPreferencesAndProgress(session, db);
        if (session.progress.gStarNum != 42) return 3;
        return session.save.unsaved.Reason() == game::UnsavedReason::ReadOnly ? 0 : 4;
    });
    EXPECT_EQ(status, 0) << "1: accepted, 2: not read, 3: play does not go on, 4: no notice";
    EXPECT_EQ(dbtest::ReadBytes(dir.Database()), bytesBefore);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Data()), {}), 1)
        << "nothing written there";
    std::filesystem::permissions(dir.Data(), std::filesystem::perms::owner_all);
}

TEST(UnusableSave, LinkToNoFileIsRefusedAndKept) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path(const dbtest::TempDataDir&)> target; // what the link points at
    };
    const Case cases[] = {
        {"link to a device", [](const dbtest::TempDataDir&) { return std::filesystem::path("/dev/null"); }},
        {"dangling link", [](const dbtest::TempDataDir& d) { return d.Root() / "moved-away.sqlite"; }},
        {"loop of links",
         [](const dbtest::TempDataDir& d) {
             std::filesystem::create_symlink(d.Data() / "database.sqlite", d.Root() / "loop");
             return d.Root() / "loop";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dbtest::TempDataDir dir;
        game::GameSession session; // a new run
        std::filesystem::create_directories(dir.Data());
        const std::filesystem::path target = c.target(dir);
        std::filesystem::create_symlink(target, dir.Database());
        session.preferences.gIsChineseLanguage = 0;
        {
            SQLiteHelper db(session.save);
            game::ReadStoredPreferencesAndProgress(session, db);
            EXPECT_EQ(session.progress.gStarNum, 10) << "the defaults";
            db.WriteAssetRecord(0, 12);
            game::ReadStoredPreferencesAndProgress(session, db);
            EXPECT_EQ(session.progress.gStarNum, 12) << "play goes on in memory";
        }
        EXPECT_EQ(session.save.unsaved.Reason(), game::UnsavedReason::NotAFile);
        auto notice = session.save.TakePendingNotice(session.preferences.gIsChineseLanguage);
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->message.find("link"), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_symlink(dir.Database()));
        EXPECT_EQ(std::filesystem::read_symlink(dir.Database()), target);
        EXPECT_FALSE(
            std::filesystem::exists(std::filesystem::symlink_status(dir.Root() / "moved-away.sqlite")));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Data()))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"database.sqlite"}) << "nothing written beside the link";
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("/dev/null-journal")));
    }
}

TEST(UnusableSave, LinkToAPlainFileIsFollowed) {
    game::GameSession session;
    dbtest::TempDataDir dir;
    std::filesystem::create_directories(dir.Data());
    WriteSaveWithStars(dir.Root() / "elsewhere.sqlite", 33);
    std::filesystem::create_symlink(dir.Root() / "elsewhere.sqlite", dir.Database());
    SQLiteHelper db(session.save);
    game::ReadStoredPreferencesAndProgress(session, db);
    EXPECT_EQ(session.progress.gStarNum, 33);
    db.WriteAssetRecord(0, 34);
    EXPECT_FALSE(session.save.unsaved.Active());
    EXPECT_EQ(dbtest::RawDb(dir.Root() / "elsewhere.sqlite").Query("select asset_num from assetRecord"),
              "34");
}

// Another connection holds the write lock for a while: the game's write waits its turn instead
// of failing at once, and the start-up check does too.
TEST(UnusableSave, WritesWaitForAnotherGameHoldingTheSave) {
    game::GameSession session;
    dbtest::TempDataDir dir;
    std::filesystem::create_directories(dir.Data());
    WriteSaveWithStars(dir.Database(), 5);
    dbtest::RawDb other(dir.Database());
    other.Exec("BEGIN IMMEDIATE");
    other.Exec("update assetRecord set asset_num = 6");
    std::thread finisher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Exec("COMMIT");
    });
    bool failed = false;
    try {
        SQLiteHelper db(session.save); // runs the start-up check while the other connection holds the lock
        db.WriteLevelRecord(0, 0, 1, 0, 0, 0, true);
        game::ReadStoredPreferencesAndProgress(session, db);
    } catch (const std::exception& error) {
        failed = true;
        ADD_FAILURE() << error.what();
    }
    finisher.join();
    EXPECT_FALSE(failed);
    EXPECT_EQ(session.progress.gStarNum, 6) << "read after the other game's commit";
    dbtest::RawDb check(dir.Database());
    EXPECT_EQ(check.Query("select count(*) from levelRecord"), "1");
}

// The case a deferred write unit lost: this connection has read the save when another one takes
// the write lock. A write that starts as a read would be refused at once (SQLite cannot wait
// there without a deadlock); one that starts as a write waits.
TEST(UnusableSave, WriteAfterAReadWaitsInsteadOfFailing) {
    game::SaveFolder save; // one run of the game
    dbtest::TempDataDir dir;
    std::filesystem::create_directories(dir.Data());
    WriteSaveWithStars(dir.Database(), 5);
    SQLiteHelper db(save);
    game::Cursor held = db.SelectFullData("assetRecord", ""); // an open read, as a scene may hold
    held.Read();
    held.Close();
    dbtest::RawDb other(dir.Database());
    other.Exec("BEGIN IMMEDIATE");
    other.Exec("update assetRecord set asset_num = 6");
    std::thread finisher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.Exec("COMMIT");
    });
    EXPECT_NO_THROW(db.WriteAssetRecord(0, 7));
    finisher.join();
    EXPECT_EQ(dbtest::RawDb(dir.Database()).Query("select asset_num from assetRecord"), "7");
}

} // namespace
