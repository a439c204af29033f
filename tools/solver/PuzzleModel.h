#pragma once
// One level compiled for searching: cell values mapped to a small alphabet, packed states and the moves
// the board allows, all derived from the shared grid rules.

#include "game/levels/LevelCatalogue.h"
#include "game/rules/CellRules.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game::solver {

inline constexpr int kMaxCells = 20;
using Codes = std::array<std::uint8_t, kMaxCells>; // one code per cell in reading order

struct PackedState {
    std::uint64_t lo = 0;
    std::uint64_t hi = 0;
    bool operator==(const PackedState&) const = default;
};

inline std::uint64_t HashState(const PackedState& state) {
    std::uint64_t h =
        state.lo * 0x9E3779B97F4A7C15ull ^ (state.hi + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    return h ^ (h >> 29);
}

// The line a slide runs along. Two slides along the same line in a row never help: the blank moves within
// one row (or column) and the buttons keep their order there, so the pair does what one slide (or none)
// does. A shortest solution therefore alternates horizontal and vertical slides.
enum class SlideAxis : std::uint8_t { None, Horizontal, Vertical };

struct Move {
    enum class Kind : std::uint8_t { Slide, Switch, Transform };
    Kind kind = Kind::Slide;
    std::uint8_t cell = 0;  // the clicked button, switch or transform button
    std::uint8_t first = 0; // transform: the chosen cells
    std::uint8_t second = 0;
    SlideAxis axis = SlideAxis::None; // slides only
};

class PuzzleModel {
public:
    explicit PuzzleModel(const LevelDefinition& level);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int CellCount() const { return rows_ * columns_; }
    int CodeCount() const { return static_cast<int>(values_.size()); }
    int ValueOf(std::uint8_t code) const { return values_[code]; }
    bool IsButtonCode(std::uint8_t code) const { return IsMovableButton(values_[code]); }
    bool HasExchanges() const { return hasExchanges_; }

    const Codes& Start() const { return start_; }
    const Codes& Target() const { return target_; }
    Codes FromGrid(const Grid& grid) const;
    Grid ToGrid(const Codes& codes) const;

    PackedState Pack(const Codes& codes) const;
    Codes Unpack(const PackedState& state) const;

    // The same board with start and target exchanged: its bounds estimate the steps back to the start.
    PuzzleModel Reversed() const;

    bool IsSolved(const Codes& codes) const;
    // Every grid that counts as solved: the target's buttons in place, its other cells in any order.
    std::vector<Codes> GoalStates() const;

    // Calls visit(move, child) for every move the board accepts in `codes`, one step each. Exchanges of two
    // equal values are left out: they change nothing. Slides along `skip` are left out too.
    template <typename Visit>
    void ForEachMove(const Codes& codes, Visit&& visit, SlideAxis skip = SlideAxis::None) const;

    // The moves that lead from each state of `states` to the next; every pair must be one move apart.
    std::vector<Move> MovesAlong(const std::vector<Codes>& states) const;

    Cell CellAt(int index) const { return {index / columns_, index % columns_}; }
    int IndexOf(Cell cell) const { return cell.row * columns_ + cell.col; }
    std::string WalkedSteps(const Move& move) const;

private:
    // The cell store the shared rules read and move.
    struct CodeCells {
        Codes& codes;
        const PuzzleModel& model;
        int Get(Cell cell) const { return model.values_[codes[model.IndexOf(cell)]]; }
        void MoveInto(Cell to, Cell from) {
            codes[model.IndexOf(to)] = codes[model.IndexOf(from)];
            codes[model.IndexOf(from)] = model.blankCode_;
        }
        int RowCount() const { return model.rows_; }
        int ColumnCount() const { return model.columns_; }
    };
    struct CellPair {
        std::uint8_t a = 0;
        std::uint8_t b = 0;
    };
    struct Exchanges {
        bool fits = false;
        std::vector<CellPair> pairs;
    };
    std::uint8_t CodeOf(int value) const;
    const Exchanges* ExchangesAt(int value, int cell) const;

    int rows_ = 0;
    int columns_ = 0;
    std::vector<int> values_; // code -> value, ascending
    std::uint8_t blankCode_ = 0;
    int bitsPerCell_ = 1;
    int cellsInLow_ = 0;
    bool hasExchanges_ = false;
    bool hasSwitches_ = false;
    Codes start_{};
    Codes target_{};
    // Per cell, what a switch or transform of each kind standing there may exchange.
    std::array<Exchanges, kMaxCells> upDownSwitch_, leftRightSwitch_, allSwitch_, columnTransform_,
        rowTransform_;
};

template <typename Visit>
void PuzzleModel::ForEachMove(const Codes& codes, Visit&& visit, SlideAxis skip) const {
    const int count = CellCount();
    int blank = -1;
    for (int i = 0; i < count; ++i) {
        if (codes[i] == blankCode_ && values_[blankCode_] == kBlankCell) {
            blank = i;
            break;
        }
    }
    if (blank >= 0) {
        const Cell blankCell = CellAt(blank);
        auto trySlide = [&](Cell clicked, SlideAxis axis) {
            Codes child = codes;
            CodeCells cells{child, *this};
            if (CheckSlide(cells, blankCell, clicked) != SlideResult::Moved) return;
            ApplySlide(cells, blankCell, clicked);
            visit(Move{Move::Kind::Slide, static_cast<std::uint8_t>(IndexOf(clicked)), 0, 0, axis}, child);
        };
        if (skip != SlideAxis::Horizontal) {
            for (int col = 0; col < columns_; ++col) {
                if (col != blankCell.col) trySlide({blankCell.row, col}, SlideAxis::Horizontal);
            }
        }
        if (skip != SlideAxis::Vertical) {
            for (int row = 0; row < rows_; ++row) {
                if (row != blankCell.row) trySlide({row, blankCell.col}, SlideAxis::Vertical);
            }
        }
    }
    if (!hasExchanges_) return;
    for (int i = 0; i < count; ++i) {
        const int value = values_[codes[i]];
        const Exchanges* exchanges = ExchangesAt(value, i);
        if (exchanges == nullptr || !exchanges->fits) continue;
        if (value == kTransformUpDown || value == kTransformLeftRight) {
            for (const CellPair& pair : exchanges->pairs) {
                if (!IsButtonCode(codes[pair.a]) || !IsButtonCode(codes[pair.b]) ||
                    codes[pair.a] == codes[pair.b]) {
                    continue;
                }
                Codes child = codes;
                std::swap(child[pair.a], child[pair.b]);
                visit(Move{Move::Kind::Transform, static_cast<std::uint8_t>(i), pair.a, pair.b}, child);
            }
        } else {
            Codes child = codes;
            for (const CellPair& pair : exchanges->pairs) std::swap(child[pair.a], child[pair.b]);
            if (child != codes) visit(Move{Move::Kind::Switch, static_cast<std::uint8_t>(i), 0, 0}, child);
        }
    }
}

} // namespace game::solver
