// The tutorial of the first levels of each type, played through pointer touches on the real scene.
#include "game/db/SQLiteHelper.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using game::Grid;
using game::MainSceneLib;
using platform::SceneObject;
using platform::Vec2;

// Plays the tutorial by tapping what is on screen and follows the finger, its text and the step
// panel from level to level. Some levels open with the finger over a cell, others with the panel
// that explains steps, and level 1 goes from panel to finger. Tapping the finger acts on the
// button beneath it, so the tests check the board as well as the overlay. The back key or a
// finished move puts the tutorial away, and the hint and restart buttons stay hidden while it
// guides the player.
class TutorialTest : public testing_support::SceneTest {
protected:
    // A touch where a player would put a finger: the middle of the object, found by hit testing.
    void Tap(const std::string& path) {
        SceneObject* o = Engine().Find(path);
        // A failed ASSERT leaves only this helper, not the calling test, so the checks after a
        // failed Tap still run.
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->ActiveInHierarchy()) << path << " is not shown";
        const platform::Rect at = Engine().CanvasToScreen(o->CanvasRect());
        const Vec2 middle{at.x + at.w / 2, at.y + at.h / 2};
        // Both events are queued before the one frame that handles them. The topmost object at
        // that point gets the touch, so a covered target would not react.
        Engine().GetInput().QueuePointer({platform::PointerKind::Press, middle});
        Engine().GetInput().QueuePointer({platform::PointerKind::Release, middle});
        Frames(1);
    }
    Vec2 FingerAt() { return Engine().Require("FingerGroup").AnchoredPosition(); }
    Vec2 FingerPositionOf(int row, int col) {
        const auto& board = Board();
        // The finger stands right of the cell's centre by the button size over 2.25, cut to a
        // whole number: a size of 220 gives 97. The row position has no shift.
        return {static_cast<float>(board.GetButtonLocation(0, col) +
                                   static_cast<int>(board.view.gButtonSize / 2.25)),
                static_cast<float>(board.GetButtonLocation(1, row))};
    }
    float TextBoxHeight() { return Engine().Require("FingerGroup/FingerDescTextBg").Rect().sizeDelta.y; }
    // True only when both are shown; a false result means that at least one is hidden.
    bool HintAndRestartShown() { return IsActive("PromptButton") && IsActive("RefreshButton"); }
};

TEST_F(TutorialTest, LevelZeroFingerStandsForTheButtonBeneathIt) {
    auto& board = LoadLevel(0); // [1, -1, 100]
    ASSERT_TRUE(IsActive("FingerGroup"));
    EXPECT_FALSE(IsActive("LimitDescButton"));
    EXPECT_TRUE(IsActive("FingerGroup/FingerArrow"));
    EXPECT_EQ(FingerAt(), FingerPositionOf(0, 2));
    EXPECT_EQ(TextOf("FingerDescText"), "Click the button\nto move it\nto a space");
    EXPECT_EQ(TextBoxHeight(), 240);
    EXPECT_FALSE(HintAndRestartShown());

    // The tap lands on the finger, yet button 1 beneath it moves and the move is recorded for its
    // cell 0,2.
    Tap("FingerGroup/FingerImage");
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (Grid{{1, 100, -1}}));
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "0,2;");
    EXPECT_FALSE(IsActive("FingerGroup"));
}

TEST_F(TutorialTest, LevelOneExplainsTheStepLimitBeforeTheFingerAppears) {
    auto& board = LoadLevel(1); // [1, -1, 10, 100], limit 1
    ASSERT_TRUE(IsActive("LimitDescButton"));
    EXPECT_FALSE(IsActive("FingerGroup"));
    EXPECT_EQ(TextOf("LimitDescButton/Text"), "Current / Limit\n（To completed within\nlimit steps）");
    // This cell would be a legal move, so an unchanged step count shows that the panel holds the
    // board back.
    ClickCell(0, 3);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0) << "the board waits while the panel explains";

    Tap("LimitDescButton/FingerImage");
    auto* animator = &Engine().Require<platform::Animator>("LimitDescButton");
    // The tap starts the panel's animation backwards. The panel object stays active until that has
    // run, while its own finger goes at once.
    EXPECT_TRUE(animator->GetBool("pAnimReverse"));
    EXPECT_FALSE(IsActive("LimitDescButton/FingerImage"));
    ASSERT_TRUE(IsActive("FingerGroup")) << "the finger comes at once";
    EXPECT_EQ(FingerAt(), FingerPositionOf(0, 3));
    EXPECT_EQ(TextOf("FingerDescText"), "Click here to move\nmultiple buttons\nat once");
    Wait(0.9);
    EXPECT_TRUE(IsActive("LimitDescButton")) << "the panel shrinks away for a second";
    // After 0.9 seconds the panel is too small to see but still active, and being active is what
    // blocks the board.
    EXPECT_LT(Engine().Require("LimitDescButton").Rect().localScale.x, 0.01f);
    ClickCell(0, 3);
    EXPECT_EQ(board.playState.gAlreadyWalkedSteps, 0) << "still refused until it is gone";
    // Together with the 0.9 seconds before, this makes 1.05, just past the second the panel takes
    // to go.
    Wait(0.15);
    EXPECT_FALSE(IsActive("LimitDescButton"));

    Tap("FingerGroup/FingerImage");
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (Grid{{1, 10, 100, -1}}));
    EXPECT_FALSE(IsActive("FingerGroup"));
}

