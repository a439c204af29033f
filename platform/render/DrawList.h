#pragma once
// The draw calls of one frame, recorded instead of drawn: a frame that would draw exactly what the
// last drawn frame drew is not drawn again, so a game that stands still costs no blits.

#include "platform/render/Renderer.h"

#include <memory>
#include <optional>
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

    // Recorded for the frame being built.
    void Clear(Color c) override { calls_.push_back(ClearCall{c}); }
    void FillRect(const Rect& px, Color c) override { calls_.push_back(FillCall{px, c}); }
    void FillGradient(const Rect& px, const std::vector<GradientKey>& keys) override {
        calls_.push_back(GradientCall{px, keys});
    }
    bool DrawSprite(const Sprite& sprite, const Rect& px, Color tint) override;
    void DrawText(const TextDraw& text) override { calls_.push_back(text); }
    void SetClip(const Rect* px) override {
        calls_.push_back(ClipCall{px ? std::optional<Rect>(*px) : std::nullopt});
    }
    void Present() override {}

    // This frame's calls are the ones the last drawn frame drew, in the same order.
    bool SameAsLast() const { return calls_ == last_; }
    // Draws this frame's calls on the target.
    void Replay();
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
    struct ClipCall {
        std::optional<Rect> px;
        bool operator==(const ClipCall&) const = default;
    };
    using Call = std::variant<ClearCall, FillCall, GradientCall, SpriteCall, TextCall, ClipCall>;

    Renderer& target_;
    std::vector<Call> calls_;
    std::vector<Call> last_;
};

} // namespace platform
