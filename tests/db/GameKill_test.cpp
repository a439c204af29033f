// The real game is killed (SIGKILL) at random moments of a whole game, from its start to the
// hand-over to the scoreboard: every save must pass the check, and each game must be in it whole
// or not at all. A damaged save that is being moved aside must never be lost to a kill.
// GRIDSLIDE_GAME_KILLS=N runs N kills of each kind (a few by default).

#include "DbTestSupport.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

int KillsFromEnvironment(int pDefault) {
    const char* text = std::getenv("GRIDSLIDE_GAME_KILLS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : pDefault;
}

// Starts the game on level 1 with the kill script (or, without it, for one frame); its output
// goes nowhere, or its errors to `pErrors`.
pid_t StartGame(const std::filesystem::path& pData, bool pPlay = true,
                const std::string& pErrors = "/dev/null") {
    const std::string program = std::string(GRIDSLIDE_BINARY_DIR) + "/gridslide";
    const std::string script = std::string(GRIDSLIDE_SOURCE_DIR) + "/tests/db/fixtures/kill_game.gs";
    const std::string data = pData.string();
    std::vector<std::string> words = {program, "--headless", "--size", "180x320",    "--level",
                                      "1",     "--lang",     "0",      "--data-dir", data};
    if (pPlay) {
        words.push_back("--script");
        words.push_back(script);
    }
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, pErrors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = -1;
    if (::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0) child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Kills the game after `pMicros` (or lets it finish when it is quicker); true when it was killed.
bool KillAfter(pid_t pChild, int pMicros) {
    std::this_thread::sleep_for(std::chrono::microseconds(pMicros));
    ::kill(pChild, SIGKILL);
    int status = 0;
    ::waitpid(pChild, &status, 0);
    return WIFSIGNALED(status);
}

int RunToEnd(pid_t pChild) {
    int status = 0;
    ::waitpid(pChild, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Records {
    int starts = 0, wins = 0, scores = 0, flows = 0, nextOpen = 0;
    int stars = 10, pictures = 0; // 10: the balance before any is stored
};

Records Read(const std::filesystem::path& pDatabase) {
    dbtest::RawDb raw(pDatabase, SQLITE_OPEN_READONLY);
    EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
    auto number = [&](const std::string& sql) {
        const std::string text = raw.Query(sql);
        return text.empty() ? 0 : std::stoi(text);
    };
    auto exists = [&](const char* table) {
        return number(std::string("select count(*) from sqlite_master where name = '") + table + "'") > 0;
    };
    Records r;
    if (exists("gameTimesRecord"))
        r.starts = number("select game_play_times from gameTimesRecord where game_level_id = 1");
    if (exists("levelRecord")) {
        r.wins = number("select level_success_cnt from levelRecord where game_level_id = 1");
        r.nextOpen = number("select count(*) from levelRecord where game_level_id = 2");
    }
    if (exists("scoreRecord")) r.scores = number("select count(*) from scoreRecord where game_level_id = 1");
    if (exists("levelSuccessFlow"))
        r.flows = number("select count(*) from levelSuccessFlow where game_level_id = 1");
    if (exists("assetRecord") && number("select count(*) from assetRecord") > 0)
        r.stars = number("select asset_num from assetRecord where asset_type = 0");
    if (exists("levelScreenShotRecord"))
        r.pictures = number("select count(*) from levelScreenShotRecord where game_level_id = 1");
    return r;
}

TEST(GameKill, KilledGamesLeaveEachGameWholeOrAbsent) {
    game::SaveFolder save; // one run of the game
    dbtest::TempDataDir dir;
    const int kills = KillsFromEnvironment(6);
    // How long one whole game takes here, so that the kills spread over all of it.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(RunToEnd(StartGame(dir.Data())), 0) << "the kill script does not run to its end";
    const int gameMicros = static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
            .count());
    Records last = Read(dir.Database());
    ASSERT_EQ(last.starts, 1);
    ASSERT_EQ(last.wins, 1);

    std::mt19937 random(2024);
    std::uniform_int_distribution<int> delay(0, gameMicros * 11 / 10);
    int killed = 0, startsLost = 0, winsLost = 0;
    for (int round = 0; round < kills; ++round) {
        const pid_t child = StartGame(dir.Data());
        ASSERT_GT(child, 0);
        killed += KillAfter(child, delay(random)) ? 1 : 0;
        // The next start: the check finds nothing to move aside.
        game::PrepareDatabaseFile(save);
        ASSERT_FALSE(save.notices.gKeptBrokenDatabaseName.has_value()) << "after kill " << round;
        const Records now = Read(dir.Database());
        // This game's start and its win are each all there or not at all, and a win needs its start.
        EXPECT_TRUE(now.starts == last.starts || now.starts == last.starts + 1) << "kill " << round;
        EXPECT_TRUE(now.wins == last.wins || now.wins == last.wins + 1) << "kill " << round;
        EXPECT_LE(now.wins - last.wins, now.starts - last.starts) << "kill " << round;
        // The game-over rows land together: the score, the stored steps and the next level.
        EXPECT_EQ(now.scores, 1);
        EXPECT_EQ(now.flows, 1);
        EXPECT_EQ(now.nextOpen, 1);
        // The star and the picture belong to the game's records: one star for each of the first
        // five passes, never a pass without them.
        EXPECT_EQ(now.stars, 10 + std::min(now.wins, 5)) << "kill " << round;
        EXPECT_EQ(now.pictures, 1) << "kill " << round;
        startsLost += now.starts == last.starts ? 1 : 0;
        winsLost += now.wins == last.wins ? 1 : 0;
        last = now;
        if (::testing::Test::HasFailure()) break;
    }
    std::printf("%d games, %d killed; %d killed before their start was counted, %d before their win; "
                "%d us per game; %d starts and %d wins stored\n",
                kills, killed, startsLost, winsLost, gameMicros, last.starts, last.wins);
}

// Closing the window (SIGTERM) at any moment after the winning move, before the scoreboard has
// shown: the game writes the decided game first, so the win is there whole, its star and its
// picture included. GRIDSLIDE_GAME_KILLS=N asks for N such stops (a few by default).
TEST(GameKill, SigtermAfterTheWinningMoveKeepsTheWin) {
    const int wanted = KillsFromEnvironment(4);
    constexpr int kWinningLine = 5; // "click-cell 0 3" in kill_game.gs
    int gameMicros = 0;
    {
        dbtest::TempDataDir dir;
        const auto started = std::chrono::steady_clock::now();
        ASSERT_EQ(RunToEnd(StartGame(dir.Data())), 0);
        gameMicros = static_cast<int>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
                .count());
    }
    std::mt19937 random(4242);
    // The first game only guesses how long one takes (a loaded machine makes it slower or faster than
    // the next): a stop that comes too late or too early moves the window of delays.
    double lower = gameMicros / 4.0, upper = gameMicros;
    int afterWin = 0, beforeWin = 0, finished = 0, rounds = 0;
    while (afterWin < wanted && rounds < wanted * 8) {
        ++rounds;
        dbtest::TempDataDir dir;
        const std::string errors = (dir.Root() / "errors.txt").string();
        const pid_t child = StartGame(dir.Data(), true, errors);
        ASSERT_GT(child, 0);
        std::uniform_real_distribution<double> delay(lower, upper);
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(delay(random))));
        ::kill(child, SIGTERM);
        const int status = RunToEnd(child);
        const std::string said = dbtest::ReadBytes(errors);
        const std::size_t at = said.find(": the script was stopped by a signal");
        if (at == std::string::npos && status == 0) {
            ++finished; // the game was over before the signal
            lower *= 0.75;
            upper *= 0.75;
            continue;
        }
        if (at == std::string::npos) {
            ++beforeWin; // the signal came before the game had started its script
            lower *= 1.25;
            upper *= 1.25;
            continue;
        }
        EXPECT_EQ(status, 0) << said;
        const std::size_t lineStart = said.rfind("line ", at);
        const int line = std::stoi(said.substr(lineStart + 5));
        if (line <= kWinningLine) {
            ++beforeWin;
            lower *= 1.25;
            upper *= 1.25;
            continue;
        }
        ++afterWin;
        const Records now = Read(dir.Database());
        dbtest::RawDb raw(dir.Database(), SQLITE_OPEN_READONLY);
        EXPECT_EQ(now.wins, 1) << "stopped at line " << line;
        EXPECT_EQ(now.scores, 1);
        EXPECT_EQ(now.flows, 1);
        EXPECT_EQ(now.nextOpen, 1);
        EXPECT_EQ(raw.Query("select asset_num from assetRecord where asset_type = 0"), "11");
        EXPECT_EQ(
            raw.Query("select length(screen_pic) > 0 from levelScreenShotRecord where game_level_id = 1"),
            "1");
        if (::testing::Test::HasFailure()) break;
    }
    std::printf("%d stops after the winning move kept the whole win; %d before it, %d after the game ended; "
                "%d us per game\n",
                afterWin, beforeWin, finished, gameMicros);
    EXPECT_EQ(afterWin, wanted);
}

