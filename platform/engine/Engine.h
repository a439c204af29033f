#pragma once
#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Focus.h"
#include "platform/engine/SceneObject.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/sched/Scheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

class Behaviour;
class Camera;

struct EngineConfig {
    // The reference canvas. The canvas in use keeps its short side and grows the other to the
    // screen's shape (up to 12:5 either way; beyond that the rest of the screen is left bare).
    Vec2 canvasSize{1080, 1920};
    bool steppedClock = true; // every frame advances time by fixedDelta (tests, automation)
    double fixedDelta = 1.0 / 60.0;
    float dragThreshold = 10; // canvas units a press may move before it becomes a scroll view's drag
};

// What the program on the engine keeps for its scenes and behaviours (its session); the engine owns it
// and outlives nothing of it: it goes after the scenes.
class SceneContext {
public:
    virtual ~SceneContext() = default;
};

// A part of a run that a layer above the engine provides (the advertising service): made for an engine
// on first use, owned by it and gone with it, after its scenes and the program's context.
class EngineService {
public:
    virtual ~EngineService() = default;
};

// One per process: scenes, the frame loop order, time, input, audio, assets, the renderer.
// Frame order (EngineFrame.cpp): input (the GUI pass takes its share first, PointerDispatch.cpp) ->
// Update -> sequences and delayed calls -> draw the scene, then the objects kept across loads
// (SceneDrawing.cpp) -> GUI pass -> end-of-frame waits -> destroy what was queued -> a pending scene load.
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
    // Builds the scene now and starts its behaviours (start-up and tests). Inside a frame (from a
    // handler or a sequence) the load waits for the end of the frame, as LoadScene does: nothing is freed
    // while it runs.
    bool LoadSceneNow(const std::string& name);
    // Names of every scene that has a layout.
    std::vector<std::string> SceneNames() const;
    const std::string& ActiveSceneName() const { return activeScene_; }
    const std::string& LastRequestedScene() const { return lastRequested_; }
    SceneObject& SceneRoot() { return *sceneRoot_; }
    // Finds in the scene, then among the objects kept across loads.
    SceneObject* Find(std::string_view path);
    // As Find, but a missing object throws MissingObjectError naming the path.
    SceneObject& Require(std::string_view path);
    template <class T> T& Require(std::string_view path) { return Require(path).template Require<T>(); }
    // Keeps the object (moved to the persistent root) when scenes change. Those objects are drawn and
    // hit after the scene, so they sit on top of it.
    void DontDestroyOnLoad(SceneObject& object);
    SceneObject& PersistentRoot() { return *persistentRoot_; }
    // Queues the object and its subtree for destruction after the end of the frame; from now on it is
    // neither found, drawn, hit nor updated, and the sequences and delayed calls of its behaviours have
    // stopped. Outside a frame it is destroyed at the end of the next one.
    void Destroy(SceneObject& object);
    Camera* MainCamera();

    // Frames
    void RunFrame();
    double Time() const { return time_; }
    double DeltaTime() const { return delta_; }
    long long FrameCount() const { return frame_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int TargetFrameRate() const { return targetFrameRate_; }
    bool SteppedClock() const { return config_.steppedClock; }
    double FixedDelta() const { return config_.fixedDelta; }
    // The window lost the player (hidden, minimised, another window focused) or has them back. While
    // away the game clock stands still, so every countdown and timed show waits, and the sound is
    // paused; both go on from where they stood.
    void SetWindowFocused(bool focused);
    bool WindowFocused() const { return focused_; }
    // Nothing moves on screen and nothing is scheduled: a window may wait for input instead of drawing.
    bool Idle() const {
        return scheduler_.Idle() && !pendingLoad_ && !animating_ && destroyQueue_.empty() &&
               !input_.HasPending();
    }
    // Seconds of the engine's clock until a frame has something to do: 0 for now (input, a load, a
    // sequence that waits a frame, a drawing that moves by itself, a picture that changed in the last
    // frame), else until the next delayed call or seconds wait; negative when nothing is due at all, so a
    // window sleeps until input arrives.
    double SecondsUntilWork() const;
    // The next frame is drawn even if it shows what the last one showed (the window was exposed).
    void RequestRedraw() { redraw_ = true; }
    // Whether the last frame drew (a frame that shows what the one before showed is not drawn).
    bool LastFrameDrawn() const { return drewThisFrame_; }
    // Where the last drawn frame was drawn (a changed frame is drawn again only where it changed).
    const std::vector<PixelBox>& LastDrawnBoxes() const { return drawnBoxes_; }
    // Inside RunFrame (handlers, updates, sequences and draws run there).
    bool InFrame() const { return inFrame_; }
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Input: pointer positions are screen pixels.
    Input& GetInput() { return input_; }
    // Clicks an object as a player would: pointer down and up at the centre of its visible part, sent
    // now through the same path as real input (GUI first, hit testing, capture). False when the click
    // does not reach the object's button: inactive, no button, not interactable, scrolled out of its
    // view, or covered by something on top (a dialog's panel, the GUI).
    bool Click(SceneObject& object);
    // Sends one pointer event now through the input path (tests and the automation mode).
    void SendPointer(PointerEvent event);
    // Keyboard play: arrows, Tab, Enter and Space move and use this focus (keys come through Input).
    KeyboardFocus& Focus() { return focus_; }
    // Grids and scroll views placed from their current content (before picking and before drawing).
    void LayOut();
    // The object the pointer went down on and still holds, if any.
    SceneObject* PressedObject() const { return pointer_.pressed.Get(); }
    // The topmost object that catches the pointer at a canvas point (clipped by scroll views), scene
    // first, then the objects kept across loads; null for none.
    SceneObject* HitTest(Vec2 canvasPoint);

    // Coordinates
    // The canvas in use: the reference canvas widened (or heightened) to the screen's shape.
    Vec2 CanvasSize() const { return canvas_; }
    Vec2 ReferenceCanvasSize() const { return config_.canvasSize; }
    // Sets the reference canvas.
    void SetCanvasSize(Vec2 size);
    int ScreenWidth() const { return renderer_->Width(); }
    int ScreenHeight() const { return renderer_->Height(); }
    Rect CanvasToScreen(const Rect& canvas) const;
    float PixelsPerCanvasUnit() const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    // The window changed size: the canvas follows its shape, and behaviours hear of a changed canvas
    // (OnCanvasResized) at the start of the next frame.
    // A renderer of a window reads the new size from it; `width` and `height` size one that has none.
    void ScreenResized(int width = 0, int height = 0);

    // Screen pixels of a canvas point (the inverse of ScreenToCanvas).
    Vec2 CanvasToScreenPoint(Vec2 canvas) const;

    // Pixels of the frame rendered last (valid in end-of-frame waits).
    std::optional<PixelImage> ReadScreen(const Rect& px);
    // Between frames: the last drawn frame drawn again over the whole screen, as a frame drawn from
    // nothing shows it (a changed frame is otherwise drawn again only where it changed).
    void RedrawWholeFrame();

    Scheduler& Sched() { return scheduler_; }
    Gui& GetGui() { return gui_; }
    AudioBackend& Audio() { return *audio_; }
    const AssetStore& Assets() const { return assets_; }
    Renderer& GetRenderer() { return *renderer_; }
    Clock& LocalClock() { return clock_; }
    RandomSource& Random() { return random_; }
    // The device of this run: network reachability, share and open-link actions.
    DeviceServices& Device() { return device_; }
    // This engine's T (an EngineService constructed from the engine), made on first use.
    template <class T> T& Service() {
        std::unique_ptr<EngineService>& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>(*this);
        return static_cast<T&>(*slot);
    }
    // This engine's T if it was made; null otherwise.
    template <class T> T* ExistingService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // The program's context for its scenes; set before the first scene loads, null until then.
    void SetSceneContext(std::unique_ptr<SceneContext> context) { context_ = std::move(context); }
    SceneContext* Context() const { return context_.get(); }

    // Called by behaviours when attached to and destroyed with their objects.
    void Register(Behaviour& b);
    void Forget(Behaviour& b);

private:
    // The pointer between down and up: what it pressed and the scroll view it may drag.
    struct PointerState {
        bool down = false;
        bool dragging = false;
        ObjectHandle pressed;    // the button that captured the press
        ObjectHandle scrollView; // the scroll view under the press, which a drag moves
        Vec2 downAt{}, last{};   // canvas units
    };

    void ApplySceneLoad(const std::string& name);
    void FitRootToCanvas(SceneObject& root) const;
    void FitCanvasToScreen();
    void TellCanvasResized();
    void DestroyScene();
    void StartPending();
    void ApplyDestroyQueue();
    void DispatchPointer(const PointerEvent& e);
    void PointerDown(Vec2 p);
    void PointerMove(Vec2 p);
    void PointerUp(Vec2 p);
    void Render();
    void DrawObject(SceneObject& o);
    void DrawBehindCanvas();
    void DrawClippedChildren(SceneObject& scrollView);
    void DrawFocus();
    void DrawBackground(bool gradient, Color color);

    DeviceServices device_;
    // Before the context: what the context keeps (a banner) may still reach its service as it goes.
    std::map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::unique_ptr<SceneContext> context_; // destroyed after everything of the engine that may use it
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<DrawList> drawList_; // what the scene and the GUI pass draw into, then compared
    std::vector<PixelBox> drawnBoxes_;   // where this frame was drawn again
    std::unique_ptr<AudioBackend> audio_;
    AssetStore assets_;
    EngineConfig config_;
    Vec2 canvas_{};              // the canvas in use (see CanvasSize)
    bool canvasResized_ = false; // behaviours are told at the next frame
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
    bool inFrame_ = false;
    bool redraw_ = true;         // draw the next frame whatever it shows
    bool drewThisFrame_ = false; // the frame being run (or the last one) was drawn
    bool pictureChanged_ = true; // the last frame showed something new: something may be moving
    bool hadInput_ = false;      // the last frame had input: its effects are seen in the next one
    bool settle_ = false;        // the last frame changed things after its picture was made
    bool sleepsAfter_ = false;   // after the last frame a window sleeps: its clock catches up whole
    PointerState pointer_;
    KeyboardFocus focus_{*this};
    const void* lastClickTarget_ = nullptr; // the button the last click reached, for identity only
    std::vector<std::weak_ptr<SceneObject* const>> destroyQueue_;
    unsigned long long lastTicks_ = 0;
    bool ticksStarted_ = false;
    bool focused_ = true;
    std::vector<Rect> clip_; // screen clips of the scroll views being drawn
};

} // namespace platform
