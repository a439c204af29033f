// Pointer dispatch: clip-aware picking, press capture, the click, the drag a scroll view takes, the wheel.
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <cmath>

namespace platform {

namespace {

bool CatchesPointer(const SceneObject& o) {
    for (const auto& c : o.Components())
        if (const auto* t = dynamic_cast<const PointerTarget*>(c.get()); t && t->CatchesPointer())
            return true;
    return false;
}

bool Intersect(const Rect& a, const Rect& b, Rect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return out.w > 0 && out.h > 0;
}

// Later in draw order wins; below a scroll view only what lies inside its viewport can be hit.
void FindTopmost(SceneObject& o, Vec2 p, const Rect* clip, SceneObject*& hit) {
    if (!o.ActiveSelf() || o.DestroyQueuedSelf()) return;
    if (CatchesPointer(o) && o.CanvasRect().Contains(p) && (!clip || clip->Contains(p))) hit = &o;
    Rect inner;
    if (const auto* scroll = o.Get<ScrollRect>()) {
        const Rect view = scroll->Viewport()->CanvasRect();
        if (!clip)
            inner = view;
        else if (!Intersect(*clip, view, inner))
            return;
        clip = &inner;
    }
    for (auto& c : o.Children()) FindTopmost(*c, p, clip, hit);
}

template <class T> SceneObject* NearestWith(SceneObject* o) {
    for (; o; o = o->Parent())
        if (o->Get<T>()) return o;
    return nullptr;
}

SceneObject* NearestInteractableButton(SceneObject* hit) {
    SceneObject* holder = NearestWith<Button>(hit);
    return holder && holder->Get<Button>()->interactable ? holder : nullptr;
}

void Fire(const std::vector<std::function<void()>>& callbacks) {
    auto copy = callbacks; // a callback may rebind the button
    for (auto& f : copy)
        if (f) f();
}

// The part of the object's rectangle left visible by the scroll views above it (canvas units).
bool VisibleRect(const SceneObject& o, Rect& visible) {
    visible = o.CanvasRect();
    for (const SceneObject* a = o.Parent(); a; a = a->Parent()) {
        if (const auto* scroll = a->Get<ScrollRect>()) {
            Rect clipped;
            if (!Intersect(visible, scroll->Viewport()->CanvasRect(), clipped)) return false;
            visible = clipped;
        }
    }
    return visible.w > 0 && visible.h > 0;
}

} // namespace

SceneObject* Engine::HitTest(Vec2 p) {
    SceneObject* hit = nullptr;
    FindTopmost(*sceneRoot_, p, nullptr, hit);
    FindTopmost(*persistentRoot_, p, nullptr, hit); // kept objects (banner, ad overlay) lie on top
    return hit;
}

void Engine::DispatchPointer(const PointerEvent& e) {
    const Vec2 p = ScreenToCanvas(e.screen);
    switch (e.kind) {
    case PointerKind::Down:
        PointerDown(p);
        break;
    case PointerKind::Move:
        PointerMove(p);
        break;
    case PointerKind::Up:
        PointerMove(p); // an up away from the down counts as a move there first
        PointerUp(p);
        break;
    case PointerKind::Wheel:
        if (SceneObject* view = NearestWith<ScrollRect>(HitTest(p)))
            view->Get<ScrollRect>()->ScrollBy(e.wheel);
        break;
    }
}

void Engine::PointerDown(Vec2 p) {
    SceneObject* hit = HitTest(p);
    SceneObject* button = NearestInteractableButton(hit);
    SceneObject* view = NearestWith<ScrollRect>(hit);
    pointer_ = {};
    pointer_.down = true;
    pointer_.downAt = pointer_.last = p;
    if (button) pointer_.pressed = button->Handle();
    if (view) pointer_.scrollView = view->Handle();
    if (button) Fire(button->Get<Button>()->onPress);
}

void Engine::PointerMove(Vec2 p) {
    if (!pointer_.down) return;
    SceneObject* view = pointer_.scrollView.Get();
    if (!pointer_.dragging && view) {
        const Vec2 d = p - pointer_.downAt;
        if (std::hypot(d.x, d.y) > config_.dragThreshold) {
            // The press becomes the scroll view's drag: the button is let go without a click.
            pointer_.dragging = true;
            pointer_.last = pointer_.downAt; // the content follows the finger from where it went down
            view->Get<ScrollRect>()->SetDragging(true);
            if (SceneObject* pressed = pointer_.pressed.Get()) {
                pointer_.pressed = {};
                Fire(pressed->Get<Button>()->onRelease);
            }
        }
    }
    if (pointer_.dragging && view) view->Get<ScrollRect>()->DragBy(p - pointer_.last);
    pointer_.last = p;
}

void Engine::PointerUp(Vec2 p) {
    if (!pointer_.down) return;
    PointerState state = std::exchange(pointer_, {});
    if (SceneObject* view = state.scrollView.Get()) view->Get<ScrollRect>()->SetDragging(false);
    if (state.dragging) return;
    // The button that captured the press hears the release wherever it happens; it is clicked only
    // when the release lands on it too.
    SceneObject* pressed = state.pressed.Get();
    if (!pressed) return;
    Fire(pressed->Get<Button>()->onRelease);
    if (!pressed->ActiveInHierarchy() || state.pressed.Get() != pressed) return;
    if (NearestInteractableButton(HitTest(p)) != pressed) return;
    lastClickTarget_ = pressed;
    Fire(pressed->Get<Button>()->onClick);
}

void Engine::SendPointer(PointerEvent event) {
    std::vector<PointerEvent> one{event};
    gui_.TakeInput(one);
    input_.SetPointerPosition(event.screen);
    if (!one.front().used) DispatchPointer(one.front());
}

bool Engine::Click(SceneObject& object) {
    auto* b = object.Get<Button>();
    if (!b || !b->interactable || !object.ActiveInHierarchy()) return false;
    LayOut();
    Rect visible;
    if (!VisibleRect(object, visible)) return false;
    const Vec2 centre{visible.x + visible.w / 2, visible.y + visible.h / 2};
    // Something on top (a dialog's panel, a kept banner, a GUI box) would take the click instead.
    const Vec2 screen = CanvasToScreenPoint(centre);
    if (NearestInteractableButton(HitTest(ScreenToCanvas(screen))) != &object) return false;
    if (gui_.Covers(screen)) return false;
    lastClickTarget_ = nullptr;
    SendPointer({PointerKind::Down, screen});
    SendPointer({PointerKind::Up, screen});
    return lastClickTarget_ == &object; // compared, never followed: a handler may have destroyed it
}

} // namespace platform