TEST_F(TutorialTest, BackKeyPutsTheTutorialAway) {
    LoadLevel(2);
    EXPECT_EQ(TextOf("LimitDescButton/Text"), "Current Steps\n（To completed without\nlimit steps）");
    PressBack();
    EXPECT_TRUE(Engine().Require<platform::Animator>("LimitDescButton").GetBool("pAnimReverse"));
    EXPECT_FALSE(IsActive("FingerGroup")) << "only level 1 follows the panel with a finger";
    Wait(1.0);
    EXPECT_FALSE(IsActive("LimitDescButton"));
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene");

    // A fresh load brings the panel back. The first back starts its exit, so the second is free to
    // leave the level without waiting for it.
    LoadLevel(2);
    PressBack();
    PressBack(); // the panel is already going: this back leaves the level
    EXPECT_EQ(Engine().LastRequestedScene(), "LevelScene");

    LoadLevel(20);
    ASSERT_TRUE(IsActive("FingerGroup"));
    PressBack();
    EXPECT_FALSE(IsActive("FingerGroup"));
    EXPECT_EQ(Engine().LastRequestedScene(), "MainScene");
}

// One opening of a tutorial level. Rows without a finger expect the step panel instead, and their
// cell, text and height are not read.
struct TutorialCase {
    int level;
    int language;
    bool finger;
    bool arrow;
    int row, col;
    const char* text;
    float height;
};

TEST_F(TutorialTest, EachTutorialLevelShowsItsFingerAndTextEvenOnTheTenthPlay) {
    // The heights come to 80 for each line of text, so a three-line text needs 240 and a four-line
    // text 320.
    const TutorialCase cases[] = {
        {0, 1, true, true, 0, 2, "点击按钮\n让按钮移到空白处", 160},
        {0, 2, true, true, 0, 2, "點擊按鈕\n讓按鈕移到空白處", 160},
        {20, 0, true, false, 0, 1, "This is an obstacle\nClick here to see\nwhat happens", 240},
        {40, 0, true, false, 0, 1, "Click here to swap\nthe position\nof the buttons\non both sides", 320},
        {40, 1, true, false, 0, 1, "点击这里\n交換兩邊按鈕位置", 160},
        {41, 2, true, false, 0, 1, "點擊這裡\n交換按鈕與空格\n位置", 240},
        {42, 0, true, false, 1, 1, "Click here to swap\nthe position\nof the buttons", 240},
        {60, 0, true, false, 0, 1,
         "Click here, then in\nthe same row,\nchoose two buttons\nto swap positions", 320},
        {1, 2, false, false, 0, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", language " + std::to_string(c.language));
        {
            // Nine plays are written before the load, which adds its own and makes ten. The block
            // ends the helper's life before the level is loaded.
            game::SQLiteHelper db(Session().save);
            db.WriteGamePlayTimesRecord(c.level, 9);
        }
        auto& board = LoadLevel(c.level, c.language);
        EXPECT_EQ(board.records.gLevelPlayTimes, 10);
        EXPECT_FALSE(HintAndRestartShown());
        EXPECT_EQ(IsActive("FingerGroup"), c.finger);
        // Exactly one of the two opens the level: the finger or the step panel.
        EXPECT_EQ(IsActive("LimitDescButton"), !c.finger);
        if (!c.finger) continue;
        EXPECT_EQ(IsActive("FingerGroup/FingerArrow"), c.arrow);
        EXPECT_EQ(FingerAt(), FingerPositionOf(c.row, c.col));
        EXPECT_EQ(TextOf("FingerDescText"), c.text);
        EXPECT_EQ(TextBoxHeight(), c.height);
        // The index the finger stands for is the button under it.
        EXPECT_EQ(Session().mainScene.GetFingerImageClickIndex(Session().current, Session().settings),
                  board.gPuzzleCurrentButtonIndexs[c.row][c.col]);
    }
    for (int level : {3, 21, 43, 61, 79}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LoadLevel(level);
        EXPECT_FALSE(IsActive("FingerGroup"));
        EXPECT_FALSE(IsActive("LimitDescButton"));
        EXPECT_TRUE(HintAndRestartShown());
        // Without a tutorial there is no button to stand for, and the index is -1.
        EXPECT_EQ(Session().mainScene.GetFingerImageClickIndex(Session().current, Session().settings), -1);
    }
}

