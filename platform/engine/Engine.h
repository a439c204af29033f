#pragma once
#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/engine/SceneObject.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/sched/Scheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Behaviour;
class Camera;

struct EngineConfig {
    Vec2 canvasSize{1080, 1920}; // the reference canvas, letterboxed onto the screen
    bool steppedClock = true;    // every frame advances time by fixedDelta (tests, automation)
    double fixedDelta = 1.0 / 60.0;
};

// One per process: scenes, the frame loop order, time, input, audio, assets, the renderer.
// Frame order: input -> Update -> sequences and delayed calls -> render -> GUI pass -> end-of-frame
// waits -> a pending scene load.
class Engine {
public:
    using SceneBuilder = std::function<void(Engine&, SceneObject& root)>;

    Engine(std::unique_ptr<Renderer> renderer, std::unique_ptr<AudioBackend> audio, AssetStore assets,
           EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static Engine* Current();

    // Scenes
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Applied at the end of the current frame. A name without a layout is reported and ignored.
    void LoadScene(const std::string& name);
    // Builds the scene now and starts its behaviours (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    const std::string& LastRequestedScene() const { return lastRequested_; }
    SceneObject& SceneRoot() { return *sceneRoot_; }
    // Finds in the scene, then among the objects kept across loads.
    SceneObject* Find(std::string_view path);
    // Keeps the object (moved to the persistent root) when scenes change.
    void DontDestroyOnLoad(SceneObject& object);
    Camera* MainCamera();

    // Frames
    void RunFrame();
    double Time() const { return time_; }
    double DeltaTime() const { return delta_; }
    long long FrameCount() const { return frame_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int TargetFrameRate() const { return targetFrameRate_; }
    bool SteppedClock() const { return config_.steppedClock; }
    // Nothing moves on screen and nothing is scheduled: a window may wait for input instead of drawing.
    bool Idle() const { return scheduler_.Idle() && !pendingLoad_ && !animating_; }
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Input: pointer positions are screen pixels.
    Input& GetInput() { return input_; }
    // Press, release and click on an object directly (the automation mode); false when it cannot be
    // clicked (inactive, no button, not interactable).
    bool Click(SceneObject& object);

    // Coordinates
    Vec2 CanvasSize() const { return config_.canvasSize; }
    void SetCanvasSize(Vec2 size);
    int ScreenWidth() const { return renderer_->Width(); }
    int ScreenHeight() const { return renderer_->Height(); }
    Rect CanvasToScreen(const Rect& canvas) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    void ScreenResized();

    // Pixels of the frame rendered last (valid in end-of-frame waits).
    std::optional<PixelImage> ReadScreen(const Rect& px) { return renderer_->ReadPixels(px); }

    Scheduler& Sched() { return scheduler_; }
    Gui& GetGui() { return gui_; }
    AudioBackend& Audio() { return *audio_; }
    const AssetStore& Assets() const { return assets_; }
    Renderer& GetRenderer() { return *renderer_; }
    Clock& LocalClock() { return clock_; }
    RandomSource& Random() { return random_; }

    // Called by behaviours when attached to and destroyed with their objects.
    void Register(Behaviour& b);
    void Forget(Behaviour& b);

private:
    void ApplySceneLoad(const std::string& name);
    void FitRootToCanvas(SceneObject& root) const;
    void DestroyScene();
    void StartPending();
    void DispatchPointer(const PointerEvent& e);
    SceneObject* HitTest(Vec2 canvasPoint);
    void Render();
    void DrawObject(SceneObject& o);
    void DrawSpriteRenderers();
    void DrawClippedChildren(SceneObject& scrollView);

    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioBackend> audio_;
    AssetStore assets_;
    EngineConfig config_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<SceneObject> sceneRoot_;
    std::unique_ptr<SceneObject> persistentRoot_;
    std::string activeScene_;
    std::string lastRequested_;
    std::optional<std::string> pendingLoad_;
    std::vector<Behaviour*> behaviours_;
    Scheduler scheduler_;
    Input input_;
    Gui gui_;
    Clock clock_;
    RandomSource random_;
    double time_ = 0;
    double delta_ = 0;
    long long frame_ = 0;
    int targetFrameRate_ = -1;
    bool quitRequested_ = false;
    bool animating_ = false;
    SceneObject* pressed_ = nullptr;
    unsigned long long lastTicks_ = 0;
    std::vector<Rect> clip_; // screen clips of the scroll views being drawn
};

} // namespace platform
