// The engine's core: scenes and their loading, lookups, the objects kept across loads, lifetimes and
// coordinates. The frame loop, pointer dispatch and scene drawing have files of their own.
#include "platform/engine/Engine.h"

#include "platform/device/Log.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

namespace {
Engine* gEngine = nullptr;

void SayGoodbye(SceneObject& root) {
    root.ForEach([](SceneObject& o) {
        for (auto& c : o.Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->OnDestroy();
    });
}
} // namespace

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
    drawList_ = std::make_unique<DrawList>(*renderer_);
    assert(!gEngine && "one engine per process");
    gEngine = this;
    FitCanvasToScreen();
    canvasResized_ = false; // nothing was laid out for another canvas yet
}

void Engine::FitRootToCanvas(SceneObject& root) const {
    // A root is the canvas itself; "Canvas" objects stretch over it.
    root.Rect().anchoredPosition = {canvas_.x / 2, canvas_.y / 2};
    root.Rect().sizeDelta = canvas_;
}

namespace {
// The reference canvas grown along one side to the screen's shape, within the shapes scenes are laid
// out for.
Vec2 CanvasForScreen(Vec2 reference, int width, int height) {
    constexpr float kWidest = 2.4f; // a little beyond 21:9, so that 2560 x 1080 and 3440 x 1440 fit
    if (width <= 0 || height <= 0 || reference.x <= 0 || reference.y <= 0) return reference;
    const float screen =
        std::clamp(static_cast<float>(width) / static_cast<float>(height), 1 / kWidest, kWidest);
    const float designed = reference.x / reference.y;
    if (screen > designed) return {reference.y * screen, reference.y};
    if (screen < designed) return {reference.x, reference.x / screen};
    return reference;
}
} // namespace

void Engine::FitCanvasToScreen() {
    const Vec2 fitted = CanvasForScreen(config_.canvasSize, ScreenWidth(), ScreenHeight());
    if (fitted.x != canvas_.x || fitted.y != canvas_.y) canvasResized_ = true;
    canvas_ = fitted;
    FitRootToCanvas(*sceneRoot_);
    FitRootToCanvas(*persistentRoot_);
}

void Engine::TellCanvasResized() {
    if (!canvasResized_) return;
    canvasResized_ = false;
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->started_) b->OnCanvasResized();
}

Engine::~Engine() {
    DestroyScene();
    SayGoodbye(*persistentRoot_);
    persistentRoot_.reset();
    destroyQueue_.clear();
    gEngine = nullptr;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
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
    if (inFrame_) {
        LoadScene(name);
        return HasScene(name);
    }
    lastRequested_ = name;
    if (!HasScene(name)) {
        Log("scene \"" + name + "\" has no layout in this build");
        return false;
    }
    pendingLoad_.reset();
    ApplySceneLoad(name);
    return true;
}

void Engine::DestroyScene() {
    pointer_ = {};
    SayGoodbye(*sceneRoot_);
    sceneRoot_ = std::make_unique<SceneObject>("SceneRoot");
    FitRootToCanvas(*sceneRoot_);
}

void Engine::ApplySceneLoad(const std::string& name) {
    DestroyScene();
    ApplyDestroyQueue(); // what the old scene's goodbyes queued
    renderer_->PurgeSceneCaches();
    redraw_ = true;
    activeScene_ = name;
    builders_[name](*this, *sceneRoot_);
    StartPending();
}

SceneObject* Engine::Find(std::string_view path) {
    if (SceneObject* o = sceneRoot_->Find(path)) return o;
    return persistentRoot_->Find(path);
}

SceneObject& Engine::Require(std::string_view path) {
    if (SceneObject* o = Find(path)) return *o;
    throw MissingObjectError("no object \"" + std::string(path) + "\" in scene \"" + activeScene_ +
                             "\" or among the objects kept across loads");
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* parent = object.Parent();
    if (!parent || parent == persistentRoot_.get()) return;
    if (std::unique_ptr<SceneObject> owned = parent->DetachChild(object))
        persistentRoot_->AddChild(std::move(owned));
}

void Engine::Destroy(SceneObject& object) {
    if (!object.Parent() || object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    destroyQueue_.push_back(object.self_);
    // What the subtree scheduled ends now, not at the frame's end: a due call or a waiting sequence
    // later in this frame would otherwise run on objects that are already on their way out.
    object.ForEach([this](SceneObject& o) {
        for (auto& c : o.Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) scheduler_.StopAll(b);
    });
}

void Engine::ApplyDestroyQueue() {
    // A goodbye may queue more; those go in the same pass.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& weak : queue) {
            auto self = weak.lock();
            if (!self) continue; // already gone with an ancestor or its scene
            SceneObject* o = *self;
            if (SceneObject* parent = o->Parent()) parent->DestroyChildNow(*o);
        }
    }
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

void Engine::SetCanvasSize(Vec2 size) {
    config_.canvasSize = size;
    FitCanvasToScreen();
}

void Engine::ScreenResized(int width, int height) {
    renderer_->Resize(width, height);
    FitCanvasToScreen();
    redraw_ = true;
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

float Engine::PixelsPerCanvasUnit() const {
    return Fit(canvas_, ScreenWidth(), ScreenHeight()).scale;
}

Rect Engine::CanvasToScreen(const Rect& c) const {
    Letterbox f = Fit(canvas_, ScreenWidth(), ScreenHeight());
    return {f.offsetX + c.x * f.scale, f.offsetY + (canvas_.y - c.y - c.h) * f.scale, c.w * f.scale,
            c.h * f.scale};
}

Vec2 Engine::CanvasToScreenPoint(Vec2 c) const {
    Letterbox f = Fit(canvas_, ScreenWidth(), ScreenHeight());
    return {f.offsetX + c.x * f.scale, f.offsetY + (canvas_.y - c.y) * f.scale};
}

Vec2 Engine::ScreenToCanvas(Vec2 s) const {
    Letterbox f = Fit(canvas_, ScreenWidth(), ScreenHeight());
    return {(s.x - f.offsetX) / f.scale, canvas_.y - (s.y - f.offsetY) / f.scale};
}

} // namespace platform