TEST_F(TutorialTest, FirstTransformLevelWalksThroughTheWholeExchange) {
    auto& board = LoadLevel(60); // [2002, -14, 2001, 2000]
    EXPECT_EQ(FingerAt(), FingerPositionOf(0, 1));
    // The first tap presses the switch at 0,1, which opens the transform. The finger then leads to
    // the two buttons to exchange, 0,0 and 0,3.
    Tap("FingerGroup/FingerImage");
    EXPECT_NE(board.playState.gTransformStatus, 0);
    EXPECT_EQ(Session().mainScene.gFingerShowIndex, 2);
    ASSERT_TRUE(IsActive("FingerGroup"));
    EXPECT_EQ(FingerAt(), FingerPositionOf(0, 0));
    EXPECT_EQ(TextOf("FingerDescText"), "");
    EXPECT_EQ(TextBoxHeight(), 0);
    Tap("FingerGroup/FingerImage");
    EXPECT_EQ(Session().mainScene.gFingerShowIndex, 3);
    EXPECT_EQ(FingerAt(), FingerPositionOf(0, 3));
    Tap("FingerGroup/FingerImage");
    // The exchange gets time to finish before the grid is read. Values 2002 and 2000 trade places,
    // while the switch and 2001 stay where they were.
    Wait(0.45);
    EXPECT_EQ(board.playState.gPuzzleCurrentValues, (Grid{{2000, -14, 2001, 2002}}));
    // All three taps are in the record: the switch and then both chosen buttons.
    EXPECT_EQ(board.playState.gAlreadyWalkedXY, "0,1;0,0;0,3;");
    EXPECT_EQ(Session().mainScene.gFingerShowIndex, -1);
    EXPECT_FALSE(IsActive("FingerGroup"));
    EXPECT_EQ(Session().mainScene.GetFingerImageClickIndex(Session().current, Session().settings), -1);
}

// The finger's second and third stops have no text: nothing of the text box is drawn.
TEST_F(TutorialTest, AnEmptyTextBoxLeavesNoTraceUnderTheBoard) {
    // The test reads real pixels, so it needs a renderer that draws them.
    UseSoftwareRenderer(540, 960);
    LoadLevel(60);
    Tap("FingerGroup/FingerImage");
    ASSERT_EQ(TextBoxHeight(), 0);
    Frames(1);
    const platform::Rect box =
        Engine().CanvasToScreen(Engine().Require("FingerGroup/FingerDescTextBg").CanvasRect());
    // Takes the middle half of the box's width and three pixel rows, starting one row above its
    // top edge, so even a thin line left by a box of height 0 would be caught.
    const auto strip = Engine().ReadScreen({box.x + box.w / 4, box.y - 1, box.w / 2, 3});
    ASSERT_TRUE(strip);
    int boxColoured = 0; // the box's pale yellow, brighter than every background of the game
    // Each pixel is four bytes, hence the step of four and the bound that keeps the whole pixel
    // inside the buffer.
    for (std::size_t i = 0; i + 3 < strip->rgba.size(); i += 4)
        if (strip->rgba[i] > 235 && strip->rgba[i + 1] > 235 && strip->rgba[i + 2] > 190) ++boxColoured;
    EXPECT_EQ(boxColoured, 0);
}

TEST_F(TutorialTest, CancellingTheTransformEndsTheTutorialForThisPlay) {
    auto& board = LoadLevel(60);
    Tap("FingerGroup/FingerImage");
    ASSERT_EQ(FingerAt(), FingerPositionOf(0, 0));
    // Back cancels the open transform and does not leave the level. It also sets the finger index
    // to -1, which ends the tutorial.
    PressBack();
    EXPECT_EQ(board.playState.gTransformStatus, 0);
    EXPECT_EQ(Session().mainScene.gFingerShowIndex, -1);
    EXPECT_FALSE(IsActive("FingerGroup"));
    EXPECT_TRUE(HintAndRestartShown()) << "a transform gives hint and restart back";

    // The same switch opens a transform again, but the finger stays away both now and after the
    // first choice below.
    ClickCell(0, 1); // the transform again, without the tutorial
    EXPECT_NE(board.playState.gTransformStatus, 0);
    EXPECT_FALSE(IsActive("FingerGroup"));
    ClickCell(0, 0);
    EXPECT_FALSE(IsActive("FingerGroup"));
}

TEST_F(TutorialTest, HintAndRestartAreRefusedWhileTheFingerShows) {
    testing_support::StoreStars(Session(), 50);
    auto& board = LoadLevel(20);
    // Both actions are called directly, because their buttons are hidden while the finger shows
    // and could not be clicked.
    board.PromptProcess();
    board.ButtonRefreshDialog();
    EXPECT_FALSE(IsActive("AlertDialog"));
    // The finger points at the obstacle, so the tap puts the finger away and is refused with the
    // obstacle's own message.
    Tap("FingerGroup/FingerImage"); // the obstacle says what it is
    EXPECT_FALSE(IsActive("FingerGroup"));
    EXPECT_EQ(TextOf("AlertDialog/Text"), "This is an obstacle that can not be moved !!");
}

} // namespace
