#pragma once
// The click rule of one game as a state machine: slides, switch buttons, transforms and the free swap
// bought as a hint. It works on the play state alone and says what happened; callers turn the outcome
// into dialogs, sounds and animation. Used by the board (player clicks, the solution replay, the
// tutorial finger) and by the walked-steps replay of the rules.
//
// One click, as the board takes it:
//
//     PlayState state = ...;                     // the grid and the transform state of the game
//     ClickOutcome outcome = Click(state, cell); // the cell the player touched
//     if (outcome.Counted()) ...                 // one step; its entries were appended
//     for (CellMove m : outcome.moves) ...       // what moved, to animate it
//
// The machine has no state of its own, so a copy of the state answers "what would this click do"
// (of the board's `playState`, say) without touching the game.
//
// After an exchange (a switch, or the second choice of a transform) clicks are ignored until the
// caller's result check calls ReleaseClickLock; a transform stays in its state until EndTransform
// (the board ends it 0.3 s after the exchange, or at once when the player cancels).

#include "game/rules/GridRules.h"

#include <string>
#include <vector>

namespace game {

// What one game has in play, as the click rule sees it.
struct PlayState {
    Grid gPuzzleCurrentValues; // current cell values, [row][column]
    int gTransformStatus = 0;  // 0 idle; kTransformUpDown / kTransformLeftRight / kFreeSwap while choosing
    Cell transformButton;      // the transform button's cell; {-1, -1} for a free swap
    Cell firstChoice;          // {-1, -1} until chosen
    Cell secondChoice;         // {-1, -1} until chosen
    bool gIsSwitchAnimRunFlag = false; // an exchange was made: clicks are ignored until ReleaseClickLock
    int gAlreadyWalkedSteps = 0;
    std::string gAlreadyWalkedXY; // "row,col;" entries of every counted action, in play order
};

enum class ClickResult {
    // Accepted.
    Slid,             // a plain button slid with every button between it and the blank: one step
    Switched,         // a switch button exchanged its neighbours: one step, click lock set
    TransformStarted, // a transform button (or a free swap) began choosing
    FirstChosen,      // the first cell of a transform was chosen
    Exchanged,        // the second cell was chosen and the two exchanged: one step, click lock set
    // Refused: nothing changed.
    NoBlank,                // the grid has no blank
    FunctionCellBetween,    // a function cell or obstacle stands between the button and the blank
    NotInLine,              // neither in the blank's row nor in its column
    SwitchOutOfRange,       // the switch lacks a neighbour on a side it works
    ObstacleClicked,        // obstacles never act
    NotInSameRow,           // a left-right transform's choice outside its row
    NotInSameColumn,        // an up-down transform's choice outside its column
    SameAsFirst,            // the first choice chosen again as the second
    SwitchWhileChoosing,    // a switch button clicked during a transform
    TransformWhileChoosing, // a transform button or a free swap during a transform
    // Not a click at all: the click lock, the blank, a cell outside the grid, an unknown value.
    Ignored,
};

// One cell's content moving to another cell.
struct CellMove {
    Cell from;
    Cell to;
    bool operator==(const CellMove&) const = default;
};

struct ClickOutcome {
    ClickResult result = ClickResult::Ignored;
    // Slid: each one-cell move in the order made (the blank first takes its neighbour; `from` is left
    // blank). Switched / Exchanged: each exchanged pair, in order (-5: up-down, then left-right).
    std::vector<CellMove> moves;

    // One step was counted and its entries appended to the walked-steps text.
    bool Counted() const;
    bool Accepted() const;
};

// A click on `cell`: the function cell's action, a transform choice while choosing, or a slide.
ClickOutcome Click(PlayState& state, Cell cell);
// Starts choosing for the transform button at `button`, or a free swap when `button` is {-1, -1}
// (the bought hint). Not held by the click lock: a hint may be bought while a switch settles.
ClickOutcome StartTransform(PlayState& state, Cell button);
// One entry of a walked-steps text: -1,-1 starts a free swap, any other entry is a click.
ClickOutcome PlayWalkedEntry(PlayState& state, Cell entry);
// The transform is over (after its exchange, or cancelled): back to idle. A cancel counts nothing.
void EndTransform(PlayState& state);
// The result check after an exchange has run: clicks are taken again.
void ReleaseClickLock(PlayState& state);

} // namespace game
