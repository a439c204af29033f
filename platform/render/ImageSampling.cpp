/*
 * Resamples RGBA pictures held in memory, four bytes to a pixel. One function blends a colour at a
 * single position, another builds a new picture by averaging boxes of source pixels, and a third
 * overwrites alpha in place. They share no state.
 */
#include "platform/render/ImageSampling.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::array<std::uint8_t, 4> SampleBilinear(const PixelImage& image, float u, float v) {
    std::array<std::uint8_t, 4> out{0, 0, 0, 0};
    if (image.width <= 0 || image.height <= 0) return out;
    // Pixel centres sit half a pixel in, so the half comes off before the split into whole pixel
    // and fraction: width 4 and u 0.5 give 1.5, an even blend of columns 1 and 2.
    const float fx = u * static_cast<float>(image.width) - 0.5f;
    const float fy = v * static_cast<float>(image.height) - 0.5f; // from the bottom row
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    // At u 0 the position is -0.5, so columns -1 and 0 both become 0 and the edge pixel blends
    // with itself.
    auto clampX = [&](float x) { return std::clamp(static_cast<int>(x), 0, image.width - 1); };
    auto clampY = [&](float y) { return std::clamp(static_cast<int>(y), 0, image.height - 1); };
    const int x0 = clampX(x0f), x1 = clampX(x0f + 1);
    // Rows are stored from the top.
    const int r0 = image.height - 1 - clampY(y0f), r1 = image.height - 1 - clampY(y0f + 1);
    auto at = [&](int x, int row, int channel) {
        return static_cast<float>(
            image
                .rgba[(static_cast<size_t>(row) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) *
                          4 +
                      static_cast<size_t>(channel)]);
    };
    for (int c = 0; c < 4; ++c) {
        const float bottom = at(x0, r0, c) + (at(x1, r0, c) - at(x0, r0, c)) * tx;
        const float top = at(x0, r1, c) + (at(x1, r1, c) - at(x0, r1, c)) * tx;
        out[static_cast<size_t>(c)] =
            static_cast<std::uint8_t>(std::clamp(std::lround(bottom + (top - bottom) * ty), 0L, 255L));
    }
    return out;
}

void MakeOpaque(PixelImage& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
}

PixelImage ResizeByArea(const PixelImage& image, int w, int h) {
    PixelImage out{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
    const auto offset = [](const PixelImage& img, int x, int y) {
        return (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
    };
    for (int y = 0; y < h; ++y) {
        // When shrinking, each box starts where the last ended: 5 rows into 2 give rows 0-1 and
        // 2-4. When enlarging, the division can leave a box empty; the max keeps one row in it, so
        // n below is never 0.
        const int y0 = y * image.height / h, y1 = std::max(y0 + 1, (y + 1) * image.height / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * image.width / w, x1 = std::max(x0 + 1, (x + 1) * image.width / w);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += image.rgba[offset(image, sx, sy) + static_cast<size_t>(c)];
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                out.rgba[offset(out, x, y) + static_cast<size_t>(c)] =
                    static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return out;
}

} // namespace platform
