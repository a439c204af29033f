// The level pictures: the level chooser's 20 pictures read and decoded into sprites, and the work a
// passed level's capture does before it is written (scale 1080 x 1080 to 256 x 256, PNG encoding).

#include "bench/BenchSupport.h"
#include "game/db/SQLiteHelper.h"
#include "game/db/SaveFolder.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "game/state/ScreenShots.h"
#include "platform/device/DataDirectory.h"
#include "platform/engine/Components.h"
#include "platform/render/PngCodec.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// The level chooser's list: 20 stored 256 x 256 pictures read into sprites on one connection.
void BM_ReadLevelListSprites(benchmark::State& state) {
    game::SaveFolder save; // one run of the game
    bench_support::BenchDataDir dir;
    size_t storedBytes = 0;
    {
        game::SQLiteHelper db(save);
        for (int id = 0; id < 20; ++id) {
            std::vector<std::uint8_t> png =
                platform::EncodePng(bench_support::BoardLikePicture(256, static_cast<unsigned>(id)));
            storedBytes += png.size();
            db.WriteLevelScreenShotRecord(id, png);
        }
    }
    for (auto _ : state) {
        game::SQLiteHelper db(save);
        int shown = 0;
        for (int id = 0; id < 20; ++id)
            if (auto sprite = game::ScreenShotReadToSprite(id, 150, 132, db)) shown += sprite->pixels->width;
        db.CloseDatabase();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["png_kB_each"] = static_cast<double>(storedBytes) / 20 / 1024;
}
BENCHMARK(BM_ReadLevelListSprites)->Unit(benchmark::kMillisecond);

// A passed level's capture before the write: bilinear scaling to 256 x 256 and PNG encoding.
void BM_ScaleAndEncodeCapture(benchmark::State& state) {
    const platform::PixelImage capture = bench_support::BoardLikePicture(1080, 3);
    for (auto _ : state) {
        std::vector<std::uint8_t> png = platform::EncodePng(game::ResizeScreenShot(capture, 256));
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_ScaleAndEncodeCapture)->Unit(benchmark::kMillisecond);

} // namespace
