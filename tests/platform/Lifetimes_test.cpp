// Safe lifetimes: destruction queued to the end of the frame, delayed calls and sequences that cancel,
// stop, destroy or load while they run. Meant to be clean under AddressSanitizer.
#include "tests/platform/PlatformTestSupport.h"

namespace {

using namespace platform;
using platform_test::EngineFixture;
using platform_test::Log;

class Script : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::function<Sequence(Script&)> body;
    void OnDestroy() override { log->push_back(Owner()->Name() + " goodbye"); }
    void Run() { StartCoroutine(body(*this)); }
};

class LifetimeTest : public EngineFixture {
protected:
    Script& AddScript(SceneObject& parent, const std::string& name) {
        auto& s = parent.AddChild(name).Add<Script>();
        s.log = &log_;
        return s;
    }
    Script& ScriptOf(const std::string& name) { return E().Require<Script>(name); }
};

TEST_F(LifetimeTest, APressHandlerMayDestroyItsOwnButton) {
    Load("S", [this](SceneObject& root) {
        SceneObject& a = AddButton(root, "A", {540, 960});
        a.Get<Button>()->onPress.push_back([this, &a] { E().Destroy(a); });
        a.Get<Button>()->onPress.push_back([this] { log_.push_back("second handler"); });
    });
    ObjectHandle handle = E().Require("A").Handle();
    Down({540, 960});
    // Queued: gone from lookups, picking and the pressed handle at once, freed after the frame.
    EXPECT_EQ(E().Find("A"), nullptr);
    EXPECT_EQ(E().PressedObject(), nullptr);
    EXPECT_FALSE(handle);
    Up({540, 960});
    EXPECT_EQ(TakeLog(), (Log{"A press", "second handler"})); // no release, no click of a gone button
    EXPECT_THROW(E().Require("A"), MissingObjectError);
    EXPECT_TRUE(E().SceneRoot().Children().empty());
}

TEST_F(LifetimeTest, AReleaseHandlerMayDestroyItsOwnButtonThroughItsParent) {
    // The release is followed by the click check on the same button: it must still be there to ask.
    Load("S", [this](SceneObject& root) {
        SceneObject& a = AddButton(root, "A", {540, 960});
        a.Get<Button>()->onRelease.push_back([&root, &a] { root.DestroyChild(a); });
    });
    Tap({540, 960});
    EXPECT_EQ(TakeLog(), (Log{"A press", "A release"})); // a button gone on release is not clicked
    EXPECT_TRUE(E().SceneRoot().Children().empty());
}

TEST_F(LifetimeTest, QueuingAnObjectStopsTheCallsAndSequencesOfItsSubtreeAtOnce) {
    // The click comes first in the frame; the group's due call and waiting sequence come after it and
    // must not run on a board that is already on its way out.
    Load("S", [this](SceneObject& root) {
        SceneObject& group = root.AddChild("Group");
        AddScript(group.AddChild("Deep"), "Inner");
        AddButton(root, "A", {540, 960});
    });
    Script& inner = ScriptOf("Inner");
    E().Require<Button>("A").AddClick([this, &inner] {
        E().Destroy(E().Require("Group"));
        // Whatever the handler still asks of the queued behaviour is refused.
        inner.Invoke("Late", 0, [this] { log_.push_back("late"); });
        inner.StartCoroutine([](std::vector<std::string>& log) -> Sequence {
            log.push_back("started");
            co_return;
        }(log_));
    });
    inner.StartCoroutine([](std::vector<std::string>& log) -> Sequence {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }(log_));
    Down({540, 960});
    EXPECT_EQ(TakeLog(), (Log{"A press", "tick"}));
    inner.Invoke("Due", 0, [this] { log_.push_back("due"); });
    Up({540, 960});
    EXPECT_EQ(TakeLog(), (Log{"A release", "A click", "Inner goodbye"}));
    EXPECT_EQ(E().Sched().HeldCount(), 0u);
}

TEST_F(LifetimeTest, AHandlerMayDestroyAGroupAndAChildOfIt) {
    // Destroying a parent and then its child in the same frame frees each once.
    Load("S", [this](SceneObject& root) {
        SceneObject& group = root.AddChild("Group");
        group.Rect().anchorMin = {0, 0};
        group.Rect().anchorMax = {1, 1};
        group.Rect().sizeDelta = {0, 0};
        AddScript(group, "Inner");
        SceneObject& a = AddButton(group, "A", {540, 960});
        a.Get<Button>()->AddClick([this, &group, &a] {
            E().Destroy(group);
            E().Destroy(a);
        });
    });
    Tap({540, 960});
    EXPECT_EQ(TakeLog(), (Log{"A press", "A release", "A click", "Inner goodbye"}));
    EXPECT_EQ(E().Find("Group"), nullptr);
}

