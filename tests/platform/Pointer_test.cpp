// The pointer model: capture, clicks, drags that a scroll view takes, the wheel, clip-aware picking, the
// GUI pass first, kept objects on top. Every event goes through the engine's input queue and hit testing.
#include "platform/gui/Gui.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using namespace platform;
using platform_test::EngineFixture;
using platform_test::Log;

class PointerTest : public EngineFixture {
protected:
    // A 400 x 400 list centred on the canvas (canvas x 340..740, y 760..1160) holding ten 100-unit rows
    ScrollRect& List() { return E().Require<ScrollRect>("List"); }
};

TEST_F(PointerTest, APressIsCapturedAndClicksOnlyWhereItWasReleased) {
    Load("S", [this](SceneObject& root) {
        AddButton(root, "A", {300, 1000});
        AddButton(root, "B", {700, 1000});
    });
    // Down on A, up on B: A hears its release, neither is clicked.
    Down({300, 1000});
    EXPECT_EQ(E().PressedObject(), E().Find("A"));
    Move({700, 1000});
    Up({700, 1000});
    EXPECT_EQ(TakeLog(), (Log{"A press", "A release"}));
    EXPECT_EQ(E().PressedObject(), nullptr);

    // Leaving and coming back before the release is still a click.
    Down({300, 1000});
    Move({900, 300});
    Move({310, 990});
    Up({310, 990});
    EXPECT_EQ(TakeLog(), (Log{"A press", "A release", "A click"}));

    // A release outside every button lets go without a click.
    Down({700, 1000});
    Up({540, 200});
    EXPECT_EQ(TakeLog(), (Log{"B press", "B release"}));

    // A button that is not interactable takes nothing.
    E().Require<Button>("B").interactable = false;
    Tap({700, 1000});
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PointerTest, ADragPastTheThresholdScrollsTheListInsteadOfClicking) {
    Load("S", [this](SceneObject& root) { BuildList(root); });
    E().RunFrame();
    EXPECT_FLOAT_EQ(List().NormalizedPosition().y, 1);

    // 5 units is a shaky click; 150 units up is a drag: the content follows the finger by 150 of the
    // 600 units it can move, from where the finger went down.
    Down({540, 1110});
    Move({540, 1115});
    EXPECT_FLOAT_EQ(List().NormalizedPosition().y, 1);
    Move({540, 1260});
    EXPECT_TRUE(List().Dragging());
    EXPECT_FLOAT_EQ(List().NormalizedPosition().y, 0.75f);
    Up({540, 1260});
    EXPECT_FALSE(List().Dragging());
    EXPECT_EQ(TakeLog(), (Log{"item0 press", "item0 release"})); // let go when the drag began, no click

    // Dragging far past the end stops at the end.
    Down({540, 1000});
    Move({540, 2400});
    Up({540, 2400});
    EXPECT_FLOAT_EQ(List().NormalizedPosition().y, 0);
    TakeLog();

    // A wheel notch away from the user moves the view 120 units up the content: 120 / 600 = 0.2.
    Wheel({540, 960}, 1);
    EXPECT_NEAR(List().NormalizedPosition().y, 0.2f, 1e-6);
    Wheel({540, 960}, 10);
    EXPECT_FLOAT_EQ(List().NormalizedPosition().y, 1);
    Wheel({540, 960}, -2);
    EXPECT_NEAR(List().NormalizedPosition().y, 0.6f, 1e-6);
    Wheel({100, 100}, -2); // outside the list: nothing scrolls
    EXPECT_NEAR(List().NormalizedPosition().y, 0.6f, 1e-6);
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PointerTest, AnItemScrolledOutOfItsViewIsNeitherHitNorDrawn) {
    Load("S", [this](SceneObject& root) {
        AddButton(root, "Behind", {540, 410}); // where item7 stands, below the list's view
        BuildList(root);
    });
    E().RunFrame();
    EXPECT_TRUE(renderer_->Drew("item0"));
    EXPECT_TRUE(renderer_->Drew("item3"));
    for (int i = 4; i < 10; ++i) EXPECT_FALSE(renderer_->Drew("item" + std::to_string(i))) << i;

    Tap({540, 410});
    EXPECT_EQ(TakeLog(), (Log{"Behind press", "Behind release", "Behind click"}));
    SceneObject& item7 = E().Require("item7");
    EXPECT_FALSE(E().Click(item7));
    EXPECT_EQ(TakeLog(), Log{});

    // Scrolled to the end, item7 stands at y 1010, inside the view.
    List().SetNormalizedPosition({0, 0});
    EXPECT_TRUE(E().Click(item7));
    EXPECT_EQ(TakeLog(), (Log{"item7 press", "item7 release", "item7 click"}));
    renderer_->drawn.clear();
    E().RunFrame();
    EXPECT_TRUE(renderer_->Drew("item7"));
    EXPECT_FALSE(renderer_->Drew("item0"));
}

