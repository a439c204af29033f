// Keyboard play in the menu scenes as the game builds them: Tab in reading order, arrows that stop at
// the edges of the icon rows and tile grids, a list that scrolls the focused tile into view, the home
// scene's App Option menu, and dialogs answered by Enter and Escape with the focus back where it was.
#include "tests/support/MenuSceneTest.h"

#include "game/scenes/board/MainSceneProgram.h"
#include "game/scenes/home/HomeAlertDialogProgram.h"
#include "game/state/GameSession.h"
#include "platform/device/PlatformActions.h"

#include <gtest/gtest.h>

using platform::Key;

namespace {

// Drives the menu scenes by key alone and checks where the focus lands. Press queues a key and
// runs a frame, after which Focused names the scene object holding the focus; the App Option menu
// is drawn by the GUI instead, so its rows are read through GuiFocused. The step tables are
// chains: a step starts from the focus the one before left behind, so inserting or reordering
// entries changes what later ones expect. A name repeated after an arrow marks an edge where the
// focus stays put, while Tab and BackTab go round.
class MenuKeyboardTest : public testing_support::MenuSceneTest {
protected:
    // Queued input takes effect when a frame runs, so one frame per key keeps two presses from
    // falling into the same frame.
    void Press(Key key) {
        Engine().GetInput().QueueKey(key);
        Frames(1);
    }
    std::string Focused() {
        platform::SceneObject* o = Engine().Focus().Target();
        // An empty name stands for no focus, which the open menu test relies on.
        return o ? o->Name() : "";
    }
    // The caption of the App Option menu's row that has the focus.
    std::string GuiFocused() {
        const std::optional<size_t> i = Engine().Focus().GuiButton();
        const auto& buttons = Engine().GetGui().LastPassButtons();
        // The index refers to the buttons of the last GUI pass, which may be fewer than before,
        // hence the range check.
        return i && *i < buttons.size() ? buttons[*i].caption : "";
    }
    game::HomeAlertDialogProgram& HomeDialog() {
        return Engine().Require<game::HomeAlertDialogProgram>("DialogProgramObj");
    }
    void OpenHomeAlreadyRead() {
        Session().current.gOpenGameIntoHomeSceneFlag = false;
        Session().preferences.gIsChineseLanguage = 0;
        OpenHome();
    }
    // Compares top and bottom edges, since the list scrolls vertically. The whole tile has to fit,
    // with half a unit allowed for rounding: a top edge 0.4 above the view still counts as shown.
    bool ShownInView(const std::string& pPath) {
        const platform::Rect view = Engine().Require("Scroll View/Viewport").CanvasRect();
        const platform::Rect item = Engine().Require(pPath).CanvasRect();
        return item.y >= view.y - 0.5f && item.y + item.h <= view.y + view.h + 0.5f;
    }
};

TEST_F(MenuKeyboardTest, HomeIconsInReadingOrderAndArrowsStopAtTheEdges) {
    OpenHomeAlreadyRead();
    // Six icons and seven Tabs: the last one shows the order going round to the first.
    for (const char* expected : {"HelpButton", "StartButton", "MusicImage", "VoiceImage", "SetupImage",
                                 "AppOptionImage", "HelpButton"}) {
        Press(Key::Tab);
        EXPECT_EQ(Focused(), expected);
    }
    Press(Key::BackTab);
    EXPECT_EQ(Focused(), "AppOptionImage");
    // Up and Down need not retrace each other: Down from HelpButton reaches SetupImage, but Up
    // from there stops at StartButton.
    const std::pair<Key, const char*> steps[] = {
        {Key::Left, "AppOptionImage"}, {Key::Down, "AppOptionImage"}, {Key::Up, "MusicImage"},
        {Key::Left, "MusicImage"},     {Key::Right, "VoiceImage"},    {Key::Right, "SetupImage"},
        {Key::Right, "SetupImage"},    {Key::Up, "StartButton"},      {Key::Up, "HelpButton"},
        {Key::Up, "HelpButton"},       {Key::Down, "SetupImage"},     {Key::Up, "StartButton"}};
    for (const auto& [key, expected] : steps) {
        Press(key);
        EXPECT_EQ(Focused(), expected);
    }
    Press(Key::Down);
    EXPECT_EQ(Focused(), "VoiceImage") << "straight below the start button";
    // From VoiceImage to MusicImage, where Enter acts as a click and switches the music off.
    Press(Key::Left);
    Press(Key::Enter);
    EXPECT_EQ(TextOf("MusicImage/Text"), "Music: Off");
}

TEST_F(MenuKeyboardTest, AppOptionRowsTakeTheKeysAndEscapeClosesTheMenu) {
    std::vector<std::string> shared;
    // Stands in for the device's share action and records the text, so the test can tell whether
    // the row was really clicked. Returning true reports the sharing as done.
    Engine().Device().actions.shareText = [&shared](const std::string&, const std::string& text) {
        shared.push_back(text);
        return true;
    };
    OpenHomeAlreadyRead();
    Press(Key::BackTab);
    ASSERT_EQ(Focused(), "AppOptionImage");
    Press(Key::Enter);
    Frames(1);
    ASSERT_TRUE(HomeDialog().gGuiDialogIsShow);
    EXPECT_EQ(Focused(), "") << "the scene below has no focus while the menu is open";
    EXPECT_FALSE(Engine().Focus().FocusRect().has_value());

    // Enter with no row chosen is the menu's Close.
    Press(Key::Enter);
    EXPECT_FALSE(HomeDialog().gGuiDialogIsShow);
    EXPECT_TRUE(shared.empty());
    Frames(1);
    EXPECT_EQ(Focused(), "AppOptionImage") << "the focus is back on the icon";

    Press(Key::Enter);
    Frames(1);
    // With no row chosen, the first Down takes the top row. Arrows stop at Share app and at Close,
    // while Tab goes from Close round to Share app and BackTab returns.
    const std::pair<Key, const char*> steps[] = {
        {Key::Down, "Share app"}, {Key::Up, "Share app"}, {Key::Down, "Rank app"}, {Key::Tab, "More app"},
        {Key::Down, "Close"},     {Key::Down, "Close"},   {Key::Tab, "Share app"}, {Key::BackTab, "Close"}};
    for (const auto& [key, expected] : steps) {
        Press(key);
        EXPECT_EQ(GuiFocused(), expected);
    }
    // The back key is used up by the open menu: it closes that and does not leave the home scene.
    PressBack();
    EXPECT_FALSE(HomeDialog().gGuiDialogIsShow);
    EXPECT_EQ(Engine().ActiveSceneName(), "HomeScene");

    // A chosen row is clicked; the dialog with its outcome is answered by Enter.
    Press(Key::Enter);
    Frames(1);
    Press(Key::Tab);
    ASSERT_EQ(GuiFocused(), "Share app");
    Press(Key::Enter);
    // Exactly one entry: the Enter that chose the row must not click it twice.
    EXPECT_EQ(shared.size(), 1u);
    ASSERT_TRUE(HomeDialog().IsShown());
    Frames(1);
    Press(Key::Enter);
    EXPECT_FALSE(HomeDialog().IsShown());
    EXPECT_EQ(Focused(), "AppOptionImage");
}

TEST_F(MenuKeyboardTest, LevelTypeTilesAreAGridForTheArrows) {
    Session().preferences.gIsChineseLanguage = 0;
    OpenScene("LevelTypeScene");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "BackButton");
    // The tiles form two rows of two, 00 01 above 02 03. Right at 01 stays there instead of moving
    // on to the next row, whereas Tab runs on from 02 to 03 and then back to the corner button.
    const std::pair<Key, const char*> steps[] = {
        {Key::Tab, "LevelTypeGroup00"},   {Key::Right, "LevelTypeGroup01"},
        {Key::Right, "LevelTypeGroup01"}, {Key::Down, "LevelTypeGroup03"},
        {Key::Down, "LevelTypeGroup03"},  {Key::Left, "LevelTypeGroup02"},
        {Key::Left, "LevelTypeGroup02"},  {Key::Tab, "LevelTypeGroup03"},
        {Key::Tab, "BackButton"},         {Key::BackTab, "LevelTypeGroup03"},
        {Key::Up, "LevelTypeGroup01"},    {Key::Left, "LevelTypeGroup00"}};
    for (const auto& [key, expected] : steps) {
        Press(key);
        EXPECT_EQ(Focused(), expected);
    }
    // The chain ended on tile 00, so Enter must store level type 0; the wait covers the change of
    // scene.
    Press(Key::Enter);
    Wait(0.25);
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene");
    EXPECT_EQ(Session().current.gLevelType, 0);
}

