// The process is killed (SIGKILL) at random moments while it writes the records of a game over;
// after each kill the save must open, pass the integrity check and hold whole records only.

#include "DbTestSupport.h"

#include "game/db/SQLiteHelper.h"
#include "game/db/StoredValueRules.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using game::CommonLib;
using game::SQLiteHelper;

namespace {

constexpr int kLevel = 5;
constexpr std::size_t kPictureSize = 20000; // spans several overflow pages

std::string Steps(int pRound) {
    std::string steps;
    for (int i = 0; i <= pRound % 40; ++i)
        steps += std::to_string(pRound % 4) + "," + std::to_string(i % 5) + ";";
    return steps;
}

std::vector<std::uint8_t> Picture(int pRound) {
    std::vector<std::uint8_t> bytes(kPictureSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(pRound * 31 + i);
    return bytes;
}

// The writes of one passed game, each through its own instance as the scenes do.
[[noreturn]] void WriteGamesUntilKilled(int pFirstRound) {
    ::alarm(20); // never outlive a parent that died
    int exitCode = 0;
    try {
        SQLiteHelper(); // the home scene's first opening creates the tables
        CommonLib::gGamePlayTimes = 1;
        for (int round = pFirstRound;; ++round) {
            {
                SQLiteHelper db;
                db.WriteScoreRecord(kLevel, "2024/03/05 14:07:09", round);
                db.WriteLevelRecord(kLevel, 0, 1, round, round, round, true);
                db.WriteLevelRecord(kLevel + 1, 0, 1, 0, 0, 0, false);
                db.WriteLevelSuccessFlow(kLevel, 1, Steps(round));
                db.CloseDatabase();
            }
            SQLiteHelper screenshot;
            screenshot.WriteLevelScreenShotRecord(kLevel, Picture(round));
            screenshot.CloseDatabase();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "writer: %s\n", error.what());
        exitCode = 2;
    }
    ::_exit(exitCode);
}

int RoundsFromEnvironment() {
    const char* text = std::getenv("GRIDSLIDE_KILL_ROUNDS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 300;
}

struct Observed {
    int score = 0, level = 0, flow = 0, picture = 0;
};

// Reads the records back; each must be whole and belong to one round.
Observed ReadRecords(const dbtest::TempDataDir& pDir) {
    Observed seen;
    dbtest::RawDb raw(pDir.Database());
    EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
    SQLiteHelper db; // a new run: creates the tables if the kill came before them
    for (const char* table : {"scoreRecord", "levelRecord", "levelSuccessFlow", "levelScreenShotRecord"}) {
        EXPECT_LE(
            std::stoi(raw.Query(std::string("select count(*) from ") + table + " where game_level_id = 5")),
            1)
            << table;
    }
    EXPECT_LE(std::stoi(raw.Query("select count(*) from levelRecord where game_level_id = 6")), 1);

    game::Cursor score = db.SelectFullData("scoreRecord", "game_level_id = 5");
    if (score.Read()) seen.score = score.GetInt("score");
    game::Cursor level = db.SelectFullData("levelRecord", "game_level_id = 5");
    if (level.Read()) {
        seen.level = level.GetInt("level_best_score");
        EXPECT_EQ(level.GetInt("level_success_cnt"), seen.level);
        EXPECT_EQ(level.GetInt("level_failure_cnt"), seen.level);
    }
    game::Cursor flow = db.SelectFullData("levelSuccessFlow", "game_level_id = 5 and seq_id = 1");
    if (flow.Read()) {
        const std::string steps = flow.GetText("flow_steps");
        // The round is not stored with the steps; find the one whose text this is.
        seen.flow = -1;
        for (int round = std::max(1, seen.level - 1); round <= seen.level; ++round) {
            if (Steps(round) == steps) seen.flow = round;
        }
        EXPECT_NE(seen.flow, -1) << "steps of no round: " << steps;
    }
    if (std::optional<std::vector<std::uint8_t>> picture = game::ReadLevelScreenShot(db, kLevel)) {
        seen.picture = -1;
        for (int round = std::max(1, seen.flow - 1); round <= seen.flow; ++round) {
            if (*picture == Picture(round)) seen.picture = round;
        }
        EXPECT_NE(seen.picture, -1) << "a picture of no round, " << picture->size() << " bytes";
    }
    return seen;
}

TEST(DatabaseKill, KilledWritesLeaveWholeOldOrNewRecords) {
    dbtest::TempDataDir dir;
    const int rounds = RoundsFromEnvironment();
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int killedWithHotJournal = 0;
    Observed last;

    for (int kill = 0; kill < rounds; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Go on after the last round whose records all landed.
        if (child == 0) WriteGamesUntilKilled(last.picture + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);

        const std::filesystem::path journal = dir.Data() / "database.sqlite-journal";
        std::error_code error;
        if (std::filesystem::exists(journal, error) && std::filesystem::file_size(journal, error) > 0) {
            ++killedWithHotJournal;
        }
        if (!std::filesystem::exists(dir.Database())) continue; // killed before the first copy
        // The next start of the game: the check must find nothing to move aside.
        game::PrepareDatabaseFile();
        ASSERT_FALSE(game::DatabaseNoticeLib::gKeptBrokenDatabaseName.has_value()) << "after kill " << kill;

        Observed seen = ReadRecords(dir);
        // Records are written in this order, so later ones are at most one round behind.
        EXPECT_TRUE(seen.score >= seen.level && seen.level >= seen.flow && seen.flow >= seen.picture &&
                    seen.picture >= seen.score - 1)
            << "kill " << kill << ": score " << seen.score << ", level " << seen.level << ", steps "
            << seen.flow << ", picture " << seen.picture;
        EXPECT_GE(seen.score, last.score) << "a committed record went back";
        last = seen;
        if (::testing::Test::HasFailure()) break;
    }
    // The kills must really have landed inside writes, or the test proves nothing.
    EXPECT_GT(killedWithHotJournal, 0);
    EXPECT_GT(last.score, 1);
    std::printf("%d kills, %d inside a transaction, %d games recorded\n", rounds, killedWithHotJournal,
                last.score);
}

} // namespace
