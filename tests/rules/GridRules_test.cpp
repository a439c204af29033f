/*
 * Checks the grid rules as plain functions on small grids: sliding, switch ranges and pairs,
 * transform choices, the solved test, and the text form of recorded steps. The replay tests then
 * join them: ReplayWalkedSteps parses a text, plays its entries on a start grid and gives one
 * outcome for each entry, with the step count and the final grid. Cells are written row first, and
 * negative values stand for the blank and the function cells, which are treated differently from
 * buttons throughout.
 */
#include "game/rules/GridRules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace game {
namespace {

TEST(SlideTest, RefusalsLeaveTheGridUnchanged) {
    struct Case {
        const char* name;
        Grid grid;
        Cell clicked;
        SlideResult expected;
    };
    // A function cell anywhere between the clicked button and the blank refuses the slide, next to
    // the blank or further off. When the clicked cell is itself a function cell, the blank or
    // outside the grid, the result is NotInLine, even right beside the blank.
    const Case cases[] = {
        {"no blank", {{1, 2, 3}}, {0, 0}, SlideResult::NoBlank},
        {"obstacle next to the blank", {{1, -2, -1}}, {0, 0}, SlideResult::FunctionCellBetween},
        {"switch two cells away", {{1, 2, -4, -1}}, {0, 0}, SlideResult::FunctionCellBetween},
        {"transform in the column", {{1}, {-13}, {2}, {-1}}, {0, 0}, SlideResult::FunctionCellBetween},
        {"diagonal", {{1, 2}, {3, -1}}, {0, 0}, SlideResult::NotInLine},
        {"the blank itself", {{1, -1}}, {0, 1}, SlideResult::NotInLine},
        {"a function cell clicked", {{-3, -1}}, {0, 0}, SlideResult::NotInLine},
        {"outside the grid", {{1, -1}}, {0, 2}, SlideResult::NotInLine},
    };
    for (const auto& c : cases) {
        // Slide changes its argument, so it works on a copy that can be compared with the
        // untouched case.
        Grid grid = c.grid;
        int moves = 0;
        EXPECT_EQ(Slide(grid, c.clicked, [&](Cell, Cell) { ++moves; }), c.expected) << c.name;
        EXPECT_EQ(grid, c.grid) << c.name;
        // A callback before a refusal would already have moved a caller's parallel grid, so none
        // may come.
        EXPECT_EQ(moves, 0) << c.name;
    }
}

TEST(SlideTest, MovesEveryButtonBetweenInBlankFirstOrder) {
    // Level 1: clicking column 3 moves two buttons in one slide.
    Grid grid{{1, -1, 10, 100}};
    // Holds a number for each button and -1 for the blank. It goes from 0 -1 1 2 to 0 1 -1 2 after
    // the first call and to 0 1 2 -1 after the second.
    Grid shadow{{0, -1, 1, 2}}; // a parallel grid kept in step through the callback
    std::vector<std::pair<Cell, Cell>> moves;
    ASSERT_EQ(Slide(grid, {0, 3},
                    [&](Cell from, Cell to) {
                        // Each move must find its target blank. Starting with the button nearest
                        // the blank keeps that true, since each move blanks the cell the next one
                        // needs.
                        EXPECT_EQ(grid[to.row][to.col], kBlankCell) << "the grid is updated after the call";
                        moves.emplace_back(from, to);
                        shadow[to.row][to.col] = shadow[from.row][from.col];
                        shadow[from.row][from.col] = -1;
                    }),
              SlideResult::Moved);
    EXPECT_EQ(grid, (Grid{{1, 10, 100, -1}}));
    EXPECT_EQ(shadow, (Grid{{0, 1, 2, -1}}));
    const std::vector<std::pair<Cell, Cell>> expected{{{0, 2}, {0, 1}}, {{0, 3}, {0, 2}}};
    EXPECT_EQ(moves, expected);
}

TEST(SlideTest, SlidesInAllFourDirections) {
    // The blank is in the middle, so each clicked neighbour moves one cell towards the centre and
    // leaves the blank behind it.
    const Grid start{{1, 2, 3}, {4, -1, 5}, {6, 7, 8}};
    struct Case {
        Cell clicked;
        Grid expected;
    };
    const Case cases[] = {
        {{0, 1}, {{1, -1, 3}, {4, 2, 5}, {6, 7, 8}}},
        {{2, 1}, {{1, 2, 3}, {4, 7, 5}, {6, -1, 8}}},
        {{1, 0}, {{1, 2, 3}, {-1, 4, 5}, {6, 7, 8}}},
        {{1, 2}, {{1, 2, 3}, {4, 5, -1}, {6, 7, 8}}},
    };
    for (const auto& c : cases) {
        Grid grid = start;
        int moves = 0;
        EXPECT_EQ(Slide(grid, c.clicked, [&](Cell, Cell) { ++moves; }), SlideResult::Moved);
        EXPECT_EQ(grid, c.expected);
        EXPECT_EQ(moves, 1) << "a neighbour of the blank moves alone";
    }
    // A click at the far end moves all three buttons up by one. No callback is passed here: it is
    // optional.
    Grid column{{-1}, {1}, {2}, {3}};
    ASSERT_EQ(Slide(column, {3, 0}), SlideResult::Moved);
    EXPECT_EQ(column, (Grid{{1}, {2}, {3}, {-1}}));
}

TEST(SwitchTest, RangesAndPairs) {
    // The size is given as columns, then rows, while cells are row first.
    struct Case {
        int kind;
        Cell button;
        int columns;
        int rows;
        bool fits;
    };
    // A switch fits only if all the neighbours it exchanges are inside the grid. A switch-all at
    // (1,1) needs rows 0 to 2, so it fits three rows but not two. At (1,2) it needs columns 1 to
    // 3, so it fits four columns.
    const Case cases[] = {
        {kSwitchLeftRight, {0, 1}, 4, 1, true},  {kSwitchLeftRight, {0, 0}, 4, 1, false},
        {kSwitchLeftRight, {0, 3}, 4, 1, false}, {kSwitchUpDown, {1, 0}, 3, 3, true},
        {kSwitchUpDown, {0, 1}, 3, 3, false},    {kSwitchUpDown, {2, 1}, 3, 3, false},
        {kSwitchAll, {1, 1}, 3, 3, true},        {kSwitchAll, {1, 1}, 3, 2, false},
        {kSwitchAll, {1, 0}, 3, 3, false},       {kSwitchAll, {1, 2}, 4, 3, true},
        {kTransformUpDown, {0, 0}, 3, 3, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExchangeRangeFits(SwitchExchangeRange(c.kind, c.button), c.columns, c.rows), c.fits)
            << c.kind << " at " << c.button.row << "," << c.button.col;
    }
    // The up-down pair comes first, and callers see the moves in this order.
    const auto all = SwitchPairs(kSwitchAll, {1, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], (std::pair<Cell, Cell>{{0, 1}, {2, 1}}));
    EXPECT_EQ(all[1], (std::pair<Cell, Cell>{{1, 0}, {1, 2}}));
    EXPECT_TRUE(SwitchPairs(kTransformLeftRight, {0, 0}).empty());
    // A transform exchanges no fixed neighbours, so its range is all zeros wherever the button
    // stands, and the range check does not refuse it.
    const ExchangeRange none = SwitchExchangeRange(kTransformLeftRight, {2, 2});
    EXPECT_EQ(std::tie(none.fromRow, none.toRow, none.fromCol, none.toCol), std::make_tuple(0, 0, 0, 0));
}

TEST(TransformTest, ChoiceChecksInRuleOrder) {
    const Cell button{1, 1};
    // The default Cell means that no first choice has been made, so the comparison with the first
    // choice cannot refuse anything yet.
    const Cell unset;
    EXPECT_EQ(CheckTransformChoice(kTransformLeftRight, button, unset, {1, 3}), TransformChoice::Accepted);
    EXPECT_EQ(CheckTransformChoice(kTransformLeftRight, button, unset, {0, 1}),
              TransformChoice::NotInSameRow);
    EXPECT_EQ(CheckTransformChoice(kTransformUpDown, button, unset, {0, 1}), TransformChoice::Accepted);
    EXPECT_EQ(CheckTransformChoice(kTransformUpDown, button, unset, {1, 0}),
              TransformChoice::NotInSameColumn);
    // The cell is in the right column, so only the repeat is left to refuse it.
    EXPECT_EQ(CheckTransformChoice(kTransformUpDown, button, {0, 1}, {0, 1}), TransformChoice::SameAsFirst);
    // The row rule comes first: a repeated first choice in another row is reported as not in the row.
    EXPECT_EQ(CheckTransformChoice(kTransformLeftRight, button, {0, 0}, {0, 0}),
              TransformChoice::NotInSameRow);
    // A free swap has no row or column to keep to: cells in different rows and columns are
    // accepted, and only a repeated cell is refused.
    EXPECT_EQ(CheckTransformChoice(kFreeSwap, {-1, -1}, {0, 0}, {3, 4}), TransformChoice::Accepted);
    EXPECT_EQ(CheckTransformChoice(kFreeSwap, {-1, -1}, {3, 4}, {3, 4}), TransformChoice::SameAsFirst);
}

TEST(SolvedTest, ComparesOnlyCellsHoldingButtons) {
    const Grid target{{1, -4, 2}, {-1, 3, -3}};
    EXPECT_TRUE(IsSolved({{1, -4, 2}, {-1, 3, -3}}, target));
    // Buttons 1, 2 and 3 are in place, which is all that counts. The blank and the two switches
    // may stand on any of the remaining cells.
    EXPECT_TRUE(IsSolved({{1, -1, 2}, {-3, 3, -4}}, target)) << "blank and function cells traded places";
    EXPECT_FALSE(IsSolved({{1, 2, -4}, {-1, 3, -3}}, target)) << "a button where the target has a switch";
    EXPECT_FALSE(IsSolved({{1, -4, -1}, {2, 3, -3}}, target)) << "a button where the target has the blank";
    EXPECT_FALSE(IsSolved({{2, -4, 1}, {-1, 3, -3}}, target));
    EXPECT_TRUE(IsSolved({{5, 5, -1}}, {{5, 5, -1}})) << "equal values are interchangeable";
}

TEST(WalkedStepsTest, FormatsAndParses) {
    EXPECT_EQ(WalkedStepEntry({0, 2}), "0,2;");
    EXPECT_EQ(WalkedStepEntry({-1, -1}), "-1,-1;");
    // An empty text is a valid record of no steps, unlike a malformed one, which gives no list at
    // all.
    EXPECT_EQ(ParseWalkedSteps(""), std::vector<Cell>{});
    EXPECT_EQ(ParseWalkedSteps("0,1;0,0;12,3;-1,-1;"),
              (std::vector<Cell>{{0, 1}, {0, 0}, {12, 3}, {-1, -1}}));
    // Each entry needs two plain numbers and its closing semicolon. The value -1 is allowed only
    // in the pair -1,-1, so -1 beside another number is malformed. Signs, spaces and overlong
    // numbers are refused too.
    for (const char* malformed : {"0,1", "0,1;;", ";", "0;", "0,1,2;", "a,1;", "0, 1;", "-2,0;", "-1,3;",
                                  "1,-1;", "+1,0;", ",1;", "0,;", "99999999,0;", "0,1;2"}) {
        EXPECT_EQ(ParseWalkedSteps(malformed), std::nullopt) << malformed;
    }
}

TEST(ReplayTest, PlaysSlidesSwitchesAndTransforms) {
    // Level 1: one slide of two buttons solves within the limit of 1.
    auto slide = ReplayWalkedSteps({{1, -1, 10, 100}}, {{1, 10, 100, -1}}, "0,3;", 1);
    ASSERT_TRUE(slide);
    // The solving slide is also the last one the limit allows, and solving wins over the limit.
    EXPECT_TRUE(slide->solved);
    EXPECT_EQ(slide->steps, 1);
    EXPECT_TRUE(slide->AllLegal());

    // Level 41: the switch moves 1101 into the blank.
    auto switched = ReplayWalkedSteps({{-1, -4, 1101, 1100}}, {{1100, -4, 1101, -1}}, "0,1;");
    ASSERT_TRUE(switched);
    EXPECT_EQ(switched->grid, (Grid{{1101, -4, -1, 1100}}));
    EXPECT_EQ(switched->outcomes, std::vector{WalkedEntryOutcome::Switched});
    // 1101 is now in column 0, where the target wants 1100.
    EXPECT_FALSE(switched->solved);

    // Level 60: a transform is three entries and one step.
    auto transform = ReplayWalkedSteps({{2002, -14, 2001, 2000}}, {{2000, -14, 2001, 2002}}, "0,1;0,0;0,3;");
    ASSERT_TRUE(transform);
    EXPECT_TRUE(transform->solved);
    EXPECT_EQ(transform->steps, 1);
    EXPECT_EQ(transform->outcomes,
              (std::vector{WalkedEntryOutcome::TransformStarted, WalkedEntryOutcome::FirstChosen,
                           WalkedEntryOutcome::Exchanged}));

    // A free swap chooses any two buttons.
    auto freeSwap = ReplayWalkedSteps({{2, -1}, {1, 3}}, {{1, -1}, {2, 3}}, "-1,-1;0,0;1,0;");
    ASSERT_TRUE(freeSwap);
    // The 2 at (0,0) and the 1 at (1,0) trade places without any transform button on the grid.
    EXPECT_TRUE(freeSwap->solved);
    EXPECT_EQ(freeSwap->steps, 1);
}

TEST(ReplayTest, RefusedEntriesCountNothingAndKeepTheTransformWaiting) {
    const Grid start{{2000, -14, 2001, 2000}, {2002, -2, 2003, -1}};
    // Differs from the start only in the last two cells of row 1, so sliding 2003 one cell to the
    // right solves it.
    const Grid target{{2000, -14, 2001, 2000}, {2002, -2, -1, 2003}};
    // transform: a choice in another row (refused), the first choice, the same again (refused), an
    // exchange of two equal buttons; then the blank, the obstacle, a slide not in line, the solving
    // slide and one entry after the end.
    auto replay = ReplayWalkedSteps(start, target, "0,1;1,0;0,0;0,0;0,3;1,3;1,1;0,0;1,2;1,0;");
    ASSERT_TRUE(replay);
    using O = WalkedEntryOutcome;
    EXPECT_EQ(replay->outcomes, (std::vector{O::TransformStarted, O::ChoiceRefused, O::FirstChosen,
                                             O::ChoiceRefused, O::Exchanged, O::NoButton, O::ObstacleClicked,
                                             O::SlideRefused, O::Slid, O::AfterGameEnd}));
    // Only the exchange and the slide count. Exchanging 2000 with 2000 leaves the grid as it was
    // but still costs a step.
    EXPECT_EQ(replay->steps, 2);
    EXPECT_TRUE(replay->solved);
    // A game can be solved and still not be all legal: a single refused entry is enough.
    EXPECT_FALSE(replay->AllLegal());
}

TEST(ReplayTest, StepLimitEndsTheGame) {
    const Grid start{{1, -1, 10, 100}};
    const Grid target{{1, 10, 100, -1}};
    // The first slide gives 1 10 -1 100, which is unsolved with the one step used up. The second
    // entry would have solved the level but comes after the end.
    auto wasted = ReplayWalkedSteps(start, target, "0,2;0,3;", 1);
    ASSERT_TRUE(wasted);
    EXPECT_TRUE(wasted->failedAtLimit);
    EXPECT_FALSE(wasted->solved);
    EXPECT_EQ(wasted->outcomes.back(), WalkedEntryOutcome::AfterGameEnd);

    auto unfinished = ReplayWalkedSteps({{2002, -14, 2001, 2000}}, {{2000, -14, 2001, 2002}}, "0,1;0,0;");
    ASSERT_TRUE(unfinished);
    // The text ends after the first choice. No entry was refused, but a transform left waiting
    // still makes the replay not all legal.
    EXPECT_TRUE(unfinished->transformPending);
    EXPECT_FALSE(unfinished->AllLegal());
    // Without its closing semicolon the text is malformed, so there is no replay at all rather
    // than a partial one.
    EXPECT_EQ(ReplayWalkedSteps(start, target, "0,2"), std::nullopt);
}

TEST(ReplayTest, SwitchRefusalsAndBusyChoosing) {
    using O = WalkedEntryOutcome;
    // A left-right switch on the edge never acts; a switch during a transform is refused.
    auto replay = ReplayWalkedSteps({{-4, 1, -1, -14, 2}}, {{-4, 1, -1, -14, 2}}, "0,0;0,3;0,0;-1,-1;0,3;");
    ASSERT_TRUE(replay);
    // The first click on the edge switch is out of range. Once the transform at column 3 is
    // waiting, the same click is reported as busy instead, and so are a free swap and the
    // transform button itself.
    EXPECT_EQ(replay->outcomes, (std::vector{O::SwitchOutOfRange, O::TransformStarted, O::BusyChoosing,
                                             O::BusyChoosing, O::BusyChoosing}));
    EXPECT_EQ(replay->steps, 0);
    EXPECT_TRUE(replay->transformPending);
}

} // namespace
} // namespace game
