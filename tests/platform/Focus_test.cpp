// Keyboard play: arrows over a grid of cells and between buttons, Tab in reading order, Enter and Space
// through the pointer path, dialogs answered by Enter, the focus drawn only after a key.
#include "game/scenes/board/MainSceneProgram.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace platform;
using platform_test::EngineFixture;
using platform_test::Log;

class FocusTest : public EngineFixture {
protected:
    void Press(Key key) {
        E().GetInput().QueueKey(key);
        E().RunFrame();
    }
    // A 2 x 3 board with cells 200 units wide from the lower left at (240, 800): "c<row><col>" buttons,
    // row 0 on top, the cell at row 1, column 1 empty.
    void BuildBoard(SceneObject& root) {
        SceneObject& board = root.AddChild("Board");
        board.Rect().anchorMin = {0, 0};
        board.Rect().anchorMax = {1, 1};
        board.Rect().sizeDelta = {0, 0};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                if (r != 1 || c != 1) AddButton(board, Name(r, c), Centre(r, c));
        auto& grid = board.Add<FocusGrid>();
        grid.rows = 2;
        grid.columns = 3;
        grid.cellRect = [](int r, int c) {
            const Vec2 centre = Centre(r, c);
            return Rect{centre.x - 100, centre.y - 100, 200, 200};
        };
    }
    static std::string Name(int r, int c) { return "c" + std::to_string(r) + std::to_string(c); }
    static Vec2 Centre(int r, int c) {
        return {340.0f + 200.0f * static_cast<float>(c), 1100.0f - 200.0f * static_cast<float>(r)};
    }
    Vec2 FocusCentre() {
        const std::optional<Rect> r = E().Focus().FocusRect();
        EXPECT_TRUE(r.has_value());
        return r ? Vec2{r->x + r->w / 2, r->y + r->h / 2} : Vec2{-1, -1};
    }
    std::string Focused() {
        SceneObject* o = E().Focus().Target();
        return o ? o->Name() : "";
    }
};

TEST_F(FocusTest, ArrowsMoveOverTheCellsAndStopAtTheEdges) {
    Load("S", [this](SceneObject& root) { BuildBoard(root); });
    EXPECT_FALSE(E().Focus().Shown()); // nothing is drawn for a player who has not touched a key
    // The focus stands at row 0, column 0 from the start: the first arrow moves it.
    const std::pair<Key, std::pair<int, int>> steps[] = {
        {Key::Right, {0, 1}}, {Key::Right, {0, 2}}, {Key::Right, {0, 2}}, {Key::Up, {0, 2}},
        {Key::Down, {1, 2}},  {Key::Down, {1, 2}},  {Key::Left, {1, 1}},  {Key::Left, {1, 0}},
        {Key::Left, {1, 0}},  {Key::Up, {0, 0}}};
    for (const auto& [key, cell] : steps) {
        Press(key);
        EXPECT_EQ(FocusCentre(), Centre(cell.first, cell.second)) << cell.first << "," << cell.second;
    }
    EXPECT_TRUE(E().Focus().Shown());

    // Enter and Space click what stands in the cell; on the empty cell they do nothing.
    Press(Key::Enter);
    EXPECT_EQ(TakeLog(), (Log{"c00 press", "c00 release", "c00 click"}));
    Press(Key::Down);
    Press(Key::Right);
    Press(Key::Space);
    EXPECT_EQ(TakeLog(), Log{});
    Press(Key::Right);
    Press(Key::Space);
    EXPECT_EQ(TakeLog(), (Log{"c12 press", "c12 release", "c12 click"}));

    // The pointer hides the focus; the next key shows it where it was.
    Tap({100, 100});
    EXPECT_FALSE(E().Focus().Shown());
    Press(Key::Left);
    EXPECT_TRUE(E().Focus().Shown());
    EXPECT_EQ(FocusCentre(), Centre(1, 1));
}

