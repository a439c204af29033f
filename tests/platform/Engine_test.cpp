// The engine layer: object tree, sequences and delayed calls, scene loading, coordinates, text layout.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// Builds an engine on default settings with a renderer of 540 x 960, silent audio and an empty
// asset store. Each RunFrame then moves the clock by a fixed step of 1/60 s, so the tests count
// frames and do not wait in real time.
std::unique_ptr<Engine> MakeEngine() {
    return std::make_unique<Engine>(std::make_unique<NullRenderer>(540, 960), std::make_unique<SilentAudio>(),
                                    AssetStore{});
}

// A lookup starts at a name found at any depth (AlertDialog lies under Canvas), and the rest of
// the path is followed from there.
TEST(SceneObjectTest, FindsByNameThenByPathAndClonesComponents) {
    SceneObject root("root");
    SceneObject& dialog = root.AddChild("Canvas").AddChild("AlertDialog");
    dialog.AddChild("Ribbon").AddChild("Text").Add<Text>().text = "title";
    dialog.AddChild("Text");
    EXPECT_EQ(root.Find("AlertDialog"), &dialog);
    EXPECT_EQ(root.Require<Text>("AlertDialog/Ribbon/Text").text, "title");
    // Two objects are called Text. The path must give the dialog's direct child, not the one
    // inside Ribbon, which comes earlier in the tree.
    EXPECT_EQ(root.Find("AlertDialog/Text"), dialog.Children()[1].get());
    EXPECT_EQ(root.Find("Ribbon/Missing"), nullptr);

    // The copy joins Canvas under the same name as its source, so it is renamed before any lookup
    // has to tell the two apart.
    SceneObject& copy = dialog.Clone(root.Require("Canvas"));
    copy.SetName("Copy");
    EXPECT_EQ(root.Require<Text>("Copy/Ribbon/Text").text, "title");
    // Writing to the copy's text and then reading the source shows that the components are not
    // shared.
    copy.Require<Text>("Ribbon/Text").text = "changed";
    EXPECT_EQ(root.Require<Text>("AlertDialog/Ribbon/Text").text, "title");

    // Canvas holds the dialog and then its copy, so the last place is index 1.
    dialog.SetAsLastSibling();
    EXPECT_EQ(dialog.SiblingIndex(), 1);
    root.Require("Canvas").SetActive(false);
    EXPECT_FALSE(dialog.ActiveInHierarchy());
    EXPECT_TRUE(dialog.ActiveSelf());
}

// The root covers (0, 0) to (1080, 1920), which makes its children's expected rects easy to work
// out by hand.
TEST(SceneObjectTest, RectsFollowAnchorsPivotsAndScale) {
    SceneObject root("root");
    root.Rect().anchoredPosition = {540, 960};
    root.Rect().sizeDelta = {1080, 1920};
    SceneObject& child = root.AddChild("child");
    child.Rect().anchorMin = child.Rect().anchorMax = {0, 0.5f};
    child.Rect().pivot = {0, 0.5f};
    child.Rect().anchoredPosition = {10, 20};
    child.Rect().sizeDelta = {100, 50};
    // The anchor is the middle of the root's left edge, (0, 960). The offset puts the pivot at
    // (10, 980), and half the height of 50 below that gives a lower edge of 955.
    EXPECT_EQ(child.CanvasRect(), (Rect{10, 960 + 20 - 25, 100, 50}));
    child.Rect().localScale = {2, 2};
    // Scaling works about the pivot: the left edge stays at 10, while the doubled height reaches
    // 50 below 980, to 930.
    EXPECT_EQ(child.CanvasRect(), (Rect{10, 960 + 20 - 50, 200, 100}));
    SceneObject& stretch = root.AddChild("stretch");
    stretch.Rect().anchorMin = {0, 0};
    stretch.Rect().anchorMax = {1, 1};
    // With the anchors apart, sizeDelta is added to the span between them, so zero means exactly
    // the parent's size.
    stretch.Rect().sizeDelta = {0, 0};
    EXPECT_EQ(stretch.CanvasRect(), (Rect{0, 0, 1080, 1920}));
}

class Probe : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    // Passes through each kind of wait in turn and logs after each one, so the log shows when the
    // sequence was resumed. The log pointer must be set before this starts.
    Sequence Steps() {
        log->push_back("first");
        co_await NextFrame();
        log->push_back("next frame");
        co_await WaitForSeconds(0.5);
        log->push_back("half a second");
        co_await Child();
        log->push_back("after child");
        co_await EndOfFrame();
        log->push_back("end of frame");
    }
    Sequence Child() {
        log->push_back("child");
        co_await NextFrame();
        log->push_back("child done");
    }
};

