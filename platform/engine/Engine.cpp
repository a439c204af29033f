#include "platform/engine/Engine.h"

#include "platform/device/Log.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

namespace {
Engine* gEngine = nullptr;
}

Engine& Engine::Instance() {
    assert(gEngine && "no engine exists");
    return *gEngine;
}

Engine* Engine::Current() {
    return gEngine;
}

Engine::Engine(std::unique_ptr<Renderer> renderer, std::unique_ptr<AudioBackend> audio, AssetStore assets,
               EngineConfig config)
    : renderer_(std::move(renderer)), audio_(std::move(audio)), assets_(std::move(assets)), config_(config),
      sceneRoot_(std::make_unique<SceneObject>("SceneRoot")),
      persistentRoot_(std::make_unique<SceneObject>("DontDestroyOnLoad")) {
    assert(!gEngine && "one engine per process");
    gEngine = this;
    FitRootToCanvas(*sceneRoot_);
}

void Engine::FitRootToCanvas(SceneObject& root) const {
    // The scene root is the reference canvas itself; "Canvas" objects stretch over it.
    root.Rect().anchoredPosition = {config_.canvasSize.x / 2, config_.canvasSize.y / 2};
    root.Rect().sizeDelta = config_.canvasSize;
}

Engine::~Engine() {
    DestroyScene();
    persistentRoot_->ForEach([](SceneObject& o) {
        for (auto& c : o.Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->OnDestroy();
    });
    persistentRoot_.reset();
    gEngine = nullptr;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    lastRequested_ = name;
    if (!HasScene(name)) {
        Log("scene \"" + name + "\" has no layout in this build; staying in \"" + activeScene_ + "\"");
        return;
    }
    pendingLoad_ = name;
}

bool Engine::LoadSceneNow(const std::string& name) {
    lastRequested_ = name;
    if (!HasScene(name)) {
        Log("scene \"" + name + "\" has no layout in this build");
        return false;
    }
    ApplySceneLoad(name);
    return true;
}

void Engine::DestroyScene() {
    pressed_ = nullptr;
    sceneRoot_->ForEach([](SceneObject& o) {
        for (auto& c : o.Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->OnDestroy();
    });
    sceneRoot_ = std::make_unique<SceneObject>("SceneRoot");
    FitRootToCanvas(*sceneRoot_);
}

void Engine::ApplySceneLoad(const std::string& name) {
    DestroyScene();
    activeScene_ = name;
    builders_[name](*this, *sceneRoot_);
    StartPending();
}

SceneObject* Engine::Find(std::string_view path) {
    if (SceneObject* o = sceneRoot_->Find(path)) return o;
    return persistentRoot_->Find(path);
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* parent = object.Parent();
    if (!parent || parent == persistentRoot_.get()) return;
    if (std::unique_ptr<SceneObject> owned = parent->DetachChild(object))
        persistentRoot_->AddChild(std::move(owned));
}

Camera* Engine::MainCamera() {
    SceneObject* cam = sceneRoot_->Find("Main Camera");
    return cam ? cam->Get<Camera>() : nullptr;
}

void Engine::Register(Behaviour& b) {
    behaviours_.push_back(&b);
}

void Engine::Forget(Behaviour& b) {
    std::replace(behaviours_.begin(), behaviours_.end(), &b, static_cast<Behaviour*>(nullptr));
}

void Engine::StartPending() {
    // Start runs once, before the behaviour's first Update; behaviours added by a Start start too.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->started_ && b->Owner() && b->Owner()->ActiveInHierarchy()) {
            b->started_ = true;
            b->Start();
        }
    }
}

void Engine::RunFrame() {
    if (config_.steppedClock) {
        delta_ = config_.fixedDelta;
    } else {
        unsigned long long now = SDL_GetTicks64();
        delta_ = lastTicks_ == 0 ? config_.fixedDelta
                                 : std::min(0.1, static_cast<double>(now - lastTicks_) / 1000.0);
        lastTicks_ = now;
    }
    time_ += delta_;
    ++frame_;

    StartPending();
    input_.BeginFrame();
    for (const auto& e : input_.FrameEvents()) DispatchPointer(e);

    size_t count = behaviours_.size();
    for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->Owner()->ActiveInHierarchy()) b->Update();
    }
    scheduler_.RunFrame(time_, frame_);

    Render();
    gui_.BeginPass(renderer_.get(), input_.FrameEvents());
    count = behaviours_.size();
    for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->Owner()->ActiveInHierarchy()) b->OnGUI();
    }
    gui_.EndPass();
    scheduler_.RunEndOfFrame();
    renderer_->Present();

    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    if (pendingLoad_) {
        std::string name = *pendingLoad_;
        pendingLoad_.reset();
        ApplySceneLoad(name);
    }
}

