/*
 * Compares the recorded calls with those of the last drawn frame and redraws as little as the
 * target allows. Record stores each call with its clip and the pixels it may touch; Replay then
 * either draws the whole list or asks Damage for boxes and draws the calls that reach into each
 * box. EndFrame must come after Replay, because Damage needs the previous frame still in last_.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace platform {

// The sizes are compared before the loop, so one index is valid in both key lists.
bool DrawList::GradientCall::operator==(const GradientCall& o) const {
    if (px != o.px || keys.size() != o.keys.size()) return false;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].time != o.keys[i].time || keys[i].color != o.keys[i].color) return false;
    return true;
}

// Compares the owners of the pictures, not their addresses. This still works once a picture has
// been freed, and a new picture that lands at the same address does not pass for the old one. Two
// calls without pixels count as the same owner, so the key decides.
bool DrawList::SpriteCall::operator==(const SpriteCall& o) const {
    const bool samePixels = !pixels.owner_before(o.pixels) && !o.pixels.owner_before(pixels);
    return samePixels && key == o.key && px == o.px && tint == o.tint;
}

bool DrawList::TextCall::operator==(const TextCall& o) const {
    return text == o.text && box == o.box && pixelSize == o.pixelSize && color == o.color &&
           alignment == o.alignment && richText == o.richText && wordWrap == o.wordWrap &&
           static_cast<bool>(modifyMesh) == static_cast<bool>(o.modifyMesh) && meshKey == o.meshKey;
}

namespace {

// Position and size are cut to whole pixels before they are added: on a screen 100 wide, a rect
// from 0 with width 99.6 reaches only 99 and does not cover.
bool CoversScreen(const Rect& r, int w, int h) {
    return r.x <= 0 && r.y <= 0 && static_cast<int>(r.x) + static_cast<int>(r.w) >= w &&
           static_cast<int>(r.y) + static_cast<int>(r.h) >= h;
}

// The changed areas as boxes of whole grid cells (about a thirty-second of the screen's width): cells
// touched by a change, row by row in runs, a run that continues the one above it joined to its box. Many
// small changes far apart (sparks) stay many small boxes; changes close together become one.
std::vector<PixelBox> CellBoxes(const std::vector<PixelBox>& changed, int width, int height) {
    // A width of 1920 gives cells of 60 pixels, and a width of 480 gives 16 rather than 15. The
    // counts below round up, so a width of 1000 has cells of 31 and 33 columns, the last one
    // partly off the screen.
    const int cell = std::max(16, width / 32);
    const int cols = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    std::vector<unsigned char> dirty(static_cast<size_t>(cols) * static_cast<size_t>(rows), 0);
    // Box ends are exclusive, hence the minus one: a box from 0 to 60 stays in cell 0 when cells
    // are 60 wide. The boxes must be non-empty and lie on the screen, or the index would leave the
    // grid; Record and Damage see to that.
    for (const PixelBox& b : changed)
        for (int y = b.y0 / cell; y <= (b.y1 - 1) / cell; ++y)
            for (int x = b.x0 / cell; x <= (b.x1 - 1) / cell; ++x)
                dirty[static_cast<size_t>(y) * static_cast<size_t>(cols) + static_cast<size_t>(x)] = 1;
    std::vector<PixelBox> boxes;
    // Indices, not pointers, because push_back may move the boxes.
    std::vector<size_t> open, nextOpen; // boxes whose last row is the row above, by index
    for (int y = 0; y < rows; ++y) {
        nextOpen.clear();
        for (int x = 0; x < cols;) {
            if (!dirty[static_cast<size_t>(y) * static_cast<size_t>(cols) + static_cast<size_t>(x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < cols &&
                   dirty[static_cast<size_t>(y) * static_cast<size_t>(cols) + static_cast<size_t>(end)])
                ++end;
            // The last column and row are trimmed to the screen here.
            const PixelBox run{x * cell, y * cell, std::min(width, end * cell),
                               std::min(height, (y + 1) * cell)};
            // Only a run with exactly the same left and right edges extends a box. A wider or
            // narrower one starts its own, so the boxes never overlap.
            auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
                return boxes[i].x0 == run.x0 && boxes[i].x1 == run.x1;
            });
            if (above != open.end()) {
                boxes[*above].y1 = run.y1;
                nextOpen.push_back(*above);
            } else {
                boxes.push_back(run);
                nextOpen.push_back(boxes.size() - 1);
            }
            x = end;
        }
        open.swap(nextOpen);
    }
    return boxes;
}

} // namespace

// The stored bounds decide which areas count as changed and which calls a box needs, so they must
// not be smaller than what the call paints.
void DrawList::Record(Call call, PixelBox bounds) {
    bounds = bounds.Intersect({0, 0, Width(), Height()});
    if (clip_) bounds = bounds.Intersect(*clip_);
    calls_.push_back(Entry{std::move(call), clip_, bounds});
}

bool DrawList::DrawSprite(const Sprite& sprite, const Rect& px, Color tint) {
    // The refusal has to be given now, since the drawing itself happens later in Replay, when the
    // caller can no longer react.
    if (!target_.CanDrawSprite(sprite)) return false;
    Record(SpriteCall{sprite.key, sprite.pixels, px, tint}, CoveredPixels(px));
    return true;
}

void DrawList::DrawText(const TextDraw& text) {
    const Rect bounds = target_.TextBounds(text);
    Record(TextCall{text}, CoveredPixels(bounds));
}

// The box alters only a clear. The other calls are issued in full and rely on the clip that Replay
// has set before.
void DrawList::Draw(const Call& call, const std::optional<PixelBox>& box) {
    if (const auto* c = std::get_if<ClearCall>(&call)) {
        // A clear ignores the clip: inside a box it is an opaque fill of the box.
        if (box)
            target_.FillRect(box->ToRect(), {c->color.r, c->color.g, c->color.b, 1});
        else
            target_.Clear(c->color);
    } else if (const auto* f = std::get_if<FillCall>(&call)) {
        target_.FillRect(f->px, f->color);
    } else if (const auto* g = std::get_if<GradientCall>(&call)) {
        target_.FillGradient(g->px, g->keys);
    } else if (const auto* s = std::get_if<SpriteCall>(&call)) {
        std::shared_ptr<const PixelImage> pixels = s->pixels.lock();
        if (s->key.empty() && !pixels) return; // its picture went within the frame
        target_.DrawSprite(Sprite{s->key, std::move(pixels)}, s->px, s->tint);
    } else if (const auto* t = std::get_if<TextCall>(&call)) {
        target_.DrawText(*t);
    }
}

// The first call paints every pixel of the screen opaquely, so that drawing a box again starts from
// nothing of the last frame.
bool DrawList::BeginsWithCover() const {
    if (calls_.empty() || calls_.front().clip) return false;
    const Call& first = calls_.front().call;
    if (std::holds_alternative<ClearCall>(first)) return true;
    if (const auto* f = std::get_if<FillCall>(&first))
        return f->color.a >= 1 && CoversScreen(f->px, Width(), Height());
    if (const auto* g = std::get_if<GradientCall>(&first))
        return !g->keys.empty() && CoversScreen(g->px, Width(), Height()) &&
               std::all_of(g->keys.begin(), g->keys.end(),
                           [](const GradientKey& k) { return k.color.a >= 1; });
    return false;
}

std::vector<PixelBox> DrawList::Damage() const {
    // What both frames draw first and last, in the same order, they draw alike; the calls between are
    // the change, in the old frame's places and the new one's.
    size_t prefix = 0;
    while (prefix < calls_.size() && prefix < last_.size() && calls_[prefix] == last_[prefix]) ++prefix;
    // The suffix may use only what the prefix left over, so no call is counted twice. If the last
    // frame drew A A and this one draws A, the prefix is 1, the suffix 0, and the second old A is
    // the change.
    size_t suffix = 0;
    while (suffix < calls_.size() - prefix && suffix < last_.size() - prefix &&
           calls_[calls_.size() - 1 - suffix] == last_[last_.size() - 1 - suffix])
        ++suffix;
    std::vector<PixelBox> changed;
    // Adding the suffix to i, instead of subtracting it from the size, keeps the unsigned
    // arithmetic from wrapping.
    for (const auto* list : {&last_, &calls_})
        for (size_t i = prefix; i + suffix < list->size(); ++i)
            if (!(*list)[i].bounds.Empty()) changed.push_back((*list)[i].bounds);
    return CellBoxes(changed, Width(), Height());
}

std::vector<PixelBox> DrawList::Replay(bool whole) {
    const std::pair size{Width(), Height()};
    // Each condition is needed: the boxes are right only over the kept pixels of a frame of the
    // same size. lastSize_ starts at -1, so the first frame is drawn whole.
    const bool partial = !whole && target_.KeepsFrame() && size == lastSize_ && BeginsWithCover();
    lastSize_ = size;
    std::optional<PixelBox> clip;
    // Without this flag a first call with no clip would look already set, and a clip left on the
    // target would stay in force.
    bool clipSet = false;
    const auto useClip = [&](const std::optional<PixelBox>& wanted) {
        if (clipSet && wanted == clip) return;
        clip = wanted;
        clipSet = true;
        if (clip) {
            const Rect r = clip->ToRect();
            target_.SetClip(&r);
        } else {
            target_.SetClip(nullptr);
        }
    };
    // Covers the keyed sprites of the whole frame, including those that no changed box touches.
    std::vector<SpriteDraw> sprites;
    for (const Entry& entry : calls_)
        if (const auto* sprite = std::get_if<SpriteCall>(&entry.call); sprite && !sprite->key.empty())
            sprites.push_back({sprite->key, sprite->px, sprite->tint});
    target_.PrepareSprites(sprites);
    std::vector<PixelBox> drawn;
    if (!partial) {
        for (const Entry& entry : calls_) {
            useClip(entry.clip);
            Draw(entry.call, std::nullopt);
        }
        drawn.push_back({0, 0, size.first, size.second});
    } else {
        drawn = Damage();
        // Every box is built up from the covering first call through all calls that touch it, in
        // recorded order, so translucent layers blend as in a full redraw.
        for (const PixelBox& box : drawn)
            for (const Entry& entry : calls_) {
                const PixelBox inside = entry.clip ? entry.clip->Intersect(box) : box;
                if (inside.Empty() || entry.bounds.Intersect(box).Empty()) continue;
                useClip(inside);
                Draw(entry.call, inside);
            }
    }
    target_.SetClip(nullptr);
    return drawn;
}

// Replay reads calls_, so the lists trade places for its duration and the frame being built comes
// back untouched. Drawing whole also keeps Damage from comparing them the wrong way round.
void DrawList::ReplayLastWhole() {
    calls_.swap(last_);
    Replay(true);
    calls_.swap(last_);
}

void DrawList::EndFrame() {
    // Swapping before clearing lets both lists reuse their memory from frame to frame.
    last_.swap(calls_);
    calls_.clear();
    clip_.reset();
}

} // namespace platform