TEST_F(LifetimeTest, ADelayedCallMayCancelTheNextOneDueInTheSameFrame) {
    Load("S", [this](SceneObject& root) { AddScript(root, "S"); });
    Script& s = ScriptOf("S");
    s.Invoke("First", 0.1, [this, &s] {
        log_.push_back("first");
        s.CancelInvoke("Second");
        s.Invoke("Later", 0, [this] { log_.push_back("later"); }); // due, but runs in the next frame
    });
    s.Invoke("Second", 0.1, [this] { log_.push_back("second"); });
    s.Invoke("Third", 0.1, [this] { log_.push_back("third"); });
    while (log_.empty()) E().RunFrame();
    EXPECT_EQ(TakeLog(), (Log{"first", "third"}));
    EXPECT_TRUE(s.IsInvoking("Later"));
    E().RunFrame();
    EXPECT_EQ(TakeLog(), (Log{"later"}));
    EXPECT_EQ(E().Sched().HeldCount(), 0u);
}

TEST_F(LifetimeTest, ASequenceMayDestroyItsOwnObject) {
    Load("S", [this](SceneObject& root) { AddScript(root, "S"); });
    Script& s = ScriptOf("S");
    s.body = [this](Script& self) -> Sequence {
        co_await NextFrame();
        log_.push_back("destroying");
        self.GetEngine().Destroy(*self.Owner());
        log_.push_back("still running");
        co_await NextFrame();
        log_.push_back("never");
    };
    s.Run();
    for (int i = 0; i < 5; ++i) E().RunFrame();
    EXPECT_EQ(TakeLog(), (Log{"destroying", "still running", "S goodbye"}));
    EXPECT_EQ(E().Find("S"), nullptr);
    EXPECT_EQ(E().Sched().HeldCount(), 0u);
}

TEST_F(LifetimeTest, ASequenceMayLoadAScene) {
    E().RegisterScene("Other", [](Engine&, SceneObject& root) { root.AddChild("OtherThing"); });
    Load("S", [this](SceneObject& root) { AddScript(root, "S"); });
    Script& s = ScriptOf("S");
    s.body = [this](Script& self) -> Sequence {
        co_await WaitForSeconds(0.1);
        // Inside a frame the load waits for the frame's end: this sequence is not freed under itself.
        EXPECT_TRUE(self.GetEngine().LoadSceneNow("Other"));
        log_.push_back("asked");
        co_await NextFrame();
        log_.push_back("never");
    };
    s.Run();
    for (int i = 0; i < 20; ++i) E().RunFrame();
    EXPECT_EQ(TakeLog(), (Log{"asked", "S goodbye"}));
    EXPECT_EQ(E().ActiveSceneName(), "Other");
    EXPECT_NE(E().Find("OtherThing"), nullptr);
    EXPECT_EQ(E().Sched().HeldCount(), 0u);
}

TEST_F(LifetimeTest, StoppingAllSequencesFromInsideOneMarksThemAndTheSweepFreesThem) {
    Load("S", [this](SceneObject& root) { AddScript(root, "S"); });
    Script& s = ScriptOf("S");
    s.StartCoroutine([](std::vector<std::string>& log) -> Sequence {
        for (;;) {
            co_await NextFrame();
            log.push_back("ticker");
        }
    }(log_));
    s.body = [this](Script& self) -> Sequence {
        co_await WaitForSeconds(0.05);
        self.StopAllCoroutines();
        log_.push_back("stopped all");
        co_await NextFrame();
        log_.push_back("never");
    };
    s.Run();
    EXPECT_EQ(E().Sched().RunningCount(&s), 2);
    for (int i = 0; i < 10; ++i) E().RunFrame();
    const Log log = TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "stopped all");
    // The ticker runs in frames 1 to 3 (it comes first in frame 3), then never again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "ticker"), 3);
    EXPECT_EQ(E().Sched().RunningCount(&s), 0);
    EXPECT_EQ(E().Sched().HeldCount(), 0u);
}

TEST_F(LifetimeTest, DestroyChildIsQueuedWhileAnEngineRunsAndImmediateWithout) {
    SceneObject standalone("root");
    standalone.AddChild("x");
    engine_.reset(); // no engine: nothing to queue on
    standalone.DestroyChild(standalone.Require("x"));
    EXPECT_TRUE(standalone.Children().empty());
}

} // namespace
