// A refused move is told in a notice that any click or key puts away; that click reaches nothing else.
#include "game/scenes/board/MainSceneProgram.h"
#include "tests/support/SceneFixture.h"

namespace {

// Open keeps a copy of the starting grid, and ExpectBoardUntouched compares with it, so a click
// that leaked through the notice would show as a changed grid, step count or walked text.
class RefusalNoticeTest : public testing_support::SceneTest {
protected:
    // Level 3: [[10, 1, -1], [100, 110, 101]]; the blank is at row 0, column 2.
    game::MainSceneProgram& Open() {
        game::MainSceneProgram& board = LoadLevel(3);
        start_ = board.playState.gPuzzleCurrentValues;
        return board;
    }
    // Row 1, column 0 is in line with nothing: the slide is refused.
    void Refuse() {
        TapCell(1, 0);
        ASSERT_TRUE(IsActive("Canvas/AlertDialog"));
        ASSERT_EQ(TextOf("Canvas/AlertDialog/Text"), "Please click in the same column or row with space !!");
    }
    // A press and release at the centre of a cell's button, wherever the dialog lies: the real pointer path.
    void TapCell(int row, int col) {
        game::MainSceneProgram& board = Board();
        const platform::Rect r =
            board.TouchTargetOfButton(board.gPuzzleCurrentButtonIndexs.at(row).at(col))->CanvasRect();
        // The rectangle is in canvas units while the pointer queue takes screen points, hence the
        // conversion. Press and release are both queued before the one frame that handles them.
        const platform::Vec2 at = Engine().CanvasToScreenPoint({r.x + r.w / 2, r.y + r.h / 2});
        Engine().GetInput().QueuePointer(platform::PointerKind::Down, at);
        Engine().GetInput().QueuePointer(platform::PointerKind::Up, at);
        Frames(1);
    }
    void ExpectBoardUntouched() {
        EXPECT_EQ(Board().playState.gPuzzleCurrentValues, start_);
        EXPECT_EQ(Board().playState.gAlreadyWalkedSteps, 0);
        EXPECT_EQ(Board().playState.gAlreadyWalkedXY, "");
    }
    game::Grid start_;
};

TEST_F(RefusalNoticeTest, TheNextClickAnywhereClosesItNotTheRefusedOne) {
    Open();
    Refuse();
    // Extra frames give the refused click time to take any late effect before the notice is
    // checked.
    Frames(3);
    EXPECT_TRUE(IsActive("Canvas/AlertDialog")) << "the refused click itself must not close it";

    const platform::Rect r = Engine().Find("Canvas/AlertDialog/Text")->CanvasRect();
    const platform::Vec2 at = Engine().CanvasToScreenPoint({r.x + r.w / 2, r.y + r.h / 2});
    Engine().GetInput().QueuePointer(platform::PointerKind::Down, at);
    Engine().GetInput().QueuePointer(platform::PointerKind::Up, at);
    Frames(1);
    EXPECT_FALSE(IsActive("Canvas/AlertDialog")) << "a click on the message closes it too";
    ExpectBoardUntouched();
}

TEST_F(RefusalNoticeTest, AnyKeyClosesIt) {
    Open();
    for (platform::Key key :
         {platform::Key::Left, platform::Key::Tab, platform::Key::Space, platform::Key::Enter}) {
        // The notice is opened afresh for each key, since the key before has closed it.
        Refuse();
        Engine().GetInput().QueueKey(key);
        Frames(1);
        EXPECT_FALSE(IsActive("Canvas/AlertDialog")) << "key " << static_cast<int>(key);
    }
    Refuse();
    PressBack();
    EXPECT_FALSE(IsActive("Canvas/AlertDialog"));
    EXPECT_EQ(Engine().ActiveSceneName(), "MainScene") << "the back key closes the notice and stays";
    // Half a second lets a move set off by one of the keys show up before the board is compared.
    Wait(0.5);
    ExpectBoardUntouched();
}

TEST_F(RefusalNoticeTest, AQuestionStillWaitsForItsAnswer) {
    Open();
    ClickCell(0, 1);
    Wait(0.5);
    Click("RefreshButton");
    ASSERT_TRUE(IsActive("Canvas/AlertDialog/Button_Yes"));
    // After the move on 0,1 the blank is in that cell, so 0,0 is in line with it and would be a
    // legal slide. The step count staying at 1 proves that the open question held the tap back.
    TapCell(0, 0);
    Engine().GetInput().QueueKey(platform::Key::Tab);
    Frames(1);
    EXPECT_TRUE(IsActive("Canvas/AlertDialog"));
    EXPECT_EQ(Board().playState.gAlreadyWalkedSteps, 1);
}

} // namespace
