/*
 * Checks the click rules on a bare PlayState, without a scene. A test builds a grid, feeds cells
 * to Click, and compares the returned result and moves with the state left behind. That state
 * carries everything from one click to the next: the values, the recorded entries, the step count,
 * the transform in progress with its first choice, and the lock flag. A switch or an exchange
 * raises the flag, and the caller must lower it with ReleaseClickLock; a transform likewise lasts
 * until the caller calls EndTransform.
 */
#include "game/rules/ClickMachine.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Only the grid is set; the other fields keep their defaults, which stand for a new game with no
// steps, no transform and no lock.
PlayState StateOf(Grid values) {
    PlayState state;
    state.gPuzzleCurrentValues = std::move(values);
    return state;
}

TEST(ClickMachineTest, SlideMovesEveryButtonBetweenAndRecordsTheEntry) {
    PlayState state = StateOf({{1, -1, 10, 100}});
    const ClickOutcome outcome = Click(state, {0, 3});
    EXPECT_EQ(outcome.result, ClickResult::Slid);
    EXPECT_EQ(state.gPuzzleCurrentValues, (Grid{{1, 10, 100, -1}}));
    // The blank takes its neighbour first, then the cell left blank takes the next one.
    EXPECT_EQ(outcome.moves, (std::vector<CellMove>{{{0, 2}, {0, 1}}, {{0, 3}, {0, 2}}}));
    // Two buttons moved, but one click is one step and one entry, named by the clicked cell.
    EXPECT_EQ(state.gAlreadyWalkedSteps, 1);
    EXPECT_EQ(state.gAlreadyWalkedXY, "0,3;");
    EXPECT_FALSE(state.gIsSwitchAnimRunFlag) << "a slide has no animation to wait for";
}

// Each refusal leaves the whole state as it was.
TEST(ClickMachineTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        Grid values;
        Cell click;
        ClickResult expected;
    };
    // The result names the reason, so each row breaks one rule. The switch-all at (0,1) has
    // neighbours left and right but none above, and that alone refuses the whole action. The value
    // -7 is negative without being a known function, so it is ignored like a click on nothing.
    const Case cases[] = {
        {"no blank", {{1, 2, 3}}, {0, 1}, ClickResult::NoBlank},
        {"obstacle two cells away", {{-1, -2, 5, 6}}, {0, 3}, ClickResult::FunctionCellBetween},
        {"not in line", {{-1, 1}, {2, 3}}, {1, 1}, ClickResult::NotInLine},
        {"switch on the edge", {{-4, 1, -1}}, {0, 0}, ClickResult::SwitchOutOfRange},
        {"switch-all without a row above", {{1, -5, 2}, {3, 4, -1}}, {0, 1}, ClickResult::SwitchOutOfRange},
        {"obstacle", {{-2, -1, 1}}, {0, 0}, ClickResult::ObstacleClicked},
        {"the blank", {{-1, 1}}, {0, 0}, ClickResult::Ignored},
        {"outside the grid", {{-1, 1}}, {0, 2}, ClickResult::Ignored},
        {"negative row", {{-1, 1}}, {-3, 0}, ClickResult::Ignored},
        {"unknown function value", {{-7, -1}}, {0, 0}, ClickResult::Ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayState state = StateOf(c.values);
        // Starting with one step already recorded shows both kinds of damage: a refusal that adds
        // an entry and one that clears the record.
        state.gAlreadyWalkedXY = "0,0;";
        state.gAlreadyWalkedSteps = 1;
        EXPECT_EQ(Click(state, c.click).result, c.expected);
        EXPECT_EQ(state.gPuzzleCurrentValues, c.values);
        EXPECT_EQ(state.gAlreadyWalkedSteps, 1);
        EXPECT_EQ(state.gAlreadyWalkedXY, "0,0;");
        EXPECT_EQ(state.gTransformStatus, 0);
        EXPECT_FALSE(state.gIsSwitchAnimRunFlag);
    }
}

