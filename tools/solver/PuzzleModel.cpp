/*
 * Compiles a level into small integer codes, packed states and precomputed exchange lists, so a
 * search works on arrays and two words instead of grids. The constructor does the preparation in a
 * fixed order: collect and sort the values, size the packing, encode start and target, then list
 * the exchanges per cell. The const methods read that shared data: they convert between grid,
 * codes and packed form, list the solved states, and turn a chain of states back into moves.
 */
#include "tools/solver/PuzzleModel.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace game::solver {

namespace {

void AddValues(std::vector<int>& values, const Grid& grid) {
    for (const auto& row : grid) values.insert(values.end(), row.begin(), row.end());
}

} // namespace

PuzzleModel::PuzzleModel(const LevelDefinition& level)
    : rows_(level.gPuzzleYNum), columns_(level.gPuzzleXNum) {
    if (rows_ * columns_ > kMaxCells || rows_ <= 0 || columns_ <= 0)
        throw std::invalid_argument("grid too large");
    AddValues(values_, level.gPuzzleInitValues);
    AddValues(values_, level.gPuzzleCurrentValues);
    // A value's code is its index in this sorted list without duplicates; the binary search in
    // CodeOf depends on that order.
    std::sort(values_.begin(), values_.end());
    values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
    if (values_.size() > 32) throw std::invalid_argument("too many distinct values");
    // Without a blank, blankCode_ stays 0, which is then another value's code; ForEachMove
    // therefore also checks the value behind it.
    if (std::binary_search(values_.begin(), values_.end(), kBlankCell)) blankCode_ = CodeOf(kBlankCell);
    while ((1u << bitsPerCell_) < values_.size()) ++bitsPerCell_;
    // With 17 to 32 values a cell takes 5 bits, so 12 cells fit in the low word and, on a 20-cell
    // board, 8 cells (40 bits) go to the high one. On smaller boards the difference below can be
    // negative, which passes.
    cellsInLow_ = 64 / bitsPerCell_;
    if (bitsPerCell_ * (CellCount() - cellsInLow_) > 64) throw std::invalid_argument("state does not pack");
    start_ = FromGrid(level.gPuzzleCurrentValues);
    target_ = FromGrid(level.gPuzzleInitValues);

    for (int i = 0; i < CellCount(); ++i) {
        const Cell cell = CellAt(i);
        // Filled for each cell whatever stands there at the start, so a lookup needs only the
        // value and the cell.
        auto fill = [&](Exchanges& exchanges, int kind) {
            if (kind == kTransformUpDown || kind == kTransformLeftRight) {
                exchanges.fits = true;
                // Unordered pairs of distinct cells both choices accept; the button's own cell is never a
                // button, so it drops out when the pair is used.
                for (int a = 0; a < CellCount(); ++a) {
                    if (CheckTransformChoice(kind, cell, {}, CellAt(a)) != TransformChoice::Accepted)
                        continue;
                    // Starting after a lists each pair once: 2 with 5, but not 5 with 2.
                    for (int b = a + 1; b < CellCount(); ++b) {
                        if (CheckTransformChoice(kind, cell, CellAt(a), CellAt(b)) ==
                            TransformChoice::Accepted) {
                            exchanges.pairs.push_back(
                                {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
                        }
                    }
                }
                return;
            }
            // A switch works as a whole or not at all. The range is tested before IndexOf is
            // applied, because a column off the board would alias another cell: with 4 columns,
            // row 1 column 4 gives index 8, which is row 2 column 0.
            exchanges.fits = ExchangeRangeFits(SwitchExchangeRange(kind, cell), columns_, rows_);
            if (!exchanges.fits) return;
            for (const auto& [a, b] : SwitchPairs(kind, cell)) {
                exchanges.pairs.push_back(
                    {static_cast<std::uint8_t>(IndexOf(a)), static_cast<std::uint8_t>(IndexOf(b))});
            }
        };
        fill(upDownSwitch_[i], kSwitchUpDown);
        fill(leftRightSwitch_[i], kSwitchLeftRight);
        fill(allSwitch_[i], kSwitchAll);
        fill(columnTransform_[i], kTransformUpDown);
        fill(rowTransform_[i], kTransformLeftRight);
    }
    for (int value : values_) {
        if (value == kSwitchUpDown || value == kSwitchLeftRight || value == kSwitchAll ||
            value == kTransformUpDown || value == kTransformLeftRight) {
            hasExchanges_ = true;
        }
        if (value == kSwitchUpDown || value == kSwitchLeftRight || value == kSwitchAll) hasSwitches_ = true;
    }
}

// The value must occur in one of the level's two grids: lower_bound reports no miss, but gives the
// position of the next larger value.
std::uint8_t PuzzleModel::CodeOf(int value) const {
    return static_cast<std::uint8_t>(std::lower_bound(values_.begin(), values_.end(), value) -
                                     values_.begin());
}

// Null means the value exchanges nothing, and ForEachMove passes over that cell.
const PuzzleModel::Exchanges* PuzzleModel::ExchangesAt(int value, int cell) const {
    switch (value) {
    case kSwitchUpDown:
        return &upDownSwitch_[cell];
    case kSwitchLeftRight:
        return &leftRightSwitch_[cell];
    case kSwitchAll:
        return &allSwitch_[cell];
    case kTransformUpDown:
        return &columnTransform_[cell];
    case kTransformLeftRight:
        return &rowTransform_[cell];
    default:
        return nullptr;
    }
}

Codes PuzzleModel::FromGrid(const Grid& grid) const {
    // Entries past the last cell stay zero, so whole arrays can be compared with ==.
    Codes codes{};
    for (int i = 0; i < CellCount(); ++i) {
        const Cell cell = CellAt(i);
        codes[i] = CodeOf(grid.at(cell.row).at(cell.col));
    }
    return codes;
}

Grid PuzzleModel::ToGrid(const Codes& codes) const {
    Grid grid(rows_, std::vector<int>(columns_));
    for (int i = 0; i < CellCount(); ++i) grid[i / columns_][i % columns_] = values_[codes[i]];
    return grid;
}

// Filling from the last cell down leaves the first cell in the lowest bits: at 4 bits, codes 1, 2,
// 3 pack to 0x321. Unpack reads them back from that end.
PackedState PuzzleModel::Pack(const Codes& codes) const {
    PackedState state;
    const int count = CellCount();
    const int low = std::min(count, cellsInLow_);
    for (int i = low - 1; i >= 0; --i) state.lo = (state.lo << bitsPerCell_) | codes[i];
    for (int i = count - 1; i >= low; --i) state.hi = (state.hi << bitsPerCell_) | codes[i];
    return state;
}

Codes PuzzleModel::Unpack(const PackedState& state) const {
    Codes codes{};
    const std::uint64_t mask = (1ull << bitsPerCell_) - 1;
    const int count = CellCount();
    const int low = std::min(count, cellsInLow_);
    std::uint64_t word = state.lo;
    for (int i = 0; i < low; ++i, word >>= bitsPerCell_) codes[i] = static_cast<std::uint8_t>(word & mask);
    word = state.hi;
    for (int i = low; i < count; ++i, word >>= bitsPerCell_)
        codes[i] = static_cast<std::uint8_t>(word & mask);
    return codes;
}

// Expands each state again and keeps the first move whose child equals the next state. Fewer than
// two states give no moves.
std::vector<Move> PuzzleModel::MovesAlong(const std::vector<Codes>& states) const {
    std::vector<Move> moves;
    for (std::size_t i = 1; i < states.size(); ++i) {
        std::optional<Move> found;
        ForEachMove(states[i - 1], [&](const Move& move, const Codes& child) {
            if (!found && child == states[i]) found = move;
        });
        if (!found) throw std::logic_error("states of a path that no move joins");
        moves.push_back(*found);
    }
    return moves;
}

// The constructor reads the initial values as the target, so the start goes there. Both models
// hold the same set of values, hence the same codes and packing.
PuzzleModel PuzzleModel::Reversed() const {
    LevelDefinition level;
    level.gPuzzleXNum = columns_;
    level.gPuzzleYNum = rows_;
    level.gPuzzleInitValues = ToGrid(start_);
    level.gPuzzleCurrentValues = ToGrid(target_);
    return PuzzleModel(level);
}

bool PuzzleModel::IsSolved(const Codes& codes) const {
    // Copies, because CodeCells holds a mutable reference.
    Codes current = codes;
    Codes target = target_;
    return IsSolvedCells(CodeCells{current, *this}, CodeCells{target, *this});
}

// Puts the target's non-button codes into their cells in each distinct order. Sorting first lets
// next_permutation reach them all, and equal codes are not repeated: 0, 1, 1 gives three grids,
// not six. With no such cells the loop body still runs once and yields the target itself.
std::vector<Codes> PuzzleModel::GoalStates() const {
    std::vector<int> others; // cells the solved test does not look at
    std::vector<std::uint8_t> otherCodes;
    for (int i = 0; i < CellCount(); ++i) {
        if (!IsButtonCode(target_[i])) {
            others.push_back(i);
            otherCodes.push_back(target_[i]);
        }
    }
    std::sort(otherCodes.begin(), otherCodes.end());
    std::vector<Codes> goals;
    do {
        Codes goal = target_;
        bool reachable = true;
        for (std::size_t k = 0; k < others.size(); ++k) {
            goal[others[k]] = otherCodes[k];
            // Without switches nothing but the blank and the buttons ever moves.
            if (!hasSwitches_ && values_[otherCodes[k]] != kBlankCell && start_[others[k]] != otherCodes[k]) {
                reachable = false;
            }
        }
        if (reachable) goals.push_back(goal);
    } while (std::next_permutation(otherCodes.begin(), otherCodes.end()));
    return goals;
}

// A transform writes three entries, the button and then its two chosen cells, though the search
// counts it as one step.
std::string PuzzleModel::WalkedSteps(const Move& move) const {
    std::string text = WalkedStepEntry(CellAt(move.cell));
    if (move.kind == Move::Kind::Transform) {
        text += WalkedStepEntry(CellAt(move.first));
        text += WalkedStepEntry(CellAt(move.second));
    }
    return text;
}

} // namespace game::solver
