// The toggle and the drop-down list, driven by pointer events through the engine's hit testing.
#include "game/scenekit/LayoutKit.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Toggle.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// Runs a drop-down list, a toggle and a covered button in a small scene of their own, on an engine
// with a null renderer and silent audio. SetUp builds the scene, fills the list with options and
// lets one frame pass so that the layout is known. The tests then queue pointer and wheel events
// at places computed from that layout, run a frame to have them handled, and look at the widgets'
// state. The values reported by the list collect in changes_, so a test can tell a notified change
// from a silent one.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>(std::make_unique<NullRenderer>(1080, 1920),
                                           std::make_unique<SilentAudio>(), AssetStore{});
        engine_->RegisterScene("Widgets", [this](Engine&, SceneObject& root) {
            SceneObject& canvas = game::layout::Fill(root, "Canvas");
            // A button right under the list's place: the open list must cover it.
            game::layout::MakeButton(canvas, "Behind", {{0.5f, 1}, {150, -700}, {600, 130}}, "", "");
            canvas.Require<Button>("Behind").AddClick([this] { ++behindClicks_; });
            game::layout::MakeDropdown(canvas, "List", {{0.5f, 1}, {150, -400}, {600, 130}});
            game::layout::MakeToggle(canvas, "Check", {{0.5f, 0}, {0, 200}, {130, 130}});
        });
        ASSERT_TRUE(engine_->LoadSceneNow("Widgets"));
        // Stays valid as long as the scene is not loaded again, which no test here does.
        dropdown_ = &engine_->Require<Dropdown>("List");
        // Thirteen options are more than the seven rows an open list shows, so it has to scroll.
        for (int i = 0; i < 13; ++i) dropdown_->options.push_back({"Option " + std::to_string(i), {}});
        // The one option with a picture; the others show that the picture's object is switched
        // off.
        dropdown_->options[3].image.key = "Sprite/star";
        dropdown_->onValueChanged.push_back([this](int v) { changes_.push_back(v); });
        // The options were written straight into the vector, so this brings the label up to date,
        // and changes_ still starts empty.
        dropdown_->SetValueWithoutNotify(0);
        engine_->RunFrame();
    }
    Vec2 Centre(const SceneObject& o) {
        // Layout rectangles are in canvas units while pointer events take screen positions.
        const Rect r = engine_->CanvasToScreen(o.CanvasRect());
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Both events are handled in the one frame, which makes a complete click.
    void TapAt(Vec2 at) {
        engine_->GetInput().QueuePointer({PointerKind::Press, at});
        engine_->GetInput().QueuePointer({PointerKind::Release, at});
        engine_->RunFrame();
    }
    void Tap(const std::string& path) { TapAt(Centre(engine_->Require(path))); }

    std::unique_ptr<Engine> engine_;
    Dropdown* dropdown_ = nullptr;
    std::vector<int> changes_;
    int behindClicks_ = 0;
};

TEST_F(WidgetsTest, ToggleFlipsOnEveryClickAndShowsItsMark) {
    auto* toggle = &engine_->Require<Toggle>("Check");
    std::vector<bool> seen;
    toggle->onValueChanged.push_back([&](bool on) { seen.push_back(on); });
    ASSERT_TRUE(toggle->IsOn());
    Tap("Check");
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(engine_->Require("Check/Background/Checkmark").ActiveSelf());
    Tap("Check");
    EXPECT_TRUE(engine_->Require("Check/Background/Checkmark").ActiveSelf());
    // The clicks reported off, then on; the toggle began as on.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // The mark follows, but the number of reports stays at two.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(engine_->Require("Check/Background/Checkmark").ActiveSelf());
}