TEST_F(MenuKeyboardTest, LevelTilesReadInOrderHoweverFarTheListIsScrolled) {
    Session().preferences.gIsChineseLanguage = 0;
    Session().current.gLevelType = 0;
    OpenScene("LevelScene");
    Wheel("Scroll View", -20); // to the end of the list: the first rows are above the view
    // Without this, the later check that the tile was scrolled into view would also pass on a list
    // that had never moved.
    ASSERT_FALSE(ShownInView("LevelGroup000"));
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "BackButton") << "the corner button reads first";
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "LevelGroup000");
    EXPECT_TRUE(ShownInView("LevelGroup000")) << "scrolled into view";
    // Rows hold four tiles, so four steps down lead from 0 to 4 x 4 = 16, the start of the last
    // row.
    for (int i = 0; i < 4; ++i) Press(Key::Down);
    EXPECT_EQ(Focused(), "LevelGroup016");
    EXPECT_TRUE(ShownInView("LevelGroup016"));
    Press(Key::Down);
    EXPECT_EQ(Focused(), "LevelGroup016") << "the last row is the edge";
    // Three presses reach 19 and the fourth must leave the focus there.
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Right);
    EXPECT_EQ(Focused(), "LevelGroup019");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "BackButton") << "after the last tile, round to the top";
    Press(Key::BackTab);
    EXPECT_EQ(Focused(), "LevelGroup019");
    Press(Key::Enter); // a locked level says so in a dialog, answered by Enter
    ASSERT_TRUE(IsActive("AlertDialog"));
    Press(Key::Enter);
    EXPECT_FALSE(IsActive("AlertDialog"));
    // Closing the dialog gives the focus back to the tile that opened it, so keyboard play goes on
    // from the same place.
    EXPECT_EQ(Focused(), "LevelGroup019");
    EXPECT_EQ(Engine().ActiveSceneName(), "LevelScene");
}

