#pragma once
// Rules written once over any cell store, so the board's grids and the solver's packed states share the
// same code. A store provides `int Get(Cell) const` (the cell value), `void MoveInto(Cell to, Cell from)`
// (`to` takes the content of `from`, which becomes blank), `int RowCount() const` and
// `int ColumnCount() const`.

#include "game/rules/GridRules.h"

namespace game {

// A Grid as a cell store, read-only and writable.
struct GridCells {
    const Grid& grid;
    int Get(Cell cell) const { return grid[cell.row][cell.col]; }
    int RowCount() const { return Rows(grid); }
    int ColumnCount() const { return Columns(grid); }
};

struct MutableGridCells {
    Grid& grid;
    int Get(Cell cell) const { return grid[cell.row][cell.col]; }
    void MoveInto(Cell to, Cell from) {
        grid[to.row][to.col] = grid[from.row][from.col];
        grid[from.row][from.col] = kBlankCell;
    }
    int RowCount() const { return Rows(grid); }
    int ColumnCount() const { return Columns(grid); }
};

// Whether clicking `clicked` slides towards the blank at `blank` (unset when the grid has none).
template <typename Cells> SlideResult CheckSlide(const Cells& cells, Cell blank, Cell clicked) {
    if (!blank.IsSet()) return SlideResult::NoBlank;
    const bool inside = clicked.row >= 0 && clicked.col >= 0 && clicked.row < cells.RowCount() &&
                        clicked.col < cells.ColumnCount();
    // Only a movable button slides; the blank itself or a function cell has nothing to move.
    if (!inside || clicked == blank || !IsMovableButton(cells.Get(clicked))) return SlideResult::NotInLine;
    if (clicked.col == blank.col) {
        const int step = clicked.row > blank.row ? 1 : -1;
        for (int row = blank.row + step; row != clicked.row; row += step) {
            if (IsFunctionOrObstacle(cells.Get({row, clicked.col}))) return SlideResult::FunctionCellBetween;
        }
        return SlideResult::Moved;
    }
    if (clicked.row == blank.row) {
        const int step = clicked.col > blank.col ? 1 : -1;
        for (int col = blank.col + step; col != clicked.col; col += step) {
            if (IsFunctionOrObstacle(cells.Get({clicked.row, col}))) return SlideResult::FunctionCellBetween;
        }
        return SlideResult::Moved;
    }
    return SlideResult::NotInLine;
}

// Performs a slide that CheckSlide accepted: starting at the blank, each cell takes the content of its
// neighbour towards the clicked cell, which ends up blank. `onMove(from, to)` runs before each move.
template <typename Cells, typename OnMove>
void ApplySlide(Cells& cells, Cell blank, Cell clicked, OnMove&& onMove) {
    const int rowStep = clicked.row > blank.row ? 1 : (clicked.row < blank.row ? -1 : 0);
    const int colStep = clicked.col > blank.col ? 1 : (clicked.col < blank.col ? -1 : 0);
    for (Cell to = blank; to != clicked;) {
        const Cell from{to.row + rowStep, to.col + colStep};
        onMove(from, to);
        cells.MoveInto(to, from);
        to = from;
    }
}

template <typename Cells> void ApplySlide(Cells& cells, Cell blank, Cell clicked) {
    ApplySlide(cells, blank, clicked, [](Cell, Cell) {});
}

// Solved when every cell holding a button (value 0 or more) holds the target's value there.
template <typename Cells, typename TargetCells>
bool IsSolvedCells(const Cells& cells, const TargetCells& target) {
    for (int row = 0; row < cells.RowCount(); ++row) {
        for (int col = 0; col < cells.ColumnCount(); ++col) {
            const int value = cells.Get({row, col});
            if (IsMovableButton(value) && value != target.Get({row, col})) return false;
        }
    }
    return true;
}

} // namespace game
