#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// An RGBA picture in memory, rows from the top (a screen capture, a decoded PNG).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4
};

} // namespace platform
