// Writes the records of passed games, round after round, until it is killed.
// Usage: gridslide_db_kill_writer <data folder> <packaged database> <first round> [ready fd]

#include "KillWriterRecords.h"

#include "game/db/SQLiteHelper.h"
#include "game/state/CommonLib.h"
#include "platform/device/DataDirectory.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s <data folder> <packaged database> <first round> [ready fd]\n",
                     argv[0]);
        return 64;
    }
    ::alarm(20); // never outlive a test that died
    try {
        platform::DataDirectory::Use(argv[1], argv[2]);
        game::SQLiteHelper(); // the home scene's first opening creates the tables
        game::CommonLib::gGamePlayTimes = 1;
        // Tell the test that writing starts now.
        if (argc == 5 && ::write(std::atoi(argv[4]), "r", 1) != 1) return 3;
        using dbtest::kKillLevel;
        for (int round = std::atoi(argv[3]);; ++round) {
            {
                // The rows of one game in one transaction, as the game-over sequence writes them.
                game::SQLiteHelper db;
                game::SQLiteBase::Transaction records(db);
                db.WriteScoreRecord(kKillLevel, "2024/03/05 14:07:09", round);
                db.WriteLevelRecord(kKillLevel, 0, 1, round, round, round, true);
                db.WriteLevelRecord(kKillLevel + 1, 0, 1, 0, 0, 0, false);
                db.WriteLevelSuccessFlow(kKillLevel, 1, dbtest::KillRoundSteps(round));
                records.Commit();
                db.CloseDatabase();
            }
            game::SQLiteHelper screenshot;
            screenshot.WriteLevelScreenShotRecord(kKillLevel, dbtest::KillRoundPicture(round));
            screenshot.CloseDatabase();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gridslide_db_kill_writer: %s\n", error.what());
        return 2;
    }
}
