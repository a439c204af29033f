#pragma once
// The draw calls of one frame, recorded instead of drawn: a frame that would draw exactly what the
// last drawn frame drew is not drawn again, so a game that stands still costs no blits; one that
// differs is drawn again only inside the boxes where the two lists differ, when the target keeps its
// pixels between frames, so what moves costs in proportion to the area it changes.

#include "platform/render/Renderer.h"

#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class DrawList : public Renderer {
public:
    explicit DrawList(Renderer& target) : target_(target) {}

    // The frame's size, pixels and caches are the target's.
    int Width() const override { return target_.Width(); }
    int Height() const override { return target_.Height(); }
    std::optional<PixelImage> ReadPixels(const Rect& px) override { return target_.ReadPixels(px); }
    void Resize(int width, int height) override { target_.Resize(width, height); }
    void PurgeSceneCaches() override { target_.PurgeSceneCaches(); }
    void ReleaseUnused() override { target_.ReleaseUnused(); }
    RendererCacheSizes CacheSizes() const override { return target_.CacheSizes(); }
    bool CanDrawSprite(const Sprite& sprite) override { return target_.CanDrawSprite(sprite); }
    void PrepareSprites(const std::vector<SpriteDraw>& draws) override { target_.PrepareSprites(draws); }

    // Recorded for the frame being built.
    void Clear(Color c) override { Record(ClearCall{c}, {0, 0, Width(), Height()}); }
    void FillRect(const Rect& px, Color c) override { Record(FillCall{px, c}, CoveredPixels(px)); }
    void FillGradient(const Rect& px, const std::vector<GradientKey>& keys) override {
        Record(GradientCall{px, keys}, CoveredPixels(px));
    }
    bool DrawSprite(const Sprite& sprite, const Rect& px, Color tint) override;
    void DrawText(const TextDraw& text) override;
    void SetClip(const Rect* px) override { clip_ = px ? std::optional(ClipPixels(*px)) : std::nullopt; }
    void Present() override {}

    // This frame's calls are the ones the last drawn frame drew, in the same order.
    bool SameAsLast() const { return calls_ == last_; }
    // Draws this frame's calls on the target: only inside the boxes where they differ from the last
    // drawn frame's, or everywhere when `whole`, when the target does not keep its pixels, when its size
    // changed or when the frame does not begin by covering the screen. Returns the boxes drawn.
    std::vector<PixelBox> Replay(bool whole);
    // The last drawn frame's calls drawn again everywhere (between frames).
    void ReplayLastWhole();
    // This frame's calls become the last drawn frame's; the next frame starts empty.
    void EndFrame();

private:
    struct ClearCall {
        Color color;
        bool operator==(const ClearCall&) const = default;
    };
    struct FillCall {
        Rect px;
        Color color;
        bool operator==(const FillCall&) const = default;
    };
    struct GradientCall {
        Rect px;
        std::vector<GradientKey> keys;
        bool operator==(const GradientCall& o) const;
    };
    // A picture made at run time is held weakly: a list kept for comparison never keeps it alive.
    struct SpriteCall {
        std::string key;
        std::weak_ptr<const PixelImage> pixels;
        Rect px;
        Color tint;
        bool operator==(const SpriteCall& o) const;
    };
    // Texts compare by what they show; an effect's mesh is told apart by its key, as the text cache does.
    struct TextCall : TextDraw {
        TextCall(const TextDraw& t) : TextDraw(t) {} // NOLINT: recorded as given
        bool operator==(const TextCall& o) const;
    };
    using Call = std::variant<ClearCall, FillCall, GradientCall, SpriteCall, TextCall>;
    // A call with the clip it was drawn under and the pixels it may touch within it.
    struct Entry {
        Call call;
        std::optional<PixelBox> clip;
        PixelBox bounds;
        bool operator==(const Entry& o) const { return call == o.call && clip == o.clip; }
    };

    void Record(Call call, PixelBox bounds);
    // Draws one call; `box` set: only there, on a target that keeps what lies outside it.
    void Draw(const Call& call, const std::optional<PixelBox>& box);
    bool BeginsWithCover() const;
    // The boxes where this frame differs from the last drawn one.
    std::vector<PixelBox> Damage() const;

    Renderer& target_;
    std::optional<PixelBox> clip_;
    std::vector<Entry> calls_;
    std::vector<Entry> last_;
    std::pair<int, int> lastSize_{-1, -1}; // the target's size when the last frame was drawn
};

} // namespace platform
