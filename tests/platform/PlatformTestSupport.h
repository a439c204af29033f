#pragma once
// A headless engine for tests of the engine layer itself: a renderer that records what was drawn, one
// scene built by the test, pointer events sent through the engine's input queue.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform_test {

// Draws nothing, but notes the sprite key or text of every draw, in order.
class RecordingRenderer : public platform::NullRenderer {
public:
    RecordingRenderer() : NullRenderer(1080, 1920) {}
    std::vector<std::string> drawn;
    bool DrawSprite(const platform::Sprite& s, const platform::Rect&, platform::Color) override {
        drawn.push_back(s.key);
        return true;
    }
    void DrawText(const platform::TextDraw& t) override { drawn.push_back("text:" + t.text); }
    bool Drew(const std::string& what) const {
        return std::find(drawn.begin(), drawn.end(), what) != drawn.end();
    }
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto renderer = std::make_unique<RecordingRenderer>();
        renderer_ = renderer.get();
        engine_ = std::make_unique<platform::Engine>(
            std::move(renderer), std::make_unique<platform::SilentAudio>(), platform::AssetStore{});
    }
    void TearDown() override { engine_.reset(); }

    platform::Engine& E() { return *engine_; }
    // Registers `build` as scene `name` and loads it now.
    void Load(const std::string& name, std::function<void(platform::SceneObject&)> build) {
        E().RegisterScene(name, [build](platform::Engine&, platform::SceneObject& root) { build(root); });
        ASSERT_TRUE(E().LoadSceneNow(name));
    }

    // A button of `size` whose centre stands at `centre` in its parent's rectangle (from its lower left),
    // with an image whose sprite key is its name; press, release and click are logged.
    platform::SceneObject& AddButton(platform::SceneObject& parent, const std::string& name,
                                     platform::Vec2 centre, platform::Vec2 size = {200, 200}) {
        platform::SceneObject& o = parent.AddChild(name);
        o.Rect().anchorMin = o.Rect().anchorMax = {0, 0};
        o.Rect().anchoredPosition = centre;
        o.Rect().sizeDelta = size;
        o.Add<platform::Image>().SetSprite(name);
        auto& b = o.Add<platform::Button>();
        b.onPress.push_back([this, name] { log_.push_back(name + " press"); });
        b.onRelease.push_back([this, name] { log_.push_back(name + " release"); });
        b.AddClick([this, name] { log_.push_back(name + " click"); });
        return o;
    }

    // A 400 x 400 list centred at (540, 960) of ten 400 x 100 buttons "item0".."item9": 1000 units of
    // content, 600 more than the view shows. At the top (normalized y 1) the centre of item i stands at y =
    // 1110 - 100 i; rows 0 to 3 are in view.
    platform::ScrollRect& BuildList(platform::SceneObject& root) {
        platform::SceneObject& list = root.AddChild("List");
        list.Rect().anchorMin = list.Rect().anchorMax = {0, 0};
        list.Rect().anchoredPosition = {540, 960};
        list.Rect().sizeDelta = {400, 400};
        auto& scroll = list.Add<platform::ScrollRect>();
        platform::SceneObject& viewport = list.AddChild("Viewport");
        viewport.Rect().anchorMin = {0, 0};
        viewport.Rect().anchorMax = {1, 1};
        viewport.Rect().sizeDelta = {0, 0};
        platform::SceneObject& content = viewport.AddChild("Content");
        content.Rect().anchorMin = {0, 1};
        content.Rect().anchorMax = {1, 1};
        content.Rect().sizeDelta = {0, 0};
        auto& grid = content.Add<platform::GridLayout>();
        grid.cellSize = {400, 100};
        grid.constraintCount = 1;
        for (int i = 0; i < 10; ++i) AddButton(content, "item" + std::to_string(i), {0, 0}, {400, 100});
        return scroll;
    }

    // Pointer events in canvas units, each queued as input and followed by one frame.
    void Send(platform::PointerKind kind, platform::Vec2 canvas) {
        E().GetInput().QueuePointer(kind, E().CanvasToScreenPoint(canvas));
        E().RunFrame();
    }
    void Down(platform::Vec2 p) { Send(platform::PointerKind::Down, p); }
    void Move(platform::Vec2 p) { Send(platform::PointerKind::Move, p); }
    void Up(platform::Vec2 p) { Send(platform::PointerKind::Up, p); }
    void Tap(platform::Vec2 p) {
        Down(p);
        Up(p);
    }
    void Wheel(platform::Vec2 p, float notches) {
        E().GetInput().QueueWheel(E().CanvasToScreenPoint(p), {0, notches});
        E().RunFrame();
    }

    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

    std::unique_ptr<platform::Engine> engine_;
    RecordingRenderer* renderer_ = nullptr; // owned by the engine
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

} // namespace platform_test
