#pragma once
// A pattern database over button classes: buttons are merged into a few classes (by the groups of rows or
// columns the target wants them in) and the fewest slides of the merged puzzle are tabulated for every
// arrangement of classes. Any solution of the real level solves the merged one, so the table is an
// admissible bound that sees how slides of several buttons interact, which the line bounds do not.

#include "tools/solver/PuzzleModel.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace game::solver {

// Which slides a table counts. A table that counts only the slides along one axis treats the others as
// free; since every slide is either horizontal or vertical, a horizontal and a vertical bound add up.
enum class CountedSlides : std::uint8_t { All, Horizontal, Vertical };

class ClassDatabase {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    // `classOfCode` gives each button code its class 0..K-1 (K <= 6). False when the level does not fit
    // (exchanges, no blank), has more than `maxStates` arrangements or the deadline passes first.
    bool Build(const PuzzleModel& model, const std::vector<int>& classOfCode, unsigned threads,
               std::uint64_t maxStates, CountedSlides counted = CountedSlides::All,
               Deadline deadline = Deadline::max());
    int Distance(const Codes& codes) const;
    std::uint64_t Size() const { return table_.size(); }
    CountedSlides Counted() const { return counted_; }

    // Arrangements a class map would tabulate; 0 when it does not fit.
    static std::uint64_t CountStates(const PuzzleModel& model, const std::vector<int>& classOfCode);

    // Class maps built from groupings of the target's rows or columns that tell the start from the target,
    // the most informative first.
    static std::vector<std::vector<int>> CandidateClassMaps(const PuzzleModel& model,
                                                            std::uint64_t maxStates);

private:
    using Sequence = std::array<std::uint8_t, kMaxCells>; // class per free cell; blankClass_ for the blank
    std::uint64_t Rank(const Sequence& sequence) const;
    std::uint64_t Arrangements(int index) const { return arrangements_[index]; }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> freeCells_;       // cells that do not hold a fixed obstacle
    std::vector<int> freeIndexOfCell_; // -1 for fixed cells
    std::vector<std::uint8_t> classOfCode_;
    int blankClass_ = 0;
    std::vector<int> totals_;                 // buttons per class, the blank last
    std::vector<int> strides_;                // mixed radix of remaining counts
    std::vector<std::uint64_t> arrangements_; // multinomial of each remaining-count vector
    std::vector<std::uint64_t> below_;        // [count vector * classSlots_ + class]
    int classSlots_ = 0;
    int fullIndex_ = 0;
    CountedSlides counted_ = CountedSlides::All;
    std::vector<std::uint8_t> table_;
};

} // namespace game::solver