TEST_F(FocusTest, TabGoesThroughTheOtherButtonsInReadingOrder) {
    Load("S", [this](SceneObject& root) {
        BuildBoard(root); // its cells are no Tab stops
        AddButton(root, "TopRight", {900, 1700}, {120, 120});
        AddButton(root, "TopLeft", {150, 1690}, {120, 120}); // the same row, a little lower
        AddButton(root, "Middle", {540, 500}, {120, 120});
        AddButton(root, "Bottom", {540, 150}, {120, 120});
        AddButton(root, "Hidden", {540, 300}, {120, 120}).SetActive(false);
        AddButton(root, "Locked", {800, 300}, {120, 120}).Get<Button>()->interactable = false;
    });
    for (const char* expected : {"TopLeft", "TopRight", "Middle", "Bottom", "TopLeft"}) {
        Press(Key::Tab);
        EXPECT_EQ(Focused(), expected);
    }
    Press(Key::BackTab);
    EXPECT_EQ(Focused(), "Bottom");
    // Arrows from a button go to the nearest button that way, or onto the board's nearest cell.
    Press(Key::Up);
    EXPECT_EQ(Focused(), "Middle");
    Press(Key::Up);
    EXPECT_EQ(FocusCentre(), Centre(1, 1));
    Press(Key::Up);
    EXPECT_EQ(FocusCentre(), Centre(0, 1)) << "on the board the arrows go cell by cell";
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "TopLeft");
    Press(Key::Right);
    EXPECT_EQ(Focused(), "TopRight");
    Press(Key::Right);
    EXPECT_EQ(Focused(), "TopRight"); // nothing further right
    Press(Key::Left);
    EXPECT_EQ(Focused(), "TopLeft");
    Press(Key::Left);
    EXPECT_EQ(Focused(), "TopLeft"); // nothing further left
    Press(Key::Enter);
    EXPECT_EQ(TakeLog(), (Log{"TopLeft press", "TopLeft release", "TopLeft click"}));
}

TEST_F(FocusTest, InADialogEnterAnswersAndTabStaysInside) {
    Load("S", [this](SceneObject& root) {
        BuildBoard(root);
        SceneObject& panel = root.AddChild("Panel");
        panel.Rect().anchorMin = {0, 0};
        panel.Rect().anchorMax = {1, 1};
        panel.Rect().sizeDelta = {0, 0};
        panel.Add<Image>().color = {0, 0, 0, 0.5f};
        AddButton(panel, "Yes", {340, 960}, {300, 150}).Get<Button>()->keyboardDefault = true;
        AddButton(panel, "No", {740, 960}, {300, 150});
        panel.SetActive(false);
    });
    Press(Key::Right); // the focus is on the board, at row 0, column 1
    E().Require("Panel").SetActive(true);
    EXPECT_FALSE(E().Focus().FocusRect().has_value()); // the covered cell shows no focus
    Press(Key::Enter);
    EXPECT_EQ(TakeLog(), (Log{"Yes press", "Yes release", "Yes click"}));
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Yes");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "No");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Yes"); // only the dialog's buttons can be reached
    Press(Key::BackTab);
    Press(Key::Enter);
    EXPECT_EQ(TakeLog(), (Log{"No press", "No release", "No click"}));

    // Closed again: the arrows go back to the board's cell.
    E().Require("Panel").SetActive(false);
    Press(Key::Down);
    EXPECT_EQ(FocusCentre(), Centre(1, 1));
}