TEST(SequenceTest, WaitsResumeInFrameOrderAndOwnersCancelThem) {
    auto engine = MakeEngine();
    std::vector<std::string> log;
    engine->RegisterScene("S",
                          [&](Engine&, SceneObject& root) { root.AddChild("p").Add<Probe>().log = &log; });
    engine->RegisterScene("Empty", [](Engine&, SceneObject&) {});
    ASSERT_TRUE(engine->LoadSceneNow("S"));
    Probe* probe = &engine->Require<Probe>("p");
    probe->StartCoroutine(probe->Steps());
    // StartCoroutine runs the sequence up to its first wait at once, before any frame.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    engine->RunFrame();
    EXPECT_EQ(log.back(), "next frame");
    while (engine->Time() < 0.45) engine->RunFrame();
    EXPECT_EQ(log.back(), "next frame");
    while (log.back() == "next frame") engine->RunFrame();
    // The half second counts from the first frame, at 1/60 s. A wait can only end on a frame,
    // hence the tolerance of one step.
    EXPECT_NEAR(engine->Time(), 1.0 / 60 + 0.5, 1.0 / 60 + 1e-9);
    EXPECT_EQ(log.back(), "child"); // an awaited sequence runs its first step at once
    engine->RunFrame();
    // The child's end does not resume its parent in the same frame; "after child" follows one
    // frame later, and "end of frame" in that same later frame.
    EXPECT_EQ(log.back(), "child done");
    engine->RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "next frame", "half a second", "child", "child done",
                                             "after child", "end of frame"}));

    // Delayed calls by name, cancelled by name or with their scene.
    int calls = 0;
    probe->Invoke("Tick", 0.1, [&] { ++calls; });
    probe->Invoke("Other", 0.1, [&] { calls += 10; });
    EXPECT_TRUE(probe->IsInvoking("Tick"));
    probe->CancelInvoke("Other");
    for (int i = 0; i < 10; ++i) engine->RunFrame();
    // Ten frames are about 0.17 s, past both delays. A count of 1 shows that Tick ran once without
    // repeating and that Other, which would have added 10, was cancelled.
    EXPECT_EQ(calls, 1);
    // Leaves a call and a sequence pending when the scene goes. The probe belongs to the old
    // scene, so it must not be used after the next frame.
    probe->Invoke("Tick", 0.1, [&] { ++calls; });
    probe->StartCoroutine(probe->Steps());
    engine->LoadScene("Empty");
    engine->RunFrame(); // the load is applied at the end of this frame
    for (int i = 0; i < 60; ++i) engine->RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine->ActiveSceneName(), "Empty");
}

TEST(EngineTest, UnknownScenesAreReportedAndIgnored) {
    auto engine = MakeEngine();
    engine->RegisterScene("S", [](Engine&, SceneObject& root) { root.AddChild("x"); });
    ASSERT_TRUE(engine->LoadSceneNow("S"));
    engine->LoadScene("Nowhere");
    engine->RunFrame();
    EXPECT_EQ(engine->ActiveSceneName(), "S");
    // The requested name is kept even though the load came to nothing.
    EXPECT_EQ(engine->LastRequestedScene(), "Nowhere");
    EXPECT_NE(engine->Find("x"), nullptr);
}

TEST(EngineTest, AWindowAwayFromThePlayerHoldsTheClockAndTheSound) {
    auto engine = MakeEngine();
    int calls = 0;
    engine->RegisterScene("S", [&calls](Engine&, SceneObject& root) {
        struct Timed : Behaviour {
            int* calls = nullptr;
            void Start() override {
                Invoke("Tick", 0.5, [this] { ++*calls; });
            }
        };
        root.AddChild("timed").Add<Timed>().calls = &calls;
    });
    ASSERT_TRUE(engine->LoadSceneNow("S"));
    const int music = engine->Audio().Play("Music/Brisk", true, 1);
    // Ten frames are about 0.17 s, so the call due after 0.5 s is still pending when the focus
    // goes.
    for (int i = 0; i < 10; ++i) engine->RunFrame();
    const double before = engine->Time();

    engine->SetWindowFocused(false);
    EXPECT_TRUE(engine->Audio().Paused());
    EXPECT_TRUE(engine->Audio().IsPlaying(music)) << "paused, not stopped";
    for (int i = 0; i < 600; ++i) engine->RunFrame();
    EXPECT_EQ(engine->Time(), before);
    EXPECT_EQ(calls, 0) << "a delayed call waits";
    // A negative wait means no wake time at all: with the clock held, no sleep could bring the
    // pending call nearer.
    EXPECT_LT(engine->SecondsUntilWork(), 0) << "nothing is due: the loop sleeps until an event";

    engine->SetWindowFocused(true);
    EXPECT_FALSE(engine->Audio().Paused());
    engine->RunFrame();
    EXPECT_NEAR(engine->Time(), before + engine->FixedDelta(), 1e-9) << "the time away is not caught up";
    while (engine->Time() < before + 0.6) engine->RunFrame();
    EXPECT_EQ(calls, 1);
}

