// The records a passed game writes at game over, through the real game scene in a headless engine,
// on a real file in a temporary folder (so every sync of the disk is counted).

#include "game/db/SQLiteHelper.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "platform/device/DataDirectory.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class GameOverScene {
public:
    GameOverScene() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gridslide-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        std::ofstream(root_ / "packaged.sqlite").flush();
        platform::DataDirectory::Use(root_ / "data", root_ / "packaged.sqlite");
        {
            game::SaveFolder save;
            game::SQLiteHelper first(save); // the home scene's opening creates the tables
        }
        engine_ = std::make_unique<platform::Engine>(std::make_unique<platform::NullRenderer>(1080, 1920),
                                                     std::make_unique<platform::SilentAudio>(), assets_);
        game::RegisterSceneLayouts(*engine_);
        auto session = std::make_unique<game::GameSession>();
        session->progress.gGamePlayTimes = 1;
        engine_->SetSceneContext(std::move(session));
    }
    ~GameOverScene() {
        engine_.reset();
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    // Opens level 7 and leaves it passed in `steps` steps, ready for its game over.
    game::MainSceneProgram& PassedGame(int steps) {
        game::Session(*engine_).current.gLevelId = 7;
        game::Session(*engine_).current.gLevelType = 0;
        if (!engine_->LoadSceneNow("MainScene")) std::abort();
        engine_->RunFrame();
        auto& board = engine_->Require<game::MainSceneProgram>("MainSceneProgramObj");
        board.playState.gAlreadyWalkedSteps = steps;
        board.playState.gAlreadyWalkedXY = "0,1;1,1;1,2;";
        board.gIsGameOverSuccessFlag = true;
        board.gGameRunFlag = false;
        return board;
    }

private:
    std::filesystem::path root_;
    platform::AssetStore assets_{GRIDSLIDE_ASSETS_DIR};
    std::unique_ptr<platform::Engine> engine_;
};

// Score, level record, next level's unlock and stored solution of one passed game. The steps go down
// each round, so every game is a new best and stores its solution.
void BM_GameOverWrite(benchmark::State& state) {
    GameOverScene scene;
    int steps = 1 << 20;
    for (auto _ : state) {
        state.PauseTiming();
        game::MainSceneProgram& board = scene.PassedGame(--steps);
        state.ResumeTiming();
        board.GameOver(true, true);
    }
}
BENCHMARK(BM_GameOverWrite)->Unit(benchmark::kMillisecond);

} // namespace