TEST_F(FocusTest, AListItemOutOfViewIsScrolledIntoViewWhenItTakesTheFocus) {
    // A 400 x 400 list (canvas y 760..1160) of ten 100-unit rows: rows 0 to 3 in view at first.
    Load("S", [this](SceneObject& root) {
        BuildList(root);
        AddButton(root, "Above", {540, 1300}, {200, 100});
        AddButton(root, "Below", {540, 600}, {200, 100});
    });
    E().RunFrame();
    Press(Key::Up); // the first arrow picks the first stop, the button above the list
    for (int i = 0; i < 7; ++i) Press(Key::Down); // down to item0, six more go down to item6
    EXPECT_EQ(Focused(), "item6");
    // Centred: item6's centre, 650 units down the content, comes to the middle of the view (200 down),
    // so the content moves 450 of the 600 units it can: normalized 1 - 450 / 600 = 0.25.
    EXPECT_NEAR(E().Require<ScrollRect>("List").NormalizedPosition().y, 0.25f, 1e-4);
    Press(Key::Enter);
    EXPECT_EQ(TakeLog(), (Log{"item6 press", "item6 release", "item6 click"}));

    // Tab reads the list where it stands, between the buttons above and below it, however far it is
    // scrolled (item0 now lies above the button "Above").
    for (const char* expected : {"item7", "item8", "item9", "Below", "Above", "item0"}) {
        Press(Key::Tab);
        EXPECT_EQ(Focused(), expected);
    }
}

class BoardKeyboardTest : public testing_support::SceneTest {
protected:
    void Press(Key key) {
        Engine().GetInput().QueueKey(key);
        Frames(1);
    }
};

TEST_F(BoardKeyboardTest, LevelOneIsSolvedFromTheKeyboard) {
    auto& board = LoadLevel(0); // 1 x 3: a ball, the blank, a ball
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Enter);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 1);
    Wait(0.6);
    EXPECT_TRUE(IsActive("Canvas/AllRightImage"));
}

TEST_F(BoardKeyboardTest, TheRestartDialogIsAnsweredFromTheKeyboard) {
    auto& board = LoadLevel(3); // teaches nothing: no lesson stands in the way
    Press(Key::Right);          // the focus on the board
    Click("RefreshButton");
    ASSERT_TRUE(IsActive("AlertDialog"));
    Press(Key::Tab);
    EXPECT_EQ(Engine().Focus().Target(), Engine().Find("AlertDialog/Button_Yes"));
    Press(Key::Tab);
    EXPECT_EQ(Engine().Focus().Target(), Engine().Find("AlertDialog/Button_No"));
    Press(Key::Enter);
    EXPECT_FALSE(IsActive("AlertDialog"));
    // Opened again, the dialog has no focus inside (No was let go when it closed): Enter is Yes.
    Click("RefreshButton");
    EXPECT_EQ(Engine().Focus().Target(), Engine().Find("AlertDialog/Button_Yes"));
    Press(Key::Enter);
    EXPECT_FALSE(IsActive("AlertDialog"));
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0);
}

TEST_F(BoardKeyboardTest, EscapeAnswersNoTheFocusComesBackAndTheArrowsGoBackOntoTheBoard) {
    auto& board = LoadLevel(3);
    ClickCell(0, 0); // a step, so that the restart has something to undo
    const int steps = board.playState.gAlreadyWalkedSteps;
    platform::SceneObject* refresh = Engine().Find("RefreshButton");
    for (int i = 0; i < 4 && Engine().Focus().Target() != refresh; ++i) Press(Key::Tab);
    ASSERT_EQ(Engine().Focus().Target(), refresh);
    Press(Key::Enter);
    ASSERT_TRUE(IsActive("AlertDialog"));
    EXPECT_EQ(Engine().Focus().Target(), Engine().Find("AlertDialog/Button_Yes")) << "Enter would be Yes";
    PressBack();
    EXPECT_FALSE(IsActive("AlertDialog"));
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, steps) << "No: nothing restarted";
    EXPECT_EQ(Engine().Focus().Target(), refresh) << "back on the button that opened the dialog";

    // The board lies above the buttons: Up goes onto its bottom row.
    Press(Key::Up);
    const std::optional<platform::Rect> cell = Engine().Focus().FocusRect();
    ASSERT_TRUE(cell.has_value());
    auto* grid = board.view.gMainObjects2D->Get<platform::FocusGrid>();
    bool onBottomRow = false;
    for (int c = 0; c < grid->columns; ++c) {
        const platform::Rect r = grid->cellRect(grid->rows - 1, c);
        onBottomRow = onBottomRow || (r.x == cell->x && r.y == cell->y);
    }
    EXPECT_TRUE(onBottomRow);
}

} // namespace
