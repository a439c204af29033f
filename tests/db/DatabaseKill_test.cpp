// The process is killed (SIGKILL) at random moments while the game scene writes the records of a game over;
// after each kill the save must open, pass the integrity check and hold whole records only.

#include "DbTestSupport.h"

#include "KillWriterRecords.h"
#include "game/db/SQLiteHelper.h"
#include "game/db/StoredValueRules.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using game::SQLiteHelper;

namespace {

using dbtest::KillRoundPicture;
using dbtest::KillRoundSteps;

// Starts the writer and waits until it has opened the save and begins writing games.
pid_t StartWriter(const dbtest::TempDataDir& pDir, int pFirstRound) {
    const std::string program = std::string(GRIDSLIDE_BINARY_DIR) + "/gridslide_db_kill_writer";
    const std::string data = pDir.Data().string(), packaged = pDir.Packaged().string();
    const std::string round = std::to_string(pFirstRound);
    char* const arguments[] = {const_cast<char*>(program.c_str()),
                               const_cast<char*>(data.c_str()),
                               const_cast<char*>(packaged.c_str()),
                               const_cast<char*>(round.c_str()),
                               const_cast<char*>("3"),
                               nullptr};
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    pid_t child = -1;
    int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    if (spawned != 0) child = -1;
    pollfd wait{ready[0], POLLIN, 0};
    if (child > 0 && ::poll(&wait, 1, 10000) != 1) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        child = -1;
    }
    ::close(ready[0]);
    return child;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultKills = 60; // each start of a sanitized writer costs tens of milliseconds
#else
constexpr int kDefaultKills = 300;
#endif

int KillsFromEnvironment() {
    const char* text = std::getenv("GRIDSLIDE_KILL_ROUNDS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : kDefaultKills;
}

// The round each record belongs to (0: none yet), and the games the level record has counted.
struct Observed {
    int score = 0, level = 0, flow = 0, picture = 0;
    int successes = 0;
};

// Reads the records back; each must be whole and belong to one round.
Observed ReadRecords(const dbtest::TempDataDir& pDir) {
    game::SaveFolder save; // one run of the game
    Observed seen;
    dbtest::RawDb raw(pDir.Database());
    EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
    SQLiteHelper db(save); // a new run: creates the tables if the kill came before them
    for (const char* table : {"scoreRecord", "levelRecord", "levelSuccessFlow", "levelScreenShotRecord"}) {
        EXPECT_LE(
            std::stoi(raw.Query(std::string("select count(*) from ") + table + " where game_level_id = 5")),
            1)
            << table;
    }
    EXPECT_LE(std::stoi(raw.Query("select count(*) from levelRecord where game_level_id = 6")), 1);

    game::Cursor score = db.SelectFullData("scoreRecord", "game_level_id = 5");
    if (score.Read()) seen.score = dbtest::KillRoundOfScore(score.GetInt("score"));
    game::Cursor level = db.SelectFullData("levelRecord", "game_level_id = 5");
    if (level.Read()) {
        seen.level = dbtest::KillRoundOfScore(level.GetInt("level_best_score"));
        seen.successes = level.GetInt("level_success_cnt");
        EXPECT_GE(seen.successes, 1);
        EXPECT_EQ(level.GetInt("level_failure_cnt"), 0);
    }
    // Every passed game opens the next level.
    EXPECT_EQ(raw.Query("select count(*) from levelRecord where game_level_id = 6"),
              seen.level > 0 ? "1" : "0");
    game::Cursor flow = db.SelectFullData("levelSuccessFlow", "game_level_id = 5 and seq_id = 1");
    if (flow.Read()) {
        const std::string steps = flow.GetText("flow_steps");
        // The round is not stored with the steps; find the one whose text this is.
        seen.flow = -1;
        for (int round = std::max(1, seen.level - 1); round <= seen.level; ++round) {
            if (KillRoundSteps(round) == steps) seen.flow = round;
        }
        EXPECT_NE(seen.flow, -1) << "steps of no round: " << steps;
    }
    if (std::optional<std::vector<std::uint8_t>> picture =
            game::ReadLevelScreenShot(db, dbtest::kKillLevel)) {
        seen.picture = -1;
        for (int round = std::max(1, seen.flow - 1); round <= seen.flow; ++round) {
            if (*picture == KillRoundPicture(round)) seen.picture = round;
        }
        EXPECT_NE(seen.picture, -1) << "a picture of no round, " << picture->size() << " bytes";
    }
    return seen;
}

TEST(DatabaseKill, KilledWritesLeaveWholeOldOrNewRecords) {
    game::SaveFolder save; // one run of the game
    dbtest::TempDataDir dir;
    const int rounds = KillsFromEnvironment();
    Observed last;

    // How long one game over takes here, so that the kills spread over a whole one.
    constexpr int kCalibrationMicros = 200000;
    {
        pid_t child = StartWriter(dir, 1);
        ASSERT_GT(child, 0) << "cannot start gridslide_db_kill_writer";
        std::this_thread::sleep_for(std::chrono::microseconds(kCalibrationMicros));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        game::PrepareDatabaseFile(save);
        last = ReadRecords(dir);
    }
    const int roundMicros = kCalibrationMicros / std::max(1, last.picture);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, std::min(50000, roundMicros * 3 / 2));
    int killedWithHotJournal = 0;

    for (int kill = 0; kill < rounds; ++kill) {
        // Go on after the last round whose records all landed.
        pid_t child = StartWriter(dir, last.picture + 1);
        ASSERT_GT(child, 0) << "cannot start gridslide_db_kill_writer";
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
        game::PrepareDatabaseFile(save);
        ASSERT_FALSE(save.notices.gKeptBrokenDatabaseName.has_value()) << "after kill " << kill;

        Observed seen = ReadRecords(dir);
        // A game's rows land together; its picture follows on its own, at most one round behind.
        EXPECT_TRUE(seen.score == seen.level && seen.level == seen.flow && seen.flow >= seen.picture &&
                    seen.picture >= seen.score - 1)
            << "kill " << kill << ": score " << seen.score << ", level " << seen.level << ", steps "
            << seen.flow << ", picture " << seen.picture;
        EXPECT_GE(seen.score, last.score) << "a committed record went back";
        EXPECT_GE(seen.successes, last.successes) << "a counted game was lost";
        last = seen;
        if (::testing::Test::HasFailure()) break;
    }
    // The kills must really have landed inside writes, or the test proves nothing.
    EXPECT_GT(killedWithHotJournal, 0);
    EXPECT_GT(last.score, 1);
    std::printf("%d kills, %d inside a transaction, %d games recorded, %d us per game over\n", rounds,
                killedWithHotJournal, last.successes, roundMicros);
}

} // namespace
