// Plays passed games of one level through the real game scene, round after round, until it is killed;
// each game over writes its records as the game does.
// Usage: gridslide_db_kill_writer <data folder> <packaged database> <first round> [ready fd]

#include "KillWriterRecords.h"

#include "game/db/SQLiteHelper.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "platform/device/DataDirectory.h"
#include "platform/engine/Engine.h"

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
        {
            game::SaveFolder save;
            game::SQLiteHelper first(save); // the home scene's first opening creates the tables
        }
        platform::AssetStore assets(GRIDSLIDE_ASSETS_DIR);
        platform::Engine engine(std::make_unique<platform::NullRenderer>(1080, 1920),
                                std::make_unique<platform::SilentAudio>(), assets);
        game::RegisterSceneLayouts(engine);
        auto session = std::make_unique<game::GameSession>();
        session->progress.gGamePlayTimes = 1;
        engine.SetSceneContext(std::move(session));
        engine.RegisterScene("ScoreboardScene", [](platform::Engine&, platform::SceneObject&) {});
        // Tell the test that writing starts now.
        if (argc == 5 && ::write(std::atoi(argv[4]), "r", 1) != 1) return 3;
        using dbtest::kKillLevel;
        for (int round = std::atoi(argv[3]);; ++round) {
            game::Session(engine).current.gLevelId = kKillLevel;
            game::Session(engine).current.gLevelType = 0;
            if (!engine.LoadSceneNow("MainScene")) return 4;
            engine.RunFrame();
            auto* board = &engine.Require<game::MainSceneProgram>("MainSceneProgramObj");
            // Fewer steps every round: each game is a new best and stores its solution.
            board->playState.gAlreadyWalkedSteps = dbtest::KillRoundScore(round);
            board->playState.gAlreadyWalkedXY = dbtest::KillRoundSteps(round);
            board->gIsGameOverSuccessFlag = true;
            board->gGameRunFlag = false;
            board->GameOver(true, true);
            if (!board->gIsGameOverDone || engine.LastRequestedScene() != "ScoreboardScene") return 5;
            // The picture has a write of its own (the success show stores it before the game over).
            game::SQLiteHelper screenshot(game::Session(engine).save);
            screenshot.WriteLevelScreenShotRecord(kKillLevel, dbtest::KillRoundPicture(round));
            screenshot.CloseDatabase();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gridslide_db_kill_writer: %s\n", error.what());
        return 2;
    }
}
