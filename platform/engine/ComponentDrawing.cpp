// How each drawable component draws itself.
#include "platform/engine/Components.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Image::Draw(const DrawContext& ctx) {
    if (!enabled || color.a <= 0) return;
    if (sprite.Empty() || !ctx.renderer.DrawSprite(sprite, ctx.screen, color))
        ctx.renderer.FillRect(ctx.screen, color);
}

void Text::Draw(const DrawContext& ctx) {
    if (!enabled || text.empty()) return;
    // Only the vertical scale counts: size 48 at 0.5 pixels per unit and scale 1 gives 24 pixels.
    const int pixelSize = static_cast<int>(std::lround(fontSize * ctx.PixelsPerUnit() * ctx.lossyScale.y));
    TextDraw draw{text, ctx.screen, pixelSize, color, alignment, richText, true, {}, {}};
    if (const auto* effect = Owner() ? Owner()->Get<BaseMeshEffect>() : nullptr;
        effect && effect->IsActive()) {
        // The callback holds a bare pointer, so the effect must outlive its use; the key goes with
        // it because texts are cached by it.
        draw.modifyMesh = [effect](VertexList& vh) { effect->ModifyMesh(vh); };
        draw.meshKey = effect->MeshKey();
    }
    ctx.renderer.DrawText(draw);
}

void ParticleEffect::Draw(const DrawContext& ctx) {
    if (!IsPlaying()) return;
    ctx.KeepAnimating();
    const Rect& px = ctx.screen;
    // Past the IsPlaying check the duration is above zero, so this division is sound; t grows from
    // 0 towards 1.
    const double t = (ctx.time - startedAt_) / duration;
    const Sprite spark{spriteKey, nullptr};
    for (int i = 0; i < sparkCount; ++i) {
        // The start time turns the whole ring, so bursts begun at different moments differ while
        // each keeps its angles from frame to frame.
        const double angle = i * 6.2831853 / sparkCount + startedAt_ * 3;
        // Odd sparks fly at 0.8 of the radius: at t 0.5 in a 200 pixel wide rectangle, even ones
        // stand 57.5 pixels out and odd ones 46.
        const float r = static_cast<float>(0.15 + 0.85 * t) * px.w * 0.5f * (i % 2 ? 0.8f : 1.0f);
        const float cx = px.x + px.w / 2 + static_cast<float>(std::cos(angle)) * r;
        const float cy = px.y + px.h / 2 + static_cast<float>(std::sin(angle)) * r;
        const float size = std::max(3.0f, px.w * 0.06f * static_cast<float>(1.2 - t));
        Color c = color;
        c.a *= static_cast<float>(1 - t);
        const Rect dot{cx - size / 2, cy - size / 2, size, size};
        if (!ctx.renderer.DrawSprite(spark, dot, c)) ctx.renderer.FillRect(dot, c);
    }
}

void SpriteRenderer::Draw(const DrawContext& ctx) {
    if (!enabled || sprite.Empty()) return;
    Rect drawn = ctx.screen;
    if (coverAspect > 0 && drawn.w > 0 && drawn.h > 0) {
        const float aspect = drawn.w / drawn.h;
        if (aspect > coverAspect) {
            // Too wide for the picture, so height overflows equally above and below: 1000 x 500
            // with aspect 1.6 becomes 625 high, starting 62.5 higher.
            const float h = drawn.w / coverAspect;
            drawn = {drawn.x, drawn.y + (drawn.h - h) / 2, drawn.w, h};
        } else if (aspect < coverAspect) {
            const float w = drawn.h * coverAspect;
            drawn = {drawn.x + (drawn.w - w) / 2, drawn.y, w, drawn.h};
        }
    }
    ctx.renderer.DrawSprite(sprite, drawn, color);
}

} // namespace platform
