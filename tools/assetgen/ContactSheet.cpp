/*
 * Reads finished sprites back from disk and lays them out, ten to a row, on one labelled sheet.
 * WriteContactSheet keeps the sink's keys that have a PNG under its root, LoadPng turns those
 * files into premultiplied canvases, and the scaled pictures and names are painted over a
 * checkerboard before saving. The sprites must therefore be on disk before the sheet is asked for.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

Canvas LoadPng(const std::filesystem::path& path) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.string().c_str()),
                                                                    SDL_FreeSurface);
    if (!loaded) throw std::runtime_error("cannot read " + path.string() + ": " + IMG_GetError());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(std::string("cannot convert ") + path.string());
    Canvas canvas(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Steps by pitch because SDL may pad a row beyond four bytes per pixel.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            // The surface holds straight colour but Canvas stores premultiplied, so red 255 at
            // alpha 128 becomes about 0.5.
            const float a = row[x * 4 + 3] / 255.0f;
            canvas.At(x, y) = {row[x * 4] / 255.0f * a, row[x * 4 + 1] / 255.0f * a,
                               row[x * 4 + 2] / 255.0f * a, a};
        }
    }
    return canvas;
}

} // namespace

void WriteContactSheet(const AssetSink& sink, const TextRenderer& text, const std::filesystem::path& output) {
    std::vector<std::string> sprites;
    for (const std::string& key : sink.Keys()) {
        if (std::filesystem::exists(sink.Root() / (key + ".png"))) sprites.push_back(key);
    }
    const int cell = 160, label = 28, columns = 10;
    // Rounds up, so 11 sprites take 2 rows; with no sprites the sheet still gets one row's height.
    const int rows = static_cast<int>((sprites.size() + columns - 1) / columns);
    Canvas sheet(columns * cell, std::max(rows, 1) * (cell + label));
    // A checkerboard shows where sprites are transparent.
    sheet.PaintEach([](Vec2 p) {
        const bool dark = (static_cast<int>(p.x / 16) + static_cast<int>(p.y / 16)) % 2 == 0;
        return dark ? Hex(0x9A9A9A) : Hex(0xC4C4C4);
    });
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Canvas sprite = LoadPng(sink.Root() / (sprites[i] + ".png"));
        // The smaller ratio fits both sides into 152 pixels: a 304 by 152 sprite gets 0.5, and
        // small sprites are enlarged.
        const float k = std::min(static_cast<float>(cell - 8) / sprite.Width(),
                                 static_cast<float>(cell - 8) / sprite.Height());
        const float w = sprite.Width() * k, h = sprite.Height() * k;
        const float x = static_cast<float>(i % columns) * cell,
                    y = static_cast<float>(i / columns) * (cell + label);
        sheet.Draw(sprite, x + (cell - w) / 2, y + (cell - h) / 2, w, h);
        // Without a slash, find returns npos and adding one wraps to 0, which keeps the whole key.
        const std::string name = sprites[i].substr(sprites[i].find('/') + 1);
        text.DrawCentred(sheet, name, x + cell / 2.0f, y + cell + label / 2.0f, cell - 6, label - 12,
                         Hex(0x101010));
    }
    sheet.SavePng(output);
}

} // namespace assetgen