void Engine::SetCanvasSize(Vec2 size) {
    config_.canvasSize = size;
    FitRootToCanvas(*sceneRoot_);
}

void Engine::ScreenResized() {
    int w = 0, h = 0;
    renderer_->Resize(w, h);
}

namespace {
struct Letterbox {
    float scale, offsetX, offsetY;
};
Letterbox Fit(Vec2 canvas, int w, int h) {
    float s = std::min(static_cast<float>(w) / canvas.x, static_cast<float>(h) / canvas.y);
    return {s, (static_cast<float>(w) - canvas.x * s) / 2, (static_cast<float>(h) - canvas.y * s) / 2};
}
} // namespace

Rect Engine::CanvasToScreen(const Rect& c) const {
    Letterbox f = Fit(config_.canvasSize, ScreenWidth(), ScreenHeight());
    return {f.offsetX + c.x * f.scale, f.offsetY + (config_.canvasSize.y - c.y - c.h) * f.scale,
            c.w * f.scale, c.h * f.scale};
}

Vec2 Engine::ScreenToCanvas(Vec2 s) const {
    Letterbox f = Fit(config_.canvasSize, ScreenWidth(), ScreenHeight());
    return {(s.x - f.offsetX) / f.scale, config_.canvasSize.y - (s.y - f.offsetY) / f.scale};
}

namespace {
bool CatchesPointer(const SceneObject& o) {
    if (const auto* img = o.Get<Image>(); img && img->enabled && img->raycastTarget) return true;
    if (o.Get<Button>()) return true;
    return false;
}

Button* NearestButton(SceneObject* o, SceneObject** holder) {
    for (; o; o = o->Parent()) {
        if (auto* b = o->Get<Button>()) {
            *holder = o;
            return b;
        }
    }
    return nullptr;
}

void FindTopmost(SceneObject& o, Vec2 p, SceneObject*& hit) {
    if (!o.ActiveSelf()) return;
    if (CatchesPointer(o) && o.CanvasRect().Contains(p)) hit = &o; // later in draw order wins
    for (auto& c : o.Children()) FindTopmost(*c, p, hit);
}

void Fire(const std::vector<std::function<void()>>& callbacks) {
    auto copy = callbacks; // a callback may rebind the button
    for (auto& f : copy)
        if (f) f();
}
} // namespace

SceneObject* Engine::HitTest(Vec2 p) {
    SceneObject* hit = nullptr;
    FindTopmost(*sceneRoot_, p, hit);
    return hit;
}

void Engine::DispatchPointer(const PointerEvent& e) {
    input_.SetPointerPosition(e.screen);
    SceneObject* holder = nullptr;
    Button* button = NearestButton(HitTest(ScreenToCanvas(e.screen)), &holder);
    if (button && !button->interactable) button = nullptr;
    if (e.kind == PointerKind::Press) {
        pressed_ = button ? holder : nullptr;
        if (button) Fire(button->onPress);
        return;
    }
    SceneObject* pressed = std::exchange(pressed_, nullptr);
    if (!pressed) return;
    if (auto* b = pressed->Get<Button>()) {
        Fire(b->onRelease);
        if (pressed == holder && pressed->ActiveInHierarchy()) Fire(b->onClick);
    }
}

bool Engine::Click(SceneObject& object) {
    auto* b = object.Get<Button>();
    if (!b || !b->interactable || !object.ActiveInHierarchy()) return false;
    Fire(b->onPress);
    Fire(b->onRelease);
    Fire(b->onClick);
    return true;
}

// --- Scroll views, grids and sprite renderers: layout before drawing, pictures behind the canvas ---
namespace {
void LayOutGridsAndScrollViews(SceneObject& root) {
    root.ForEach([](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        if (auto* grid = o.Get<GridLayout>()) grid->Layout();
    });
    root.ForEach([](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        if (auto* scroll = o.Get<ScrollRect>()) scroll->Apply();
    });
}

std::vector<SceneObject*> SpriteRenderersInOrder(SceneObject& root) {
    std::vector<SceneObject*> found;
    root.ForEach([&](SceneObject& o) {
        auto* sr = o.Get<SpriteRenderer>();
        if (sr && sr->enabled && !sr->sprite.Empty() && o.ActiveInHierarchy()) found.push_back(&o);
    });
    std::stable_sort(found.begin(), found.end(), [](SceneObject* a, SceneObject* b) {
        return a->Get<SpriteRenderer>()->sortingOrder < b->Get<SpriteRenderer>()->sortingOrder;
    });
    return found;
}

bool Intersect(const Rect& a, const Rect& b, Rect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return out.w > 0 && out.h > 0;
}
} // namespace

