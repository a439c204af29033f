// Scene drawing: the layout pass, the camera's background, what lies behind the canvas,
// then the scene's tree and the tree of objects kept across loads, each component drawing itself.
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace platform {

namespace {

void CollectLayoutElements(SceneObject& root, std::vector<LayoutElement*>& found) {
    root.ForEach([&found](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        for (const auto& c : o.Components())
            if (auto* e = dynamic_cast<LayoutElement*>(c.get())) found.push_back(e);
    });
}

struct BehindCanvasItem {
    SceneObject* object;
    Drawable* drawable;
};

void CollectBehindCanvas(SceneObject& root, std::vector<BehindCanvasItem>& found) {
    root.ForEach([&](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        for (const auto& c : o.Components())
            if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->BehindCanvas()) found.push_back({&o, d});
    });
}

// Edges that only touch do not overlap: 0 to 10 and 10 to 20 give width 0 and false. The result is
// written in either case, with sizes never below zero.
bool Intersect(const Rect& a, const Rect& b, Rect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return out.w > 0 && out.h > 0;
}

} // namespace

void Engine::LayOut() {
    std::vector<LayoutElement*> elements;
    CollectLayoutElements(*sceneRoot_, elements);
    CollectLayoutElements(*persistentRoot_, elements);
    // A stable sort keeps the order of collection within one LayoutOrder, scene objects before
    // kept ones.
    std::stable_sort(elements.begin(), elements.end(), [](const LayoutElement* a, const LayoutElement* b) {
        return a->LayoutOrder() < b->LayoutOrder();
    });
    for (LayoutElement* e : elements) e->ApplyLayout();
}

void Engine::Render() {
    LayOut();
    Camera* cam = MainCamera();
    Color clear = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
    // Cleared before anything is drawn: the drawables get a pointer to this flag, and clearing it
    // later would lose what they set.
    animating_ = false;
    // The first argument is true only when a camera exists, and DrawBackground relies on that when
    // it follows cam to the gradient keys.
    DrawBackground(cam ? cam->gradientEnabled && !cam->gradientKeys.empty() : false, clear);
    DrawBehindCanvas();
    DrawObject(*sceneRoot_);
    DrawObject(*persistentRoot_); // the banner and the ad overlay sit on top of every scene
    DrawFocus();
}

// The camera's background over the canvas; the screen is cleared first only where that leaves
// something showing through (bands beside the canvas, a see-through background).
void Engine::DrawBackground(bool gradient, Color color) {
    const Camera* cam = MainCamera();
    const Rect full = CanvasToScreen({0, 0, canvas_.x, canvas_.y});
    const bool opaque = gradient ? std::all_of(cam->gradientKeys.begin(), cam->gradientKeys.end(),
                                               [](const GradientKey& k) { return k.color.a >= 1; })
                                 : color.a >= 1;
    // On a screen 1080 wide, a canvas mapped to x 60 and width 960 leaves a band on each side, so
    // covers is false and the clear runs.
    const bool covers = full.x <= 0 && full.y <= 0 &&
                        static_cast<int>(full.x) + static_cast<int>(full.w) >= ScreenWidth() &&
                        static_cast<int>(full.y) + static_cast<int>(full.h) >= ScreenHeight();
    if (!opaque || !covers) drawList_->Clear({0, 0, 0, 1});
    if (gradient)
        drawList_->FillGradient(full, cam->gradientKeys);
    else
        drawList_->FillRect(full, color);
}

// Runs after both trees, when the clip stack is empty again, so no scroll view cuts the ring.
void Engine::DrawFocus() {
    if (!focus_.Shown()) return;
    const std::optional<Rect> canvas = focus_.FocusRect();
    if (!canvas) return;
    Gui::DrawFocusRing(*drawList_, CanvasToScreen(*canvas), focus_.RingUnit());
}

// Both trees are gathered before sorting, so SortingOrder ranks across them, and equal orders keep
// scene items first. DrawObject leaves these drawables out, otherwise they would be drawn twice.
void Engine::DrawBehindCanvas() {
    std::vector<BehindCanvasItem> items;
    CollectBehindCanvas(*sceneRoot_, items);
    CollectBehindCanvas(*persistentRoot_, items);
    std::stable_sort(items.begin(), items.end(), [](const BehindCanvasItem& a, const BehindCanvasItem& b) {
        return a.drawable->SortingOrder() < b.drawable->SortingOrder();
    });
    for (const auto& item : items) {
        const Rect canvas = item.object->CanvasRect();
        item.drawable->Draw({*drawList_, *item.object, CanvasToScreen(canvas), canvas,
                             item.object->LossyScale(), time_, &animating_});
    }
}

// Clips nest: a view from 60 to 160 inside a clip from 0 to 100 leaves 60 to 100. Without overlap
// an empty clip is pushed and no child is drawn, yet push and pop stay paired.
void Engine::DrawClippedChildren(SceneObject& o) {
    const Rect view = CanvasToScreen(o.Get<ScrollRect>()->Viewport()->CanvasRect());
    Rect clip = view;
    if (!clip_.empty() && !Intersect(clip_.back(), view, clip)) clip = {view.x, view.y, 0, 0};
    clip_.push_back(clip);
    drawList_->SetClip(&clip_.back());
    if (clip.w > 0 && clip.h > 0)
        for (auto& c : o.Children()) DrawObject(*c);
    clip_.pop_back();
    // The pointer set above refers to the entry just popped, so the list needs the outer clip, or
    // none, before anything else is drawn.
    drawList_->SetClip(clip_.empty() ? nullptr : &clip_.back());
}

void Engine::DrawObject(SceneObject& o) {
    // The object's own flags are enough here, as the recursion never gets below a parent that
    // failed this test.
    if (!o.ActiveSelf() || o.DestroyQueuedSelf()) return;
    std::optional<DrawContext> ctx;
    bool culled = false;
    for (const auto& c : o.Components()) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        if (!d || d->BehindCanvas() || culled) continue;
        // Built at the first drawable that needs it and then shared, so an object that draws
        // nothing skips the rectangle work.
        if (!ctx) {
            const Rect canvas = o.CanvasRect();
            ctx.emplace(DrawContext{*drawList_, o, CanvasToScreen(canvas), canvas, o.LossyScale(), time_,
                                    &animating_});
            // Scrolled out of its view: not drawn at all (its children may still reach into the view).
            Rect visible;
            culled = !clip_.empty() && !Intersect(clip_.back(), ctx->screen, visible);
            if (culled) continue;
        }
        d->Draw(*ctx);
    }
    // The object's own drawables are done by now, so its viewport clips only its children.
    if (o.Get<ScrollRect>()) {
        DrawClippedChildren(o);
        return;
    }
    for (auto& c : o.Children()) DrawObject(*c);
}

} // namespace platform