TEST(ClickMachineTest, SwitchExchangesItsNeighboursAndLocksClicks) {
    PlayState state = StateOf({{-1, -4, 1101, 1100}});
    ClickOutcome outcome = Click(state, {0, 1});
    EXPECT_EQ(outcome.result, ClickResult::Switched);
    EXPECT_EQ(state.gPuzzleCurrentValues, (Grid{{1101, -4, -1, 1100}}));
    // An exchange is reported as one move, although the cells at both ends change.
    EXPECT_EQ(outcome.moves, (std::vector<CellMove>{{{0, 0}, {0, 2}}}));
    EXPECT_EQ(state.gAlreadyWalkedXY, "0,1;");
    EXPECT_TRUE(state.gIsSwitchAnimRunFlag);

    // Without the lock this click would slide 1100 into the blank at column 2, as it does after
    // the release below.
    EXPECT_EQ(Click(state, {0, 3}).result, ClickResult::Ignored) << "locked until the result check";
    ReleaseClickLock(state);
    EXPECT_EQ(Click(state, {0, 3}).result, ClickResult::Slid);
    EXPECT_EQ(state.gAlreadyWalkedSteps, 2);

    // A switch-all exchanges up-down first, then left-right.
    PlayState all = StateOf({{0, 1, 2}, {3, -5, 4}, {5, -1, 6}});
    // Up-down trades 1 with the blank, then left-right trades 3 with 4. The two pairs share no
    // cell, so the order shows only in the list of moves, not in the grid.
    outcome = Click(all, {1, 1});
    EXPECT_EQ(outcome.moves, (std::vector<CellMove>{{{0, 1}, {2, 1}}, {{1, 0}, {1, 2}}}));
    EXPECT_EQ(all.gPuzzleCurrentValues, (Grid{{0, -1, 2}, {4, -5, 3}, {5, 1, 6}}));
}

TEST(ClickMachineTest, TransformChoosesTwoCellsOfItsRowInOneStep) {
    // The second row supplies a cell outside the transform's row, and a blank for the slide at the
    // end.
    PlayState state = StateOf({{2002, -14, 2001, 2000}, {1, 2, 3, -1}});
    EXPECT_EQ(Click(state, {0, 1}).result, ClickResult::TransformStarted);
    EXPECT_EQ(state.gTransformStatus, kTransformLeftRight);
    EXPECT_EQ(state.transformButton, (Cell{0, 1}));
    // Refused choices leave the transform waiting, so the next click is again judged as a choice.
    EXPECT_EQ(Click(state, {1, 0}).result, ClickResult::NotInSameRow);
    EXPECT_EQ(Click(state, {0, 0}).result, ClickResult::FirstChosen);
    EXPECT_EQ(Click(state, {0, 0}).result, ClickResult::SameAsFirst);
    EXPECT_EQ(Click(state, {0, 1}).result, ClickResult::TransformWhileChoosing);
    // Nothing is counted or recorded until the exchange is made, so a cancelled transform has
    // nothing to take back.
    EXPECT_EQ(state.gAlreadyWalkedSteps, 0);
    EXPECT_EQ(state.gAlreadyWalkedXY, "");

    const ClickOutcome exchanged = Click(state, {0, 3});
    EXPECT_EQ(exchanged.result, ClickResult::Exchanged);
    EXPECT_EQ(exchanged.moves, (std::vector<CellMove>{{{0, 0}, {0, 3}}}));
    EXPECT_EQ(state.gPuzzleCurrentValues, (Grid{{2000, -14, 2001, 2002}, {1, 2, 3, -1}}));
    EXPECT_EQ(state.gAlreadyWalkedSteps, 1);
    // The transform button comes first, then the two choices in the order they were clicked.
    EXPECT_EQ(state.gAlreadyWalkedXY, "0,1;0,0;0,3;");
    EXPECT_TRUE(state.gIsSwitchAnimRunFlag);
    EXPECT_EQ(state.gTransformStatus, kTransformLeftRight) << "the transform ends when the caller says";
    EndTransform(state);
    ReleaseClickLock(state);
    EXPECT_EQ(state.gTransformStatus, 0);
    // The button 3 at (1,2) slides into the blank at (1,3), which a waiting transform would have
    // taken as a choice.
    EXPECT_EQ(Click(state, {1, 2}).result, ClickResult::Slid) << "back to sliding";
}

