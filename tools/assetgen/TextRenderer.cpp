/*
 * Turns UTF-8 text into cropped canvases and scales them onto other canvases. DrawCentred calls
 * Render, which takes the mutex, gets a font from a cache keyed by point size, has SDL_ttf draw
 * the text and stamps the result onto a Canvas, outline first. The crop works on local data only,
 * so the lock is released before it. Fonts open on first use and stay open until the renderer is
 * destroyed.
 */
#include "TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr RenderSurface(TTF_Font* font, const std::string& utf8, Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Alpha stays at 255 here because Stamp applies the colour's own alpha later as opacity; using
    // it in both places would count it twice.
    const SDL_Color color{byte(c.r), byte(c.g), byte(c.b), 255};
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, utf8.c_str(), color));
    if (!rendered) throw std::runtime_error("cannot render text '" + utf8 + "': " + TTF_GetError());
    // RGBA32 puts the bytes in the order r, g, b, a on any platform, which Stamp relies on when it
    // reads p[0] to p[3].
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(std::string("cannot convert text surface: ") + SDL_GetError());
    return rgba;
}

// Blends a straight-alpha RGBA surface onto the canvas at a pixel offset.
void Stamp(Canvas& canvas, const SDL_Surface* s, int ox, int oy, float opacity) {
    const auto* bytes = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            // Rows are stepped by pitch, as a surface may pad them beyond w * 4 bytes.
            const Uint8* p = bytes + y * s->pitch + x * 4;
            const float a = p[3] / 255.0f * opacity;
            const int tx = x + ox, ty = y + oy;
            if (a <= 0 || tx < 0 || ty < 0 || tx >= canvas.Width() || ty >= canvas.Height()) continue;
            Color& d = canvas.At(tx, ty);
            const float keep = 1 - a;
            // The stored colour ends up multiplied by its alpha: half-opaque white over an
            // all-zero pixel gives 0.5 in all four channels.
            d = {p[0] / 255.0f * a + d.r * keep, p[1] / 255.0f * a + d.g * keep,
                 p[2] / 255.0f * a + d.b * keep, a + d.a * keep};
        }
    }
}

} // namespace

void TextRenderer::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

TextRenderer::TextRenderer(std::filesystem::path fontPath) : fontPath_(std::move(fontPath)) {
    if (!std::filesystem::exists(fontPath_)) {
        throw std::runtime_error("font not found: " + fontPath_.string() +
                                 " (install the Debian package fonts-wqy-microhei, or set GRIDSLIDE_FONT)");
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    Font(64); // fail now, with the font's name, rather than at the first text
}

TextRenderer::~TextRenderer() {
    // Members are destroyed after this body, so without the clear the fonts would be closed after
    // SDL_ttf had shut down.
    fonts_.clear();
    TTF_Quit();
}

// Callers hold mutex_, since this may add to fonts_; the constructor can go without because no
// other thread has the object yet. The returned pointer stays owned by the cache.
TTF_Font* TextRenderer::Font(int pointSize) const {
    auto found = fonts_.find(pointSize);
    if (found != fonts_.end()) return found->second.get();
    TTF_Font* font = TTF_OpenFont(fontPath_.string().c_str(), pointSize);
    if (!font) throw std::runtime_error("cannot open font " + fontPath_.string() + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(pointSize, font);
    return font;
}

Canvas TextRenderer::Render(const std::string& utf8, int pointSize, Color fill, int outlinePixels,
                            Color outline) const {
    std::unique_lock lock(mutex_);
    TTF_Font* font = Font(pointSize);
    SurfacePtr body = RenderSurface(font, utf8, fill);
    const int pad = std::max(outlinePixels, 0);
    Canvas full(body->w + 2 * pad, body->h + 2 * pad);
    if (pad > 0) {
        // The outline is a setting of the cached font, so it goes back to 0 before the font is
        // used again. The ring surface is larger by pad on each side, hence its stamp at 0, 0 and
        // the body's at pad, pad.
        TTF_SetFontOutline(font, pad);
        SurfacePtr ring = RenderSurface(font, utf8, outline);
        TTF_SetFontOutline(font, 0);
        Stamp(full, ring.get(), 0, 0, outline.a);
    }
    Stamp(full, body.get(), pad, pad, fill.a);
    lock.unlock();

    // The bounds start inside out, so maxX is still -1 if no pixel has alpha above 0.02.
    int minX = full.Width(), minY = full.Height(), maxX = -1, maxY = -1;
    for (int y = 0; y < full.Height(); ++y) {
        for (int x = 0; x < full.Width(); ++x) {
            if (full.At(x, y).a > 0.02f) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    }
    // Text without ink, such as a space, still yields a 1 x 1 canvas, so DrawCentred never divides
    // by a zero width or height.
    if (maxX < 0) return Canvas(1, 1);
    Canvas cropped(maxX - minX + 1, maxY - minY + 1);
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) cropped.At(x - minX, y - minY) = full.At(x, y);
    }
    return cropped;
}

void TextRenderer::DrawCentred(Canvas& target, const std::string& utf8, float cx, float cy, float maxWidth,
                               float maxHeight, Color fill, float outlineFraction, Color outline) const {
    // Render at about twice the final size, then shrink: smoother than rendering small.
    const int pointSize = std::clamp(static_cast<int>(maxHeight * 2.2f), 8, 640);
    // Tied to the point size so the outline keeps its proportion after scaling: size 100 with a
    // fraction of 0.04 gives 4 pixels.
    const int outlinePixels = static_cast<int>(pointSize * outlineFraction + 0.5f);
    const Canvas text = Render(utf8, pointSize, fill, outlinePixels, outline);
    // The smaller ratio fits both limits without distortion: 200 x 50 text in a 100 x 100 box gets
    // k = 0.5 and is drawn 100 x 25.
    const float k = std::min(maxWidth / text.Width(), maxHeight / text.Height());
    const float w = text.Width() * k, h = text.Height() * k;
    target.Draw(text, cx - w / 2, cy - h / 2, w, h);
}

} // namespace assetgen
