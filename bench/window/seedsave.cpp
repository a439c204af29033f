// Fills a save for the whole-program figures: every level passed, with a stored picture of its board
// and a stored solution, as a player who finished the game has it. Used by window_figures.sh on a save
// the game made first (`gridslide --headless` with an empty script).
#include "bench/BenchSupport.h"
#include "game/db/SQLiteHelper.h"
#include "game/db/SaveFolder.h"
#include "game/state/GameSession.h"
#include "platform/device/DataDirectory.h"
#include "platform/render/PngCodec.h"

#include <cstdio>

int main(int argc, char** argv) {
    game::SaveFolder save; // one run of the game
    if (argc != 2) {
        std::fprintf(stderr, "usage: gridslide_seedsave DATA_DIR\n");
        return 2;
    }
    platform::DataDirectory::Use(argv[1], std::filesystem::path(argv[1]) / "database.sqlite");
    game::SQLiteHelper db(save);
    constexpr int kLevels = 80;
    for (int id = 0; id < kLevels; ++id) {
        db.WriteLevelRecord(id, game::BuildSettings{}.GetLevelTypeOfLevelId(id), 1, 10 + id, 1, 0, true);
        db.WriteLevelSuccessFlow(id, 1, "0,2;");
        db.WriteLevelScreenShotRecord(
            id, platform::EncodePng(bench_support::BoardLikePicture(256, static_cast<unsigned>(id))));
    }
    return 0;
}