TEST(ClickMachineTest, UpDownTransformKeepsToItsColumnAndRefusesSwitches) {
    // The transform at (2,0) may exchange cells of column 0, here 1 and 3. The switch and the
    // blank stand in other columns.
    PlayState state = StateOf({{1, 2, -1}, {3, -3, 4}, {-13, 5, 6}});
    ASSERT_EQ(Click(state, {2, 0}).result, ClickResult::TransformStarted);
    EXPECT_EQ(Click(state, {0, 1}).result, ClickResult::NotInSameColumn);
    // The switch at (1,1) and the blank at (0,2) are both outside column 0, yet neither gives
    // NotInSameColumn: what a cell holds is checked before where it stands.
    EXPECT_EQ(Click(state, {1, 1}).result, ClickResult::SwitchWhileChoosing);
    EXPECT_EQ(Click(state, {0, 2}).result, ClickResult::Ignored) << "the blank is no choice";
    EXPECT_EQ(Click(state, {0, 0}).result, ClickResult::FirstChosen);
    EXPECT_EQ(Click(state, {1, 0}).result, ClickResult::Exchanged);
    EXPECT_EQ(state.gPuzzleCurrentValues[0][0], 3);
    EXPECT_EQ(state.gPuzzleCurrentValues[1][0], 1);
}

TEST(ClickMachineTest, FreeSwapChoosesAnyTwoButtonsAndIsRecordedAsMinusOne) {
    PlayState state = StateOf({{2, -1}, {1, 3}});
    state.gIsSwitchAnimRunFlag = true; // a hint may be bought while a switch settles
    // A free swap has no button on the board, so (-1,-1) stands in for its cell, here and in the
    // recorded entries.
    EXPECT_EQ(StartTransform(state, {-1, -1}).result, ClickResult::TransformStarted);
    EXPECT_EQ(state.gTransformStatus, kFreeSwap);
    EXPECT_EQ(StartTransform(state, {-1, -1}).result, ClickResult::TransformWhileChoosing);
    // The lock did not stop the free swap from starting, but it is released before the choices.
    // Releasing it does not end the transform.
    ReleaseClickLock(state);
    EXPECT_EQ(PlayWalkedEntry(state, {0, 0}).result, ClickResult::FirstChosen);
    EXPECT_EQ(PlayWalkedEntry(state, {1, 0}).result, ClickResult::Exchanged);
    EXPECT_EQ(state.gPuzzleCurrentValues, (Grid{{1, -1}, {2, 3}}));
    EXPECT_EQ(state.gAlreadyWalkedXY, "-1,-1;0,0;1,0;");

    // A cancel counts nothing and frees the machine for the next transform.
    PlayState cancelled = StateOf({{2, -1}, {1, 3}});
    // PlayWalkedEntry starts a free swap from the entry (-1,-1), so a recorded game can be played
    // back entry by entry.
    EXPECT_EQ(PlayWalkedEntry(cancelled, {-1, -1}).result, ClickResult::TransformStarted);
    EXPECT_EQ(Click(cancelled, {0, 0}).result, ClickResult::FirstChosen);
    EndTransform(cancelled);
    EXPECT_EQ(cancelled.gAlreadyWalkedSteps, 0);
    // A default Cell is the unset one, so a choice left from the cancelled transform cannot be
    // taken as the first of the next.
    EXPECT_EQ(cancelled.firstChoice, Cell{});
    EXPECT_EQ(Click(cancelled, {1, 1}).result, ClickResult::Slid);
}

TEST(ClickMachineTest, StartTransformOnlyOnATransformButton) {
    PlayState state = StateOf({{1, -14, -1}});
    // An ordinary button, then a cell outside the grid: both are ignored and leave the status at
    // 0. Only the cell holding -14 starts a transform.
    EXPECT_EQ(StartTransform(state, {0, 0}).result, ClickResult::Ignored);
    EXPECT_EQ(StartTransform(state, {4, 4}).result, ClickResult::Ignored);
    EXPECT_EQ(state.gTransformStatus, 0);
    EXPECT_EQ(StartTransform(state, {0, 1}).result, ClickResult::TransformStarted);
}

} // namespace
} // namespace game
