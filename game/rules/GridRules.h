#pragma once
// The puzzle's rules as pure functions on grids, shared by the board controller, the solver and tests.
// Grids are indexed [row][column], row 0 at the top; scans in reading order go row by row, left to right.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

using Grid = std::vector<std::vector<int>>;

// Cell values with a meaning of their own (see the cell-value table of the board model).
inline constexpr int kBlankCell = -1;
inline constexpr int kObstacleCell = -2;
inline constexpr int kSwitchUpDown = -3;
inline constexpr int kSwitchLeftRight = -4;
inline constexpr int kSwitchAll = -5;
inline constexpr int kTransformUpDown = -13;
inline constexpr int kTransformLeftRight = -14;
inline constexpr int kFreeSwap = -15; // never stands in a grid: the transform state of a bought hint

struct Cell {
    int row = -1;
    int col = -1;
    bool operator==(const Cell&) const = default;
    bool IsSet() const { return row != -1 && col != -1; }
};

inline bool IsFunctionOrObstacle(int value) {
    return value < kBlankCell;
}
inline bool IsMovableButton(int value) {
    return value >= 0;
}
inline bool IsSwitchKind(int value) {
    return value == kSwitchUpDown || value == kSwitchLeftRight || value == kSwitchAll;
}
inline bool IsTransformKind(int value) {
    return value == kTransformUpDown || value == kTransformLeftRight;
}

int Rows(const Grid& grid);
int Columns(const Grid& grid);
bool IsInside(const Grid& grid, Cell cell);

// First cell in reading order holding `value`; an unset Cell when there is none.
Cell FindFirst(const Grid& grid, int value);
inline Cell FindBlank(const Grid& grid) {
    return FindFirst(grid, kBlankCell);
}

enum class SlideResult { Moved, NoBlank, FunctionCellBetween, NotInLine };

// The slide rule: the clicked button and every button between it and the blank move one cell towards
// the blank. `onMove(from, to)` is called for each one-cell move in the order the moves are made (the
// blank first receives its neighbour), before the grid itself is updated for that move, so a caller can
// keep a parallel grid (button indexes, object positions) in step. On a refusal nothing changes.
SlideResult Slide(Grid& values, Cell clicked, const std::function<void(Cell from, Cell to)>& onMove = {});

// Exchange range of a switch button (-3, -4, -5) standing at `button`; all zero for transform kinds.
struct ExchangeRange {
    int fromRow = 0;
    int toRow = 0;
    int fromCol = 0;
    int toCol = 0;
};
ExchangeRange SwitchExchangeRange(int kind, Cell button);
bool ExchangeRangeFits(const ExchangeRange& range, int columns, int rows);

// The cell pairs a switch button of `kind` exchanges, in order (-5: the up-down pair, then left-right).
std::vector<std::pair<Cell, Cell>> SwitchPairs(int kind, Cell button);

void ExchangeCells(Grid& grid, Cell a, Cell b);

enum class TransformChoice { Accepted, NotInSameRow, NotInSameColumn, SameAsFirst };

// Validates a cell chosen during a transform of `status` (-13, -14 or -15) started at `transformButton`.
TransformChoice CheckTransformChoice(int status, Cell transformButton, Cell firstChoice, Cell choice);

// Solved when every cell whose current value is 0 or more holds the target's value.
bool IsSolved(const Grid& current, const Grid& target);

// Walked-steps text: entries "row,col;" appended in play order.
std::string WalkedStepEntry(Cell cell);
// One entry without its terminator ("row,col"): two decimal integers, or -1,-1 for a free swap.
std::optional<Cell> ParseWalkedStepEntry(std::string_view entry);
// Splits a walked-steps text into its entries; nullopt when the text is malformed.
std::optional<std::vector<Cell>> ParseWalkedSteps(std::string_view text);

// Outcome of one walked-steps entry replayed against a grid, the way the board would take the click.
enum class WalkedEntryOutcome {
    Slid,             // a plain button slid: one step
    Switched,         // a switch button exchanged its neighbours: one step
    TransformStarted, // a transform button (or -1,-1 for a free swap) began choosing
    FirstChosen,      // the first cell of a transform was chosen
    Exchanged,        // the second cell was chosen and the exchange made: one step
    SlideRefused,     // no blank, a function cell in the way, or not in line with the blank
    SwitchOutOfRange, // the switch lacks a neighbour on the side it works
    ObstacleClicked,  // an obstacle never acts
    ChoiceRefused,    // a transform choice outside the row or column, or the first cell again
    BusyChoosing,     // a function cell or a free swap while a transform is being chosen
    NoButton,         // the entry names the blank or a cell outside the grid: the click is ignored
    AfterGameEnd,     // the level was already solved or failed at its step limit
};
bool IsLegal(WalkedEntryOutcome outcome);

struct WalkedStepsReplay {
    std::vector<WalkedEntryOutcome> outcomes; // one per entry
    Grid grid;                                // the grid after the last entry
    int steps = 0;
    bool solved = false;           // solved by the last counted step (within the limit when there is one)
    bool failedAtLimit = false;    // the step limit was reached without solving
    bool transformPending = false; // the text ends while a transform is still being chosen
    bool AllLegal() const;
};

// Replays walked-steps entries from `start` with the board's rules; entries after the game ends (solved,
// or the step limit `limitSteps` reached when it is above 0) are not played.
WalkedStepsReplay ReplayWalkedSteps(const Grid& start, const Grid& target, const std::vector<Cell>& entries,
                                    int limitSteps = 0);
// The same for a walked-steps text; nullopt when the text is malformed.
std::optional<WalkedStepsReplay> ReplayWalkedSteps(const Grid& start, const Grid& target,
                                                   std::string_view text, int limitSteps = 0);

} // namespace game
