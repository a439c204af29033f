#pragma once
// Meeting in the middle with bounds: breadth-first layers from the start and from the solved grids, each
// keeping only the states whose depth plus an admissible estimate towards the other end stays within the
// bound being tested, until the two meet or their depths add up to the bound.
//
// Where a map of the board onto itself (a mirror, a turn or a transpose, with the button values renamed)
// exchanges the start and the only solved grid, a state's distance to the solved grid is the distance
// from the start of its image under the inverse map, and the layers around the solved grid are the images
// of those around the start: one side stands for both, in half the memory.

#include "tools/solver/PuzzleModel.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace game::solver {

class GoalSymmetry {
public:
    // The map, when the level has one: no switches or transforms, one solved grid, and a symmetry of the
    // board with renamed buttons that exchanges the start and the solved grid.
    static std::optional<GoalSymmetry> Find(const PuzzleModel& model);
    Codes Forward(const Codes& codes) const; // the start's image is the solved grid
    Codes Inverse(const Codes& codes) const;

private:
    std::array<std::uint8_t, kMaxCells> sourceCell_{}; // image[cell] = codes[sourceCell_[cell]] renamed
    std::array<std::uint8_t, 32> rename_{};
    std::array<std::uint8_t, 32> renameBack_{};
    int cells_ = 0;
};

struct MeetResult {
    enum class Outcome { Found, NoneWithinBound, OutOfTime, OutOfStates };
    Outcome outcome = Outcome::OutOfTime;
    std::vector<Move> moves; // when found: a shortest solution
    std::uint64_t states = 0;
};

// An admissible estimate of the steps left when the slide that reached the state ran along the axis.
using StepEstimate = std::function<int(const Codes&, SlideAxis)>;

struct MeetBounds {
    StepEstimate towardsGoal;
    StepEstimate towardsStart; // unused with a symmetry
    const GoalSymmetry* symmetry = nullptr;
};

// A shortest solution when one of at most `bound` steps exists, by breadth-first layers from the start and
// from the solved grids (or, with a symmetry, from the start alone), keeping only states whose depth plus
// the estimate towards the other end stays within the bound. The estimates are called from `threads`
// threads at once.
MeetResult MeetInTheMiddle(const PuzzleModel& model, const MeetBounds& bounds, int bound, unsigned threads,
                           std::uint64_t maxStates, std::chrono::steady_clock::time_point deadline);

} // namespace game::solver
