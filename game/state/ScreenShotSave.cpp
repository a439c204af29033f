// The level's picture: a capture of the screen, scaled down and stored as PNG.
#include "game/db/SQLiteHelper.h"
#include "game/state/CommonLib.h"
#include "platform/device/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/PngCodec.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Bilinear sample of every channel at the normalized position (u, v), rows from the top.
void Sample(const platform::PixelImage& src, float u, float v, std::uint8_t* out) {
    // Pixel centres lie half a pixel in, so 0.5 is taken off to reach an index: with width 4, u =
    // 0.125 gives column 0 and u = 0.5 gives 1.5, halfway between columns 1 and 2. The clamp keeps
    // positions near an edge inside the picture.
    const float fx =
        std::clamp(u * static_cast<float>(src.width) - 0.5f, 0.0f, static_cast<float>(src.width - 1));
    const float fy =
        std::clamp(v * static_cast<float>(src.height) - 0.5f, 0.0f, static_cast<float>(src.height - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // In the last column or row the neighbour is the pixel itself, which keeps the reads inside
    // rgba.
    const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
    const float ax = fx - static_cast<float>(x0), ay = fy - static_cast<float>(y0);
    auto at = [&](int x, int y, int ch) {
        return static_cast<float>(src.rgba[(static_cast<size_t>(y) * src.width + x) * 4 + ch]);
    };
    for (int ch = 0; ch < 4; ++ch) {
        const float top = at(x0, y0, ch) * (1 - ax) + at(x1, y0, ch) * ax;
        const float bottom = at(x0, y1, ch) * (1 - ax) + at(x1, y1, ch) * ax;
        // The weights add up to 1, so the result stays within 0 to 255; lround takes the nearest
        // value where the cast alone would cut off the fraction.
        out[ch] = static_cast<std::uint8_t>(std::lround(top * (1 - ay) + bottom * ay));
    }
}

platform::PixelImage Resize(const platform::PixelImage& src, int pResizeMax) {
    const int longer = std::max(src.width, src.height), shorter = std::min(src.width, src.height);
    // Multiplying before dividing keeps the ratio in integers, truncated at the end: 1000 by 300
    // with pResizeMax 256 gives 256 by 76.
    const int other = pResizeMax * shorter / longer;
    platform::PixelImage out;
    out.width = src.width >= src.height ? pResizeMax : other;
    out.height = src.width >= src.height ? other : pResizeMax;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    // Each new pixel is sampled at its centre, which matches the half-pixel shift in Sample: at an
    // unchanged width of 4, x = 1 gives u = 0.375 and lands exactly on column 1.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            Sample(src, (static_cast<float>(x) + 0.5f) / static_cast<float>(out.width),
                   (static_cast<float>(y) + 0.5f) / static_cast<float>(out.height),
                   &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4]);
    return out;
}
} // namespace

platform::Sequence CommonLib::ScreenShotSave(int pLevelId, int pScreenShotX, int pScreenShotY,
                                             int pScreenShotW, int pScreenShotH, int pResizeMax) {
    co_await platform::EndOfFrame();
    platform::Engine& engine = platform::Engine::Instance();
    if (pScreenShotW <= 0 || pScreenShotH <= 0) co_return;
    // The rectangle is given from the bottom of the screen; the renderer counts rows from the top.
    const float top = static_cast<float>(engine.ScreenHeight() - pScreenShotY - pScreenShotH);
    // On a screen 1920 high, a rectangle 1000 high that starts 400 above the bottom has its top at
    // row 520.
    auto capture = engine.ReadScreen({static_cast<float>(pScreenShotX), top, static_cast<float>(pScreenShotW),
                                      static_cast<float>(pScreenShotH)});
    // A picture without pixels must stop here, because Resize divides by the longer side and
    // Sample clamps to width - 1 and height - 1.
    if (!capture || capture->width == 0 || capture->height == 0) {
        platform::Log("no screen picture of level " + std::to_string(pLevelId) +
                      ": this renderer keeps no pixels");
        co_return;
    }
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
    for (size_t i = 3; i < capture->rgba.size(); i += 4)
        capture->rgba[i] = 255; // stored without transparency
    // With pResizeMax 0 the capture is encoded at its own size; a positive value becomes the
    // longer side, which also enlarges a smaller capture.
    const std::vector<std::uint8_t> png =
        EncodePng(pResizeMax != 0 ? Resize(*capture, pResizeMax) : *capture);
    if (png.empty()) co_return;
    SQLiteHelper helper;
    helper.WriteLevelScreenShotRecord(pLevelId, png);
    helper.CloseDatabase();
}

} // namespace game