TEST_F(MenuKeyboardTest, ALevelOpenedFromTheKeyboardShowsTheFocusOnTheFirstCellAtOnce) {
    Session().preferences.gIsChineseLanguage = 0;
    Session().current.gLevelType = 0;
    OpenScene("LevelScene");
    Press(Key::Tab);
    Press(Key::Tab);
    ASSERT_EQ(Focused(), "LevelGroup000");
    Press(Key::Enter);
    Wait(0.25);
    ASSERT_EQ(Engine().ActiveSceneName(), "MainScene");
    Wait(1);
    auto* grid = &Engine().Require<platform::FocusGrid>("MainObjects2D");
    ASSERT_NE(grid, nullptr);
    // No key has been pressed since MainScene opened, so the visible focus must have come over
    // with the scene change and not from a first arrow.
    EXPECT_TRUE(Engine().Focus().Shown());
    const std::optional<platform::Rect> ring = Engine().Focus().FocusRect();
    ASSERT_TRUE(ring.has_value());
    // The ring is compared with the grid's own rectangle for cell (0, 0), so the check holds
    // wherever the layout places the board.
    EXPECT_EQ(ring->x, grid->cellRect(0, 0).x);
    EXPECT_EQ(ring->y, grid->cellRect(0, 0).y);
}

} // namespace