TEST_F(WidgetsTest, ListOpensOverTheSceneAndAChoiceClosesIt) {
    EXPECT_EQ(engine_->Require<Text>("List/Label").text, "Option 0");
    EXPECT_FALSE(engine_->Require("List/Image").ActiveSelf()) << "no picture for this option";
    Tap("List");
    ASSERT_TRUE(dropdown_->IsExpanded());
    SceneObject* list = dropdown_->List();
    // The list hangs on the canvas, not on the drop-down, so as the last child it is drawn over
    // everything else there.
    EXPECT_EQ(list->Parent(), engine_->Find("Canvas"));
    EXPECT_EQ(list->SiblingIndex(), static_cast<int>(list->Parent()->Children().size()) - 1)
        << "drawn on top";
    ASSERT_EQ(dropdown_->Items().size(), 13u);
    // 7 * 110 + 24 is 794 units, while thirteen rows alone would need 1430.
    EXPECT_FLOAT_EQ(list->LayoutSize().y, 7 * 110 + 24) << "seven rows show; the rest scroll";
    // The check mark sits on the current value, option 0.
    EXPECT_TRUE(dropdown_->Items()[0]->RequireChild("Item Checkmark").ActiveSelf());
    EXPECT_TRUE(dropdown_->Items()[3]->RequireChild("Item Image").ActiveSelf());
    EXPECT_FALSE(dropdown_->Items()[4]->RequireChild("Item Image").ActiveSelf());

    // The row over the "Behind" button takes the tap, not the button.
    TapAt(Centre(engine_->Require("Behind")));
    EXPECT_EQ(behindClicks_, 0);
    EXPECT_FALSE(dropdown_->IsExpanded());
    EXPECT_EQ(changes_.size(), 1u);
    // Which row covers the button depends on the layout, so the label is compared with the value
    // and not with a fixed option.
    EXPECT_EQ(engine_->Require<Text>("List/Label").text, "Option " + std::to_string(dropdown_->Value()));

    // A tap outside the list closes it and changes nothing.
    Tap("List");
    // Near the lower left corner of the 1080 x 1920 screen, away from the list.
    TapAt({20, 1900});
    EXPECT_FALSE(dropdown_->IsExpanded());
    EXPECT_EQ(changes_.size(), 1u);
    EXPECT_EQ(engine_->Find("Blocker"), nullptr);
    EXPECT_EQ(engine_->Find("Dropdown List"), nullptr);
}

// Calls the highlight methods directly; no key event is queued here.
TEST_F(WidgetsTest, KeyboardRowScrollsIntoViewAndIsChosenWithEnter) {
    Tap("List");
    auto* scroll = dropdown_->List()->Get<ScrollRect>();
    // The position runs from 1 at the top to 0 at the end.
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << "starts at the top";
    // The move is relative: from row 0, twelve steps lead to row 12.
    dropdown_->MoveHighlight(12);
    EXPECT_EQ(dropdown_->Highlighted(), 12);
    // The rows' places are read after a frame, once the scrolling has taken effect. The half unit
    // below allows for rounding.
    engine_->RunFrame();
    const Rect view = scroll->Viewport()->CanvasRect();
    const Rect last = dropdown_->Items()[12]->CanvasRect();
    EXPECT_GE(last.y, view.y - 0.5f);
    EXPECT_LE(last.y + last.h, view.y + view.h + 0.5f);
    dropdown_->MoveHighlight(5); // stops at the last row
    EXPECT_EQ(dropdown_->Highlighted(), 12);
    // The row shown is the row tapped.
    TapAt(Centre(*dropdown_->Items()[12]));
    EXPECT_EQ(dropdown_->Value(), 12);
    EXPECT_EQ(changes_, (std::vector<int>{12}));

    Tap("List");
    // Twenty steps up from any of the thirteen rows would pass the first one, so the highlight
    // stops at 0.
    dropdown_->MoveHighlight(-20);
    dropdown_->ChooseHighlighted();
    EXPECT_EQ(dropdown_->Value(), 0);
    EXPECT_FALSE(dropdown_->IsExpanded());
}