void Engine::DrawSpriteRenderers() {
    for (SceneObject* o : SpriteRenderersInOrder(*sceneRoot_)) {
        auto* sr = o->Get<SpriteRenderer>();
        renderer_->DrawSprite(sr->sprite, CanvasToScreen(o->CanvasRect()), sr->color);
    }
}

void Engine::DrawClippedChildren(SceneObject& o) {
    const Rect view = CanvasToScreen(o.CanvasRect());
    Rect clip = view;
    if (!clip_.empty() && !Intersect(clip_.back(), view, clip)) clip = {view.x, view.y, 0, 0};
    clip_.push_back(clip);
    renderer_->SetClip(&clip_.back());
    for (auto& c : o.Children()) DrawObject(*c);
    clip_.pop_back();
    renderer_->SetClip(clip_.empty() ? nullptr : &clip_.back());
}
// --- end ---

void Engine::Render() {
    LayOutGridsAndScrollViews(*sceneRoot_);
    Camera* cam = MainCamera();
    Color clear = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
    animating_ = false;
    renderer_->Clear({0, 0, 0, 1});
    Rect full = CanvasToScreen({0, 0, config_.canvasSize.x, config_.canvasSize.y});
    if (cam && cam->gradientEnabled && !cam->gradientKeys.empty())
        renderer_->FillGradient(full, cam->gradientKeys);
    else
        renderer_->FillRect(full, clear);
    DrawSpriteRenderers();
    DrawObject(*sceneRoot_);
}

void Engine::DrawObject(SceneObject& o) {
    if (!o.ActiveSelf()) return;
    bool hasVisual = o.Get<Image>() || o.Get<Text>() || o.Get<ParticleEffect>();
    if (hasVisual) {
        const Rect canvasRect = o.CanvasRect();
        const Rect px = CanvasToScreen(canvasRect);
        if (auto* img = o.Get<Image>(); img && img->enabled && img->color.a > 0) {
            // A sprite that cannot be drawn leaves a plain tinted rectangle, so the object stays visible.
            if (img->sprite.Empty() || !renderer_->DrawSprite(img->sprite, px, img->color))
                renderer_->FillRect(px, img->color);
        }
        if (auto* p = o.Get<ParticleEffect>(); p && p->IsPlaying()) {
            animating_ = true;
            // A ring of soft sparks flying out from the centre and fading.
            const double t = (time_ - p->StartedAt()) / p->duration;
            const Sprite spark{p->spriteKey, nullptr};
            for (int i = 0; i < 24; ++i) {
                const double angle = i * 6.2831853 / 24 + p->StartedAt() * 3;
                const float r = static_cast<float>(0.15 + 0.85 * t) * px.w * 0.5f * (i % 2 ? 0.8f : 1.0f);
                const float cx = px.x + px.w / 2 + static_cast<float>(std::cos(angle)) * r;
                const float cy = px.y + px.h / 2 + static_cast<float>(std::sin(angle)) * r;
                const float size = std::max(3.0f, px.w * 0.06f * static_cast<float>(1.2 - t));
                Color c = p->color;
                c.a *= static_cast<float>(1 - t);
                const Rect dot{cx - size / 2, cy - size / 2, size, size};
                if (!renderer_->DrawSprite(spark, dot, c)) renderer_->FillRect(dot, c);
            }
        }
        if (auto* t = o.Get<Text>(); t && t->enabled && !t->text.empty()) {
            const float scale = px.h / std::max(1.0f, canvasRect.h);
            TextDraw draw{
                t->text,  px,           static_cast<int>(std::lround(t->fontSize * scale * o.LossyScale().y)),
                t->color, t->alignment, t->richText,
                true,     {},           {}};
            if (auto* effect = o.Get<BaseMeshEffect>(); effect && effect->IsActive()) {
                draw.modifyMesh = [effect](VertexList& vh) { effect->ModifyMesh(vh); };
                draw.meshKey = effect->MeshKey();
            }
            renderer_->DrawText(draw);
        }
    }
    if (o.Get<ScrollRect>()) {
        DrawClippedChildren(o);
        return;
    }
    for (auto& c : o.Children()) DrawObject(*c);
}

} // namespace platform
