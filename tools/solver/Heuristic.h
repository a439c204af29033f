#pragma once
// Admissible step bounds for levels without switches or transforms.
//
// A line abstraction keeps, for every row (or column), how many buttons of each kind stand in it, where
// buttons are grouped by which rows (columns) the target wants them in. Only slides along the other axis
// change it, so the exact distance in the abstraction bounds the vertical (horizontal) slides needed, and
// the two bounds add up. One slide moves up to four buttons one line each; the abstraction models that by
// letting the blank carry on in the same direction for free.

#include "tools/solver/PuzzleModel.h"
#include "tools/solver/StateTable.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace game::solver {

class LineAbstraction {
public:
    enum class Axis { Rows, Columns };
    // Builds the distance table; false when the level does not fit the abstraction.
    bool Build(const PuzzleModel& model, Axis axis, std::size_t maxStates = 4'000'000);
    bool Ready() const { return ready_; }
    int Distance(const Codes& codes) const;
    std::size_t Size() const { return distances_.Size(); }

private:
    struct KeyHash {
        std::size_t operator()(const PackedState& state) const { return HashState(state); }
    };
    using Counts = std::array<std::uint8_t, 40>; // [group * labels + label]
    PackedState Encode(const Counts& counts, int blankGroup, int direction) const;
    int GroupOf(int cell) const { return groupOfCell_[cell]; }
    std::array<std::int8_t, kMaxCells> groupOfCell_{};

    // The distances again as one word per state (key above, distance in the low byte) in a small
    // open-addressed table that stays in cache; empty when the keys do not fit a word.
    std::uint64_t CompactKey(const Counts& counts, int blankGroup) const;
    void BuildCompact();
    std::vector<std::uint64_t> compact_;
    // Per cell and code, what the cell adds to the compact key: the key is a sum, one term per cell.
    std::vector<std::uint64_t> keyPart_;

    bool ready_ = false;
    Axis axis_ = Axis::Rows;
    int columns_ = 0;
    int cells_ = 0;
    int groups_ = 0;
    int labels_ = 0;
    std::array<std::int8_t, 32> labelOfCode_{}; // -1 for cells that are no button
    std::uint8_t blankCode_ = 0;
    StateTable distances_; // abstract state -> fewest slides along the axis, in its depth field
};

// The fewest steps left when at least `horizontal` horizontal and `vertical` vertical slides are still
// needed and the slide that reached the state ran along `last`. Without switches and transforms a shortest
// solution alternates the two axes: after a horizontal slide the next is vertical, so h horizontal slides
// still to come take at least 2h steps, v vertical ones at least 2v - 1.
int JoinAxisBounds(int horizontal, int vertical, SlideAxis last);

// The sum of the row and column bounds.
class WalkingBound {
public:
    explicit WalkingBound(const PuzzleModel& model);
    bool Ready() const { return rows_.Ready() && columns_.Ready(); }
    int Estimate(const Codes& codes) const { return Horizontal(codes) + Vertical(codes); }
    // The two joined for a state reached by a slide along `last`; only for levels without exchanges.
    int Estimate(const Codes& codes, SlideAxis last) const {
        return JoinAxisBounds(Horizontal(codes), Vertical(codes), last);
    }
    // Bounds on the horizontal and on the vertical slides alone.
    int Horizontal(const Codes& codes) const { return Ready() ? columns_.Distance(codes) : 0; }
    int Vertical(const Codes& codes) const { return Ready() ? rows_.Distance(codes) : 0; }

private:
    LineAbstraction rows_;
    LineAbstraction columns_;
};

} // namespace game::solver