TEST(GameKill, DamagedSaveMovedAsideSurvivesAKillAtAnyMoment) {
    const int kills = KillsFromEnvironment(6);
    std::mt19937 random(77);
    // The move aside happens at the very start: kills fall in the first part of a game.
    std::uniform_int_distribution<int> delay(0, 150000);
    int movedBeforeKill = 0;
    for (int round = 0; round < kills; ++round) {
        dbtest::TempDataDir dir;
        std::filesystem::create_directories(dir.Data());
        const std::string damaged = "not a database, round " + std::to_string(round) + "\n";
        dbtest::WriteBytes(dir.Database(), damaged);
        const pid_t child = StartGame(dir.Data());
        ASSERT_GT(child, 0);
        KillAfter(child, delay(random));
        int copies = 0;
        bool movedAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Data())) {
            if (!entry.is_regular_file() || dbtest::ReadBytes(entry.path()) != damaged) continue;
            ++copies;
            movedAside = movedAside || entry.path().filename() != "database.sqlite";
        }
        EXPECT_GE(copies, 1) << "round " << round << ": the damaged save was lost";
        movedBeforeKill += movedAside ? 1 : 0;
        // The next start finishes the job (and tells the player, if the killed start had not).
        ASSERT_EQ(RunToEnd(StartGame(dir.Data(), false)), 0);
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Data()))
            kept = kept || (entry.path().filename() != "database.sqlite" && entry.is_regular_file() &&
                            dbtest::ReadBytes(entry.path()) == damaged);
        EXPECT_TRUE(kept) << "round " << round;
        if (::testing::Test::HasFailure()) break;
    }
    std::printf("%d damaged saves, %d already kept aside when killed\n", kills, movedBeforeKill);
}

} // namespace
