// Opening the level chooser with 20 stored pictures on the software renderer at the reference size,
// drawing included: the scene built and its first frame run, as the window runs it (a real clock). Decoding
// the pictures while the list is built is the naive way; the game hands them to worker threads and puts each
// on its tile when it is ready.

#include "bench/BenchSupport.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/choosers/LevelSceneProgram.h"
#include "game/state/GameSession.h"
#include "platform/engine/Engine.h"
#include "platform/render/PngCodec.h"

#include <benchmark/benchmark.h>

namespace {

// 20 passed levels of type 0, each with its picture and stored solution.
void StorePassedLevels() {
    game::SaveFolder save; // one run of the game
    game::SQLiteHelper db(save);
    for (int id = 0; id < 20; ++id) {
        db.WriteLevelRecord(id, 0, 1, 10 + id, 1, 0, true);
        db.WriteLevelSuccessFlow(id, 1, "0,2;");
        db.WriteLevelScreenShotRecord(
            id, platform::EncodePng(bench_support::BoardLikePicture(256, static_cast<unsigned>(id))));
    }
}

std::unique_ptr<platform::Engine> MakeEngine(bool pDecodeInBackground) {
    platform::EngineConfig config;
    config.steppedClock = false;
    const platform::AssetStore assets(GRIDSLIDE_ASSETS_DIR);
    auto engine = std::make_unique<platform::Engine>(
        platform::MakeSdlRenderer(nullptr, 1080, 1920, assets, platform::FindDefaultFont()),
        std::make_unique<platform::SilentAudio>(), assets, config);
    game::RegisterSceneLayouts(*engine);
    engine->SetSceneContext(std::make_unique<game::GameSession>());
    engine->RegisterScene(
        "LevelList", [pDecodeInBackground](platform::Engine& e, platform::SceneObject& root) {
            game::BuildLevelScene(e, root);
            root.Require<game::LevelSceneProgram>("LevelSceneProgramObj").gDecodeScreenShotsInBackground =
                pDecodeInBackground;
        });
    return engine;
}

game::LevelSceneProgram& LevelList(platform::Engine& engine) {
    return engine.Require<game::LevelSceneProgram>("LevelSceneProgramObj");
}

// CPU time of the main thread from the load until the first frame has run.
void BM_OpenLevelListFirstFrame(benchmark::State& state) {
    const bool background = state.range(0) != 0;
    bench_support::BenchDataDir dir;
    StorePassedLevels();
    auto engine = MakeEngine(background);
    for (auto _ : state) {
        engine->LoadSceneNow("LevelList");
        engine->RunFrame();
        state.PauseTiming();
        LevelList(*engine).FinishPictures(); // the next visit starts from a quiet machine
        state.ResumeTiming();
    }
    state.SetLabel(background ? "pictures decoded on worker threads" : "pictures decoded while building");
}
BENCHMARK(BM_OpenLevelListFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Wall time and the CPU of every thread until the last picture is on its tile and drawn.
void BM_OpenLevelListAllPicturesShown(benchmark::State& state) {
    const bool background = state.range(0) != 0;
    bench_support::BenchDataDir dir;
    StorePassedLevels();
    auto engine = MakeEngine(background);
    for (auto _ : state) {
        engine->LoadSceneNow("LevelList");
        engine->RunFrame();
        while (LevelList(*engine).PicturesPending() > 0) engine->RunFrame();
        engine->RunFrame(); // the frame that shows the last picture
    }
    state.SetLabel(background ? "pictures decoded on worker threads" : "pictures decoded while building");
}
BENCHMARK(BM_OpenLevelListAllPicturesShown)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