TEST(EngineTest, CanvasIsLetterboxedOntoTheScreen) {
    auto engine = MakeEngine(); // 540 x 960: exactly half the canvas
    EXPECT_EQ(engine->CanvasToScreen({0, 0, 1080, 1920}), (Rect{0, 0, 540, 960}));
    EXPECT_EQ(engine->CanvasToScreen({0, 1820, 100, 100}),
              (Rect{0, 0, 50, 50}));         // y up on the canvas, down on screen
    engine->GetRenderer().Resize(1080, 960); // wider than 9:16: bars left and right
    // The scale is the smaller of 1080 / 1080 and 960 / 1920, so 0.5. The canvas is then 540 wide,
    // and the 540 left over is split into two bars of 270.
    EXPECT_EQ(engine->CanvasToScreen({0, 0, 1080, 1920}), (Rect{270, 0, 540, 960}));
    // The way back takes off the bar, divides by the scale and flips y: (540 - 270) / 0.5 = 540
    // and (960 - 480) / 0.5 = 960.
    Vec2 back = engine->ScreenToCanvas({270 + 270, 480});
    EXPECT_FLOAT_EQ(back.x, 540);
    EXPECT_FLOAT_EQ(back.y, 960);
}

TEST(TextLayoutTest, RichTextRunsAndLineBreaks) {
    auto runs = ParseRichText("a<color='#FF0000'>red</color>b<bad>", {0, 0, 0, 1}, true);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "red");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    // An unknown tag stays in the text as written and does not start a run of its own.
    EXPECT_EQ(runs[2].text, "b<bad>");
    EXPECT_EQ(ParseRichText("<color='#FF0000'>x</color>", {}, false)[0].text, "<color='#FF0000'>x</color>");

    auto width = [](const std::string& s) { return static_cast<int>(s.size()) * 10; }; // 10 px a byte
    auto lines = LayoutLines(ParseRichText("one two three\nfour", {}, false), 80, width);
    ASSERT_EQ(lines.size(), 3u);
    // "one two" takes 70 of the 80 px and " three" would bring it to 130, so the line breaks there
    // and drops the space. The newline forces the next break.
    EXPECT_EQ(lines[0][0].text, "one two");
    EXPECT_EQ(lines[1][0].text, "three");
    EXPECT_EQ(lines[2][0].text, "four");
    auto cjk = LayoutLines(ParseRichText("请与空格点击", {}, false), 65, width); // 30 px a glyph: two a line
    // Text without spaces may break between glyphs: two take 60 of the 65 px, so six glyphs fill
    // three lines.
    EXPECT_EQ(cjk.size(), 3u);
}

} // namespace

namespace {
// Throws only after a wait, so the error arises inside RunFrame and not in the StartCoroutine
// call.
class Thrower : public platform::Behaviour {
public:
    platform::Sequence FailLater() {
        co_await platform::NextFrame();
        throw std::runtime_error("disk full");
    }
};
} // namespace

TEST(SequenceTest, AnErrorInASequenceReachesTheFrameLoop) {
    auto engine =
        std::make_unique<platform::Engine>(std::make_unique<platform::NullRenderer>(540, 960),
                                           std::make_unique<platform::SilentAudio>(), platform::AssetStore{});
    engine->RegisterScene(
        "S", [](platform::Engine&, platform::SceneObject& root) { root.AddChild("t").Add<Thrower>(); });
    ASSERT_TRUE(engine->LoadSceneNow("S"));
    auto* thrower = &engine->Require<Thrower>("t");
    thrower->StartCoroutine(thrower->FailLater());
    EXPECT_THROW(engine->RunFrame(), std::runtime_error);
}

TEST(DeviceTest, LanguageFromTheLocaleName) {
    // Chinese gives 1 unless the region or script is TW, HK or Hant, which gives 2; the other
    // names here, the empty one included, give 0. Letter case and the choice of "_" or "-" make no
    // difference.
    const std::pair<const char*, int> cases[] = {
        {"en_US.UTF-8", 0}, {"de_DE", 0},   {"zh_CN.UTF-8", 1}, {"zh_SG", 1}, {"zh_TW.UTF-8", 2},
        {"zh_HK", 2},       {"zh-Hant", 2}, {"zh", 1},          {"ZH_tw", 2}, {"", 0}};
    for (const auto& [locale, code] : cases) EXPECT_EQ(platform::LanguageFromLocale(locale), code) << locale;
}

#ifdef GRIDSLIDE_EXPECT_ASSERTIONS
// Built only where the configuration asks for assertions. NDEBUG turns assert into nothing, so
// without this test such a build would pass with its checks silently gone.
TEST(BuildTest, AssertionsAreOnInTheCheckedBuild) {
#ifdef NDEBUG
    FAIL() << "this configuration asked for assertions, but NDEBUG is defined";
#endif
}
#endif
