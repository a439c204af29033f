// A frame is drawn only when it shows something the last drawn frame did not, and a window sleeps
// until the next thing that is due: what SecondsUntilWork tells it, and a clock that catches up after
// the sleep.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/sched/Sequence.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace platform;

class Waiter : public Behaviour {
public:
    int calls = 0;
    bool animate = false;
    double delay = 1.0;
    void Start() override {
        Invoke("Later", delay, [this] { ++calls; });
        if (animate) StartCoroutine(Pulse());
    }
    Sequence Pulse() {
        for (int i = 0; i < 30; ++i) co_await NextFrame();
    }
};

class DrawOnlyChangesTest : public ::testing::Test {
protected:
    void MakeEngine(bool stepped, bool pixels) {
        EngineConfig config;
        config.steppedClock = stepped;
        assets_ = std::make_unique<AssetStore>(GRIDSLIDE_ASSETS_DIR);
        std::unique_ptr<Renderer> renderer;
        if (pixels)
            renderer = MakeSdlRenderer(nullptr, 108, 192, *assets_, FindDefaultFont());
        else
            renderer = std::make_unique<NullRenderer>(108, 192);
        engine_ =
            std::make_unique<Engine>(std::move(renderer), std::make_unique<SilentAudio>(), *assets_, config);
        engine_->RegisterScene("S", [](Engine&, SceneObject& root) {
            SceneObject& panel = root.AddChild("Panel");
            panel.Rect().anchorMin = {0, 0};
            panel.Rect().anchorMax = {1, 1};
            panel.Rect().sizeDelta = {0, 0};
            panel.Add<Image>().color = {1, 0, 0, 1};
            panel.Add<Text>().text = "one";
        });
        ASSERT_TRUE(engine_->LoadSceneNow("S"));
    }
    // Frames until the engine would sleep (at most a second of frames).
    void Settle() {
        for (int i = 0; i < 60 && engine_->SecondsUntilWork() == 0; ++i) engine_->RunFrame();
    }
    Color32 Centre() {
        auto image = engine_->ReadScreen({54, 96, 1, 1});
        if (!image) return {};
        return {image->rgba[0], image->rgba[1], image->rgba[2], image->rgba[3]};
    }

    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(DrawOnlyChangesTest, AFrameIsDrawnOnlyWhenWhatItShowsChanged) {
    MakeEngine(true, true);
    engine_->RunFrame();
    EXPECT_TRUE(engine_->LastFrameDrawn());
    engine_->RunFrame();
    EXPECT_FALSE(engine_->LastFrameDrawn()) << "the same picture again";
    EXPECT_EQ(Centre(), (Color32{255, 0, 0, 255})) << "the last drawn picture stays readable";

    struct Case {
        const char* what;
        std::function<void(SceneObject&)> change;
    };
    const std::vector<Case> changes = {
        {"a text", [](SceneObject& o) { o.Get<Text>()->text = "two"; }},
        {"a colour",
         [](SceneObject& o) {
             o.Get<Image>()->color = {0, 0, 1, 1};
         }},
        {"a place", [](SceneObject& o) { o.Rect().anchoredPosition.x += 5; }},
        {"a hidden object", [](SceneObject& o) { o.SetActive(false); }},
    };
    for (const Case& c : changes) {
        c.change(engine_->Require("Panel"));
        engine_->RunFrame();
        EXPECT_TRUE(engine_->LastFrameDrawn()) << c.what;
        engine_->RunFrame();
        EXPECT_FALSE(engine_->LastFrameDrawn()) << c.what;
    }
    EXPECT_EQ(Centre(), (Color32{0, 0, 0, 255})) << "the hidden panel is gone from the picture";
    engine_->RequestRedraw(); // an exposed window
    engine_->RunFrame();
    EXPECT_TRUE(engine_->LastFrameDrawn());
}

TEST_F(DrawOnlyChangesTest, TheNextWakeIsTheNextThingDue) {
    MakeEngine(true, false);
    Waiter& waiter = engine_->Require("Panel").Add<Waiter>();
    waiter.animate = true;
    engine_->RunFrame();
    EXPECT_EQ(engine_->SecondsUntilWork(), 0) << "a sequence waits for the next frame";
    for (int i = 0; i < 30; ++i) engine_->RunFrame();
    Settle();
    const double wait = engine_->SecondsUntilWork();
    EXPECT_GT(wait, 0);
    EXPECT_LT(wait, 0.5) << "the delayed call is what is due";
    engine_->GetInput().QueueKey(Key::Tab);
    EXPECT_EQ(engine_->SecondsUntilWork(), 0) << "input";
    engine_->RunFrame();
    while (waiter.calls == 0) engine_->RunFrame();
    Settle();
    EXPECT_LT(engine_->SecondsUntilWork(), 0) << "nothing due: sleep until input";
    engine_->Require("Panel").Add<ParticleEffect>().Play();
    engine_->RunFrame();
    EXPECT_EQ(engine_->SecondsUntilWork(), 0) << "sparks move by themselves";
}

// Changes made after the frame's picture (at the end of the frame, by what a destroyed object says on
// its way out, by a scene loaded between frames) are drawn in a next frame before the window sleeps.
class LateChanger : public Behaviour {
public:
    void Start() override {
        StartCoroutine(AfterThePicture());
        Invoke("Leave", 0.5, [this] { GetEngine().LoadScene("Still"); });
    }
    Sequence AfterThePicture() {
        co_await EndOfFrame();
        Owner()->Get<Text>()->text = "changed after the picture";
    }
};

TEST_F(DrawOnlyChangesTest, WhatChangesAfterThePictureIsDrawnBeforeTheWindowSleeps) {
    MakeEngine(true, false);
    engine_->RegisterScene("Still",
                           [](Engine&, SceneObject& root) { root.AddChild("Nothing").Add<Image>(); });
    engine_->Require("Panel").Add<LateChanger>();
    engine_->RunFrame(); // the sequence changes the text after this frame's picture
    EXPECT_EQ(engine_->SecondsUntilWork(), 0);
    engine_->RunFrame();
    EXPECT_TRUE(engine_->LastFrameDrawn()) << "the late change";
    Settle();
    ASSERT_GT(engine_->SecondsUntilWork(), 0) << "the scene load is due";
    while (engine_->ActiveSceneName() != "Still") engine_->RunFrame();
    EXPECT_EQ(engine_->SecondsUntilWork(), 0) << "a scene loaded between frames is drawn";
    engine_->RunFrame();
    EXPECT_TRUE(engine_->LastFrameDrawn());
}

// The real clock, as the window runs it: sleeping for the wait the engine names brings the call.
TEST_F(DrawOnlyChangesTest, AfterSleepingForTheWaitTheDelayedCallRuns) {
    MakeEngine(false, false);
    Waiter& waiter = engine_->Require("Panel").Add<Waiter>();
    waiter.delay = 0.3;
    engine_->RunFrame();
    Settle();
    const double wait = engine_->SecondsUntilWork();
    ASSERT_GT(wait, 0.1) << "more than the longest step a running frame takes";
    SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000)) + 1);
    engine_->RunFrame();
    EXPECT_EQ(waiter.calls, 1);
}

} // namespace
