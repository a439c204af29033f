#pragma once
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextAnchor.h"
#include "platform/render/TextMesh.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;

namespace platform {

class AssetStore;

struct TextDraw {
    std::string text;
    Rect box;      // pixels
    int pixelSize; // font size in pixels
    Color color;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = false;
    bool wordWrap = true;
    MeshModifier modifyMesh; // rewrites the colours of the text's mesh; empty: the text's own colours
    std::string meshKey;     // tells apart texts drawn with differently set effects
};

// Textures a renderer holds: asset pictures (one per asset key, bounded by the assets folder), pictures
// made at run time (screenshots; freed once no sprite holds their pixels), rendered texts (a bounded
// cache, least recently drawn out first) and, in software, the pictures scaled and tinted to the sizes
// they are drawn at (a few per picture).
struct RendererCacheSizes {
    size_t assetTextures = 0;
    size_t pictureTextures = 0;
    size_t textTextures = 0;
    size_t sizedTextures = 0;
};

// Draws in screen pixels (y down). The SDL backend serves both a window and an offscreen surface.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Clear(Color c) = 0;
    virtual void FillRect(const Rect& px, Color c) = 0;
    // Vertical gradient over the whole rectangle, keys at times 0 (top) .. 1 (bottom).
    virtual void FillGradient(const Rect& px, const std::vector<GradientKey>& keys) = 0;
    // Returns false when the sprite cannot be drawn (missing asset): the caller keeps its look.
    virtual bool DrawSprite(const Sprite& sprite, const Rect& px, Color tint) = 0;
    // Whether DrawSprite would draw it (without drawing, and without decoding a picture not decoded yet).
    virtual bool CanDrawSprite(const Sprite& /*sprite*/) { return true; }
    // The asset pictures a frame is about to draw, in drawing order, at the pixels and tints drawn: those
    // not decoded yet may be decoded and sized together (in software, on several threads).
    struct SpriteDraw {
        std::string_view key;
        Rect px;
        Color tint;
    };
    virtual void PrepareSprites(const std::vector<SpriteDraw>& /*draws*/) {}
    virtual void DrawText(const TextDraw& text) = 0;
    // Pixels of the frame drawn so far; nullopt when this renderer keeps none.
    virtual std::optional<PixelImage> ReadPixels(const Rect& px) = 0;
    virtual void Present() = 0;
    // Shows only the given boxes of the frame, the rest staying as last shown (a target that keeps its
    // pixels); by default the whole frame.
    virtual void PresentBoxes(const std::vector<PixelBox>& /*boxes*/) { Present(); }
    // Whether the pixels drawn stay as they are until drawn over, across presenting: a frame may then be
    // drawn again only where it changed.
    virtual bool KeepsFrame() const { return false; }
    // The pixels DrawText would cover.
    virtual Rect TextBounds(const TextDraw& text) { return text.box; }
    // Later draws stay inside `px`; null draws everywhere again.
    virtual void SetClip(const Rect* /*px*/) {}
    virtual void Resize(int /*width*/, int /*height*/) {}
    // A new scene: textures of the old one's texts and pictures go.
    virtual void PurgeSceneCaches() {}
    // End of a frame: textures of pictures no sprite holds any more go.
    virtual void ReleaseUnused() {}
    virtual RendererCacheSizes CacheSizes() const { return {}; }
};

// Draws nothing: logic tests that need no pixels.
class NullRenderer : public Renderer {
public:
    NullRenderer(int w, int h) : w_(w), h_(h) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void Clear(Color) override {}
    void FillRect(const Rect&, Color) override {}
    void FillGradient(const Rect&, const std::vector<GradientKey>&) override {}
    bool DrawSprite(const Sprite&, const Rect&, Color) override { return true; }
    void DrawText(const TextDraw&) override {}
    std::optional<PixelImage> ReadPixels(const Rect&) override { return std::nullopt; }
    void Present() override {}
    void Resize(int w, int h) override {
        if (w <= 0 || h <= 0) return; // a window renderer asks its window; this one has none
        w_ = w;
        h_ = h;
    }

private:
    int w_, h_;
};

// Font file that can show Simplified Chinese (fontconfig's match, face 0 of it); empty when none is
// installed. The game itself chooses a face per language (FontDiscovery.h).
std::string FindDefaultFont();

// A window renderer (vsync) or, with `window` null, a software renderer on an offscreen surface.
// Throws std::runtime_error with a plain message when SDL or the font cannot be set up.
std::unique_ptr<Renderer> MakeSdlRenderer(SDL_Window* window, int width, int height, const AssetStore& assets,
                                          const std::string& fontPath, int fontIndex = 0);

} // namespace platform