TEST_F(WidgetsTest, LongListScrollsByWheelAndDragAndHiddenRowsCannotBeTapped) {
    Tap("List");
    // Row 12 lies below the view: a tap there lands on the blocker and closes the list unchosen.
    TapAt(Centre(*dropdown_->Items()[12]));
    EXPECT_FALSE(dropdown_->IsExpanded());
    EXPECT_TRUE(changes_.empty());

    Tap("List");
    SceneObject* list = dropdown_->List();
    auto* scroll = list->Get<ScrollRect>();
    const Vec2 centre = Centre(*list);
    // A negative wheel step moves towards the end of the list. The three steps here leave the top,
    // and the thirty below overshoot and stop at exactly 0.
    engine_->GetInput().QueueWheel(centre, {0, -3});
    engine_->RunFrame();
    EXPECT_LT(scroll->NormalizedPosition().y, 1) << "the wheel scrolls the rows";
    engine_->GetInput().QueueWheel(centre, {0, -30});
    engine_->RunFrame();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
    const Rect view = scroll->Viewport()->CanvasRect();
    const Rect first = dropdown_->Items()[0]->CanvasRect();
    // Canvas y grows upwards, so a row scrolled out above has its lower edge at or beyond the
    // view's upper edge.
    EXPECT_GT(first.y, view.y + view.h - 1) << "the first row scrolled out above";
    // The same row that could not be tapped at the start is now in view and gets chosen.
    TapAt(Centre(*dropdown_->Items()[12]));
    EXPECT_EQ(dropdown_->Value(), 12);

    // Dragging the rows back down, then letting go, chooses nothing.
    Tap("List");
    // Opening builds a new list, so the scroll component must be fetched again; the earlier
    // pointer belonged to the closed one.
    scroll = dropdown_->List()->Get<ScrollRect>();
    // Starts at the end, as from the top the rows could not be dragged any further down.
    scroll->SetNormalizedPosition({0, 0});
    const Vec2 from = Centre(*dropdown_->List());
    // Eight moves of 50 add up to the 400 at which the pointer is let go, over a row or not. The
    // movement makes it a drag, so changes_ keeps just the 12 chosen before.
    engine_->GetInput().QueuePointer(PointerKind::Down, from);
    for (int i = 1; i <= 8; ++i)
        engine_->GetInput().QueuePointer(PointerKind::Move, {from.x, from.y + 50.0f * i});
    engine_->GetInput().QueuePointer(PointerKind::Up, {from.x, from.y + 400});
    engine_->RunFrame();
    EXPECT_GT(scroll->NormalizedPosition().y, 0);
    EXPECT_TRUE(dropdown_->IsExpanded());
    EXPECT_EQ(changes_, (std::vector<int>{12}));
}

TEST_F(WidgetsTest, ALongListShowsWhereItIsScrolledAndAShortOneShowsNoBar) {
    Tap("List");
    const Rect track = engine_->Require("Dropdown List/Viewport/Scrollbar").CanvasRect();
    // A lambda, so that each check reads the handle's present place; the track stays put and is
    // read once.
    const auto handle = [this] {
        return engine_->Require("Dropdown List/Viewport/Scrollbar/Handle").CanvasRect();
    };
    // Seven of thirteen rows in view make the handle a little over half as tall as the track.
    EXPECT_NEAR(handle().h, track.h * 7 / 13, 1) << "as tall as the share of rows in view";
    EXPECT_NEAR(handle().y + handle().h, track.y + track.h, 1) << "at the top (canvas y grows upwards)";
    for (SceneObject* row : dropdown_->Items())
        EXPECT_LE(row->CanvasRect().x + row->CanvasRect().w, track.x) << "rows stay clear of the bar";

    engine_->GetInput().QueueWheel(Centre(*dropdown_->List()), {0, -30});
    engine_->RunFrame();
    // A second frame runs after the one that takes the wheel event, before the handle's place is
    // read.
    engine_->RunFrame();
    EXPECT_NEAR(handle().y, track.y, 1) << "at the end";

    Tap("List"); // closes it
    // Changed while the list is closed, so the next opening builds three rows, which fit in the
    // view without a bar.
    dropdown_->options.resize(3);
    Tap("List");
    EXPECT_EQ(engine_->Find("Dropdown List/Viewport/Scrollbar"), nullptr);
}

TEST_F(WidgetsTest, ChoosingTheSameOptionOrRebuildingDoesNotNotify) {
    dropdown_->SetValue(4);
    // Setting the value it already has reports nothing.
    dropdown_->SetValue(4);
    EXPECT_EQ(changes_, (std::vector<int>{4}));
    dropdown_->SetValue(99);
    EXPECT_EQ(dropdown_->Value(), 12) << "clamped to the options";
    Tap("List");
    dropdown_->ClearOptions();
    EXPECT_FALSE(dropdown_->IsExpanded()) << "a rebuilt list closes";
    dropdown_->AddOptions({{"A", {}}, {"B", {}}});
    dropdown_->SetValueWithoutNotify(1);
    EXPECT_EQ(engine_->Require<Text>("List/Label").text, "B");
    // 4, and the 12 that 99 was clamped to. Clearing, refilling and the silent choice of B added
    // no entry, although the value changed.
    EXPECT_EQ(changes_, (std::vector<int>{4, 12}));
}

} // namespace
