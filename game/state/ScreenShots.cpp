// Level pictures: the end-of-frame capture of the board, stored as PNG, and read back for the list.

#include "game/state/ScreenShots.h"

#include "game/db/SQLiteHelper.h"
#include "game/db/StoredValueRules.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "platform/device/Log.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/render/ImageSampling.h"
#include "platform/render/PngCodec.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace game {

platform::PixelImage ResizeScreenShot(const platform::PixelImage& pCapture, int pResizeMax) {
    // Returning early for an empty capture also keeps the division by the longer side below away
    // from zero.
    if (pResizeMax <= 0 || pCapture.width <= 0 || pCapture.height <= 0) return pCapture;
    const long longer = std::max(pCapture.width, pCapture.height);
    const long shorter = std::min(pCapture.width, pCapture.height);
    // A capture of 1000 by 2 with pResizeMax 100 would truncate to a height of 0; the lower bound
    // leaves one row to encode.
    const int other = std::max(1, static_cast<int>(static_cast<long>(pResizeMax) * shorter / longer));
    platform::PixelImage out;
    out.width = pCapture.width >= pCapture.height ? pResizeMax : other;
    out.height = pCapture.width >= pCapture.height ? other : pResizeMax;
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    for (int y = 0; y < out.height; ++y) {
        // No half-pixel shift is added here, so v starts at 0 and stays below 1: four rows sample
        // at 0, 0.25, 0.5 and 0.75.
        const float v = static_cast<float>(y) / static_cast<float>(out.height);
        // y counts from the bottom while the buffer holds the top row first, so in a picture of
        // four rows y = 0 is written to row 3 and y = 3 to row 0.
        std::uint8_t* row =
            out.rgba.data() + static_cast<size_t>(out.height - 1 - y) * static_cast<size_t>(out.width) * 4;
        for (int x = 0; x < out.width; ++x) {
            const auto pixel =
                platform::SampleBilinear(pCapture, static_cast<float>(x) / static_cast<float>(out.width), v);
            std::memcpy(row + static_cast<size_t>(x) * 4, pixel.data(), 4);
        }
    }
    return out;
}

std::vector<std::uint8_t> ScreenShotCapture(platform::Engine& pEngine, int pLevelId, int pScreenShotX,
                                            int pScreenShotY, int pScreenShotW, int pScreenShotH,
                                            int pResizeMax) {
    // Each way of failing in this function logs its reason and returns an empty vector, so callers
    // need only test for empty.
    if (pScreenShotW <= 0 || pScreenShotH <= 0) {
        platform::Log("screenshot of level " + std::to_string(pLevelId) + " skipped: empty rectangle");
        return {};
    }
    // The rectangle counts rows from the bottom of the screen; the renderer from the top.
    const platform::Rect topDown{static_cast<float>(pScreenShotX),
                                 static_cast<float>(pEngine.ScreenHeight() - pScreenShotY - pScreenShotH),
                                 static_cast<float>(pScreenShotW), static_cast<float>(pScreenShotH)};
    // On a screen 800 high, a rectangle 300 high that starts 100 above the bottom is read from row
    // 400 down.
    std::optional<platform::PixelImage> capture = pEngine.ReadScreen(topDown);
    if (!capture) {
        platform::Log("screenshot of level " + std::to_string(pLevelId) +
                      " skipped: this renderer keeps no pixels or the rectangle lies off the screen");
        return {};
    }
    // This changes the capture in place and has to come before the scaling and encoding, which
    // work from its pixels.
    platform::MakeOpaque(*capture);
    std::vector<std::uint8_t> png = platform::EncodePng(ResizeScreenShot(*capture, pResizeMax));
    if (png.empty())
        platform::Log("screenshot of level " + std::to_string(pLevelId) + " skipped: PNG encoding failed");
    return png;
}

platform::Sequence ScreenShotSave(platform::Engine& pEngine, int pLevelId, int pScreenShotX, int pScreenShotY,
                                  int pScreenShotW, int pScreenShotH, int pResizeMax) {
    // The capture has to follow this wait, as it reads the frame being drawn. pEngine is held by
    // reference across the wait, so the engine must outlive the sequence.
    co_await platform::EndOfFrame();
    const std::vector<std::uint8_t> png = ScreenShotCapture(pEngine, pLevelId, pScreenShotX, pScreenShotY,
                                                            pScreenShotW, pScreenShotH, pResizeMax);
    // ScreenShotCapture has already logged why there is no picture.
    if (png.empty()) co_return;
    // An error escaping a sequence would end the process; the picture is not worth that.
    try {
        // Opening, writing and closing all sit inside the try, so a std::exception from any of
        // them is logged and the sequence still ends normally.
        SQLiteHelper db(Session(pEngine).save);
        db.WriteLevelScreenShotRecord(pLevelId, png);
        db.CloseDatabase();
    } catch (const std::exception& error) {
        platform::Log("screenshot of level " + std::to_string(pLevelId) + " not stored: " + error.what());
    }
}

std::shared_ptr<const platform::PixelImage> ScreenShotReadToTexure(int pLevelId, int /*pTextureW*/,
                                                                   int /*pTextureH*/, SQLiteHelper& db) {
    std::optional<std::vector<std::uint8_t>> png = ReadLevelScreenShot(db, pLevelId);
    // A level without a stored picture gives null with no log entry; bytes that do not decode also
    // give null but are logged below, so callers have a single case to handle.
    if (!png) return nullptr;
    std::optional<platform::PixelImage> picture = platform::DecodePng(*png);
    if (!picture) {
        platform::Log("stored picture of level " + std::to_string(pLevelId) + " is not a PNG; shown as none");
        return nullptr;
    }
    // Applied on reading as well as on capture, so the result does not depend on how the stored
    // picture was made.
    platform::MakeOpaque(*picture);
    // The pixels are moved, not copied, into a shared picture that its holders can read but not
    // change.
    return std::make_shared<const platform::PixelImage>(std::move(*picture));
}

std::optional<platform::Sprite> ScreenShotReadToSprite(int pLevelId, int pSpriteW, int pSpriteH,
                                                       SQLiteHelper& db) {
    std::shared_ptr<const platform::PixelImage> texture =
        ScreenShotReadToTexure(pLevelId, pSpriteW, pSpriteH, db);
    if (!texture) return std::nullopt;
    // The shared pointer is handed on to the sprite, so the pixels outlive this call without being
    // copied.
    return platform::Sprite{"", std::move(texture)};
}

} // namespace game
