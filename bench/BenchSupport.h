#pragma once
// What several benchmarks share: a data folder of their own and pictures that stand in for stored
// board screenshots.

#include "game/db/SQLiteHelper.h"
#include "game/state/GameSession.h"
#include "platform/device/DataDirectory.h"
#include "platform/render/PixelImage.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace bench_support {

// A fresh data folder with the game's tables, removed afterwards.
class BenchDataDir {
public:
    BenchDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gridslide-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        std::ofstream(root_ / "packaged.sqlite").flush();
        platform::DataDirectory::Use(root_ / "data", root_ / "packaged.sqlite");
        game::SaveFolder save;
        game::SQLiteHelper first(save); // creates the tables
    }
    ~BenchDataDir() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    BenchDataDir(const BenchDataDir&) = delete;
    BenchDataDir& operator=(const BenchDataDir&) = delete;

private:
    std::filesystem::path root_;
};

// Something like a board: a gradient behind a grid of coloured buttons, with a little noise.
inline platform::PixelImage BoardLikePicture(int size, unsigned seed) {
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

} // namespace bench_support
