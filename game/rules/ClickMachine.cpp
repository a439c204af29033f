/*
 * Applies one click to a PlayState and reports the result with the moves made. Click sorts the
 * cell by its value and by whether a transform is under way, then hands it to a switch, a
 * transform start, a choice or a slide. Each of these checks first and changes the state only once
 * the action is accepted. Slides, switches and exchanges are counted as steps, and the last two
 * also set the click lock, which the caller has to release.
 */
#include "game/rules/ClickMachine.h"

#include "game/rules/CellRules.h"

namespace game {

namespace {

ClickOutcome Outcome(ClickResult result) {
    return ClickOutcome{result, {}};
}

// Keeps the step count and the text in step: a click on row 2, column 3 adds one step and "2,3;".
void CountStep(PlayState& state, Cell entry) {
    state.gAlreadyWalkedSteps += 1;
    state.gAlreadyWalkedXY += WalkedStepEntry(entry);
}

ClickOutcome Switch(PlayState& state, Cell button) {
    const int kind = state.gPuzzleCurrentValues[button.row][button.col];
    // The range is checked before any exchange, so a refused switch leaves the grid whole. Columns
    // are passed before rows.
    if (!ExchangeRangeFits(SwitchExchangeRange(kind, button), Columns(state.gPuzzleCurrentValues),
                           Rows(state.gPuzzleCurrentValues)))
        return Outcome(ClickResult::SwitchOutOfRange);
    ClickOutcome outcome = Outcome(ClickResult::Switched);
    for (const auto& [a, b] : SwitchPairs(kind, button)) {
        // The two pairs of an all-sides switch share no cell, so the second exchange can't disturb
        // the first.
        ExchangeCells(state.gPuzzleCurrentValues, a, b);
        outcome.moves.push_back({a, b});
    }
    state.gIsSwitchAnimRunFlag = true;
    CountStep(state, button);
    return outcome;
}

// Both choices pass the same check. The first is only remembered; the second exchanges the cells
// and counts the step.
ClickOutcome Choose(PlayState& state, Cell cell) {
    switch (CheckTransformChoice(state.gTransformStatus, state.transformButton, state.firstChoice, cell)) {
    case TransformChoice::NotInSameRow:
        return Outcome(ClickResult::NotInSameRow);
    case TransformChoice::NotInSameColumn:
        return Outcome(ClickResult::NotInSameColumn);
    case TransformChoice::SameAsFirst:
        return Outcome(ClickResult::SameAsFirst);
    case TransformChoice::Accepted:
        break;
    }
    if (!state.firstChoice.IsSet()) {
        state.firstChoice = cell;
        return Outcome(ClickResult::FirstChosen);
    }
    if (state.secondChoice.IsSet()) return Outcome(ClickResult::Ignored); // the exchange is made already
    state.secondChoice = cell;
    ExchangeCells(state.gPuzzleCurrentValues, state.firstChoice, state.secondChoice);
    state.gIsSwitchAnimRunFlag = true;
    // One step, three entries: the transform button (-1,-1 for a free swap) and the two choices.
    CountStep(state, state.transformButton);
    // A transform button at 1,1 with the choices 1,0 and 1,2 adds "1,1;1,0;1,2;" in all.
    state.gAlreadyWalkedXY += WalkedStepEntry(state.firstChoice);
    state.gAlreadyWalkedXY += WalkedStepEntry(state.secondChoice);
    return ClickOutcome{ClickResult::Exchanged, {{state.firstChoice, state.secondChoice}}};
}

// With the blank in column 0 and a click on column 2 of the same row, the moves are column 1 to 0,
// then 2 to 1, and column 2 ends up blank.
ClickOutcome SlideTowardsBlank(PlayState& state, Cell clicked) {
    MutableGridCells cells{state.gPuzzleCurrentValues};
    const Cell blank = FindBlank(state.gPuzzleCurrentValues);
    // ApplySlide steps until it meets the clicked cell, so it relies on this check having found
    // both in one line.
    switch (CheckSlide(cells, blank, clicked)) {
    case SlideResult::NoBlank:
        return Outcome(ClickResult::NoBlank);
    case SlideResult::FunctionCellBetween:
        return Outcome(ClickResult::FunctionCellBetween);
    case SlideResult::NotInLine:
        return Outcome(ClickResult::NotInLine);
    case SlideResult::Moved:
        break;
    }
    ClickOutcome outcome = Outcome(ClickResult::Slid);
    ApplySlide(cells, blank, clicked, [&outcome](Cell from, Cell to) {
        outcome.moves.push_back({from, to});
    });
    CountStep(state, clicked);
    return outcome;
}

} // namespace

bool ClickOutcome::Counted() const {
    return result == ClickResult::Slid || result == ClickResult::Switched || result == ClickResult::Exchanged;
}

// Starting a transform and making its first choice are accepted without costing a step.
bool ClickOutcome::Accepted() const {
    return Counted() || result == ClickResult::TransformStarted || result == ClickResult::FirstChosen;
}

ClickOutcome Click(PlayState& state, Cell cell) {
    // The bounds test has to precede the grid access below.
    if (state.gIsSwitchAnimRunFlag || !IsInside(state.gPuzzleCurrentValues, cell))
        return Outcome(ClickResult::Ignored);
    const int value = state.gPuzzleCurrentValues[cell.row][cell.col];
    if (value == kBlankCell) return Outcome(ClickResult::Ignored);
    if (value == kObstacleCell) return Outcome(ClickResult::ObstacleClicked);
    if (IsSwitchKind(value)) {
        // Function cells are dealt with before choices, so a switch or transform button can never
        // be picked as a cell to exchange.
        if (state.gTransformStatus != 0) return Outcome(ClickResult::SwitchWhileChoosing);
        return Switch(state, cell);
    }
    if (IsTransformKind(value)) return StartTransform(state, cell);
    if (IsFunctionOrObstacle(value)) return Outcome(ClickResult::Ignored); // a value no level uses
    if (state.gTransformStatus != 0) return Choose(state, cell);
    return SlideTowardsBlank(state, cell);
}

ClickOutcome StartTransform(PlayState& state, Cell button) {
    const bool freeSwap = button.row == -1 || button.col == -1;
    if (!freeSwap && (!IsInside(state.gPuzzleCurrentValues, button) ||
                      !IsTransformKind(state.gPuzzleCurrentValues[button.row][button.col])))
        return Outcome(ClickResult::Ignored);
    if (state.gTransformStatus != 0) return Outcome(ClickResult::TransformWhileChoosing);
    // The status is the button's own cell value, which CheckTransformChoice uses to limit the
    // choices to a row or a column. A free swap has neither limit.
    state.gTransformStatus = freeSwap ? kFreeSwap : state.gPuzzleCurrentValues[button.row][button.col];
    state.transformButton = freeSwap ? Cell{} : button;
    state.firstChoice = {};
    state.secondChoice = {};
    return Outcome(ClickResult::TransformStarted);
}

ClickOutcome PlayWalkedEntry(PlayState& state, Cell entry) {
    if (entry == Cell{-1, -1}) return StartTransform(state, entry);
    return Click(state, entry);
}

// Leaves the click lock alone; only ReleaseClickLock clears it.
void EndTransform(PlayState& state) {
    state.gTransformStatus = 0;
    state.transformButton = {};
    state.firstChoice = {};
    state.secondChoice = {};
}

void ReleaseClickLock(PlayState& state) {
    state.gIsSwitchAnimRunFlag = false;
}

} // namespace game
