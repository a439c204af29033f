// The level pictures: the level chooser's 20 pictures read and decoded into sprites, and the work a
// passed level's capture does before it is written (scale 1080 x 1080 to 256 x 256, PNG encoding).

#include "game/db/SQLiteHelper.h"
#include "game/state/CommonLib.h"
#include "game/state/ScreenShots.h"
#include "platform/device/DataDirectory.h"
#include "platform/engine/Components.h"
#include "platform/render/PngCodec.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

class ShotBenchDir {
public:
    ShotBenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gridslide-shots-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        std::ofstream(root_ / "packaged.sqlite").flush();
        game::CommonLib::ResetToDefaults();
        platform::DataDirectory::Use(root_ / "data", root_ / "packaged.sqlite");
        game::SQLiteHelper first; // creates the tables
        game::CommonLib::gGamePlayTimes = 1;
    }
    ~ShotBenchDir() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

private:
    std::filesystem::path root_;
};

// Something like a board: a gradient behind a grid of coloured buttons, with a little noise.
platform::PixelImage BoardLikePicture(int size, unsigned seed) {
    std::mt19937 random(seed);
    platform::PixelImage img{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size) * size * 4)};
    const int cell = size / 5;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * size + x) * 4];
            const bool button = (x % cell) > cell / 10 && (y % cell) > cell / 10;
            const int tone =
                static_cast<int>((static_cast<unsigned>(x / cell + y / cell * 5) + seed) % 7) * 36;
            p[0] = static_cast<std::uint8_t>(button ? tone : 40 + y * 100 / size);
            p[1] = static_cast<std::uint8_t>(button ? 255 - tone : 120 + y * 100 / size);
            p[2] = static_cast<std::uint8_t>(200 + (random() % 8));
            p[3] = 255;
        }
    return img;
}

// The level chooser's list: 20 stored 256 x 256 pictures read into sprites on one connection.
void BM_ReadLevelListSprites(benchmark::State& state) {
    ShotBenchDir dir;
    size_t storedBytes = 0;
    {
        game::SQLiteHelper db;
        for (int id = 0; id < 20; ++id) {
            std::vector<std::uint8_t> png =
                platform::EncodePng(BoardLikePicture(256, static_cast<unsigned>(id)));
            storedBytes += png.size();
            db.WriteLevelScreenShotRecord(id, png);
        }
    }
    for (auto _ : state) {
        game::SQLiteHelper db;
        int shown = 0;
        for (int id = 0; id < 20; ++id)
            if (auto sprite = game::CommonLib::ScreenShotReadToSprite(id, 150, 132, db))
                shown += sprite->pixels->width;
        db.CloseDatabase();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["png_kB_each"] = static_cast<double>(storedBytes) / 20 / 1024;
}
BENCHMARK(BM_ReadLevelListSprites)->Unit(benchmark::kMillisecond);

// A passed level's capture before the write: bilinear scaling to 256 x 256 and PNG encoding.
void BM_ScaleAndEncodeCapture(benchmark::State& state) {
    const platform::PixelImage capture = BoardLikePicture(1080, 3);
    for (auto _ : state) {
        std::vector<std::uint8_t> png = platform::EncodePng(game::ResizeScreenShot(capture, 256));
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_ScaleAndEncodeCapture)->Unit(benchmark::kMillisecond);

} // namespace