class GuiButtonProbe : public Behaviour {
public:
    Rect rect;
    std::vector<std::string>* log = nullptr;
    void OnGUI() override {
        if (GetEngine().GetGui().Button(rect, "G", Gui::DefaultButtonStyle())) log->push_back("gui click");
    }
};

TEST_F(PointerTest, TheGuiPassTakesThePointerBeforeTheScene) {
    Load("S", [this](SceneObject& root) {
        AddButton(root, "A", {540, 960});
        auto& probe = root.AddChild("Gui").Add<GuiButtonProbe>();
        probe.rect = {440, 860, 200, 200}; // A's screen rectangle
        probe.log = &log_;
    });
    E().RunFrame(); // the GUI button is drawn once
    Tap({540, 960});
    EXPECT_EQ(TakeLog(), (Log{"gui click"}));
    EXPECT_FALSE(E().Click(E().Require("A"))); // covered by the GUI
    Tap({540, 1200});                          // beside the GUI button: neither
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PointerTest, ClickReachesOnlyAnObjectNothingCovers) {
    Load("S", [this](SceneObject& root) {
        AddButton(root, "A", {540, 960});
        SceneObject& panel = root.AddChild("Panel");
        panel.Rect().anchorMin = {0, 0};
        panel.Rect().anchorMax = {1, 1};
        panel.Rect().sizeDelta = {0, 0};
        panel.Add<Image>().color = {0, 0, 0, 0.5f};
    });
    EXPECT_FALSE(E().Click(E().Require("A")));
    EXPECT_EQ(TakeLog(), Log{});
    E().Require<Image>("Panel").raycastTarget = false;
    EXPECT_TRUE(E().Click(E().Require("A")));
    EXPECT_EQ(TakeLog(), (Log{"A press", "A release", "A click"}));
    E().Require("A").SetActive(false);
    EXPECT_FALSE(E().Click(E().Require("A")));
}

// Components of a kind the engine has never heard of: one that catches the pointer when told to, one
// that places its object before picking.
class Shield : public ComponentBase<Shield>, public PointerTarget {
public:
    bool up = true;
    bool CatchesPointer() const override { return up; }
};
class PlaceAt : public ComponentBase<PlaceAt>, public LayoutElement {
public:
    Vec2 where{};
    void ApplyLayout() override { Owner()->SetAnchoredPosition(where); }
};

TEST_F(PointerTest, HitTestingAndLayoutAskTheComponentsWhateverTheirType) {
    Load("S", [this](SceneObject& root) {
        AddButton(root, "A", {0, 0}).Add<PlaceAt>().where = {300, 1000};
        SceneObject& cover = root.AddChild("Cover");
        cover.Rect().anchorMin = {0, 0};
        cover.Rect().anchorMax = {1, 1};
        cover.Rect().sizeDelta = {0, 0};
        cover.Add<Shield>();
    });
    Tap({300, 1000}); // placed there by its component, but shielded
    EXPECT_EQ(TakeLog(), Log{});
    E().Require<Shield>("Cover").up = false;
    Tap({300, 1000});
    EXPECT_EQ(TakeLog(), (Log{"A press", "A release", "A click"}));
}

TEST_F(PointerTest, ObjectsKeptAcrossLoadsAreDrawnAndHitOnTopOfTheScene) {
    Load("First", [this](SceneObject& root) {
        E().DontDestroyOnLoad(AddButton(root, "Banner", {540, 100}, {1080, 200}));
    });
    Load("Second", [this](SceneObject& root) { AddButton(root, "Under", {540, 960}, {1080, 1920}); });
    ASSERT_NE(E().Find("Banner"), nullptr);
    renderer_->drawn.clear();
    E().RunFrame();
    const auto& drawn = renderer_->drawn;
    const auto under = std::find(drawn.begin(), drawn.end(), "Under");
    const auto banner = std::find(drawn.begin(), drawn.end(), "Banner");
    ASSERT_NE(under, drawn.end());
    ASSERT_NE(banner, drawn.end());
    EXPECT_LT(under, banner);

    Tap({540, 100});
    EXPECT_EQ(TakeLog(), (Log{"Banner press", "Banner release", "Banner click"}));
    Tap({540, 1000});
    EXPECT_EQ(TakeLog(), (Log{"Under press", "Under release", "Under click"}));
}

} // namespace
