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

inline bool IsFunctionOrObstacle(int value) { return value < kBlankCell; }
inline bool IsMovableButton(int value) { return value >= 0; }

int Rows(const Grid& grid);
int Columns(const Grid& grid);

// First cell in reading order holding `value`; an unset Cell when there is none.
Cell FindFirst(const Grid& grid, int value);
inline Cell FindBlank(const Grid& grid) { return FindFirst(grid, kBlankCell); }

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
// Splits a walked-steps text into its entries; nullopt when the text is malformed.
std::optional<std::vector<Cell>> ParseWalkedSteps(std::string_view text);

} // namespace game
