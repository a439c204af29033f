#include "platform/render/DrawList.h"

namespace platform {

bool DrawList::GradientCall::operator==(const GradientCall& o) const {
    if (px != o.px || keys.size() != o.keys.size()) return false;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].time != o.keys[i].time || keys[i].color != o.keys[i].color) return false;
    return true;
}

bool DrawList::SpriteCall::operator==(const SpriteCall& o) const {
    const bool samePixels = !pixels.owner_before(o.pixels) && !o.pixels.owner_before(pixels);
    return samePixels && key == o.key && px == o.px && tint == o.tint;
}

bool DrawList::TextCall::operator==(const TextCall& o) const {
    return text == o.text && box == o.box && pixelSize == o.pixelSize && color == o.color &&
           alignment == o.alignment && richText == o.richText && wordWrap == o.wordWrap &&
           static_cast<bool>(modifyMesh) == static_cast<bool>(o.modifyMesh) && meshKey == o.meshKey;
}

bool DrawList::DrawSprite(const Sprite& sprite, const Rect& px, Color tint) {
    if (!target_.CanDrawSprite(sprite)) return false;
    calls_.push_back(SpriteCall{sprite.key, sprite.pixels, px, tint});
    return true;
}

void DrawList::Replay() {
    for (const Call& call : calls_) {
        if (const auto* c = std::get_if<ClearCall>(&call)) {
            target_.Clear(c->color);
        } else if (const auto* f = std::get_if<FillCall>(&call)) {
            target_.FillRect(f->px, f->color);
        } else if (const auto* g = std::get_if<GradientCall>(&call)) {
            target_.FillGradient(g->px, g->keys);
        } else if (const auto* s = std::get_if<SpriteCall>(&call)) {
            std::shared_ptr<const PixelImage> pixels = s->pixels.lock();
            if (s->key.empty() && !pixels) continue; // its picture went within the frame
            target_.DrawSprite(Sprite{s->key, std::move(pixels)}, s->px, s->tint);
        } else if (const auto* t = std::get_if<TextCall>(&call)) {
            target_.DrawText(*t);
        } else if (const auto* clip = std::get_if<ClipCall>(&call)) {
            target_.SetClip(clip->px ? &*clip->px : nullptr);
        }
    }
    target_.SetClip(nullptr);
}

void DrawList::EndFrame() {
    last_.swap(calls_);
    calls_.clear();
}

} // namespace platform
