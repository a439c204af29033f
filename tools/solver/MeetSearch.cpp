#include "tools/solver/MeetSearch.h"

#include "tools/solver/StateTable.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace game::solver {

std::optional<GoalSymmetry> GoalSymmetry::Find(const PuzzleModel& model) {
    if (model.HasExchanges() || model.GoalStates().size() != 1) return std::nullopt;
    const int rows = model.Rows();
    const int columns = model.Columns();
    const Codes& start = model.Start();
    const Codes target = model.GoalStates().front();
    // The source cell of each cell under the board's symmetries; the transposes only on square boards.
    std::vector<std::function<Cell(Cell)>> maps = {
        [](Cell c) { return c; },
        [&](Cell c) {
            return Cell{rows - 1 - c.row, c.col};
        },
        [&](Cell c) {
            return Cell{c.row, columns - 1 - c.col};
        },
        [&](Cell c) {
            return Cell{rows - 1 - c.row, columns - 1 - c.col};
        },
    };
    if (rows == columns) {
        maps.push_back([](Cell c) { return Cell{c.col, c.row}; });
        maps.push_back([&](Cell c) { return Cell{columns - 1 - c.col, rows - 1 - c.row}; });
        maps.push_back([&](Cell c) { return Cell{c.col, rows - 1 - c.row}; });
        maps.push_back([&](Cell c) { return Cell{columns - 1 - c.col, c.row}; });
    }
    for (const auto& map : maps) {
        GoalSymmetry symmetry;
        symmetry.cells_ = model.CellCount();
        constexpr std::uint8_t kUnset = 0xFF;
        symmetry.rename_.fill(kUnset);
        symmetry.renameBack_.fill(kUnset);
        bool fits = true;
        for (int cell = 0; cell < model.CellCount() && fits; ++cell) {
            const int source = model.IndexOf(map(model.CellAt(cell)));
            symmetry.sourceCell_[cell] = static_cast<std::uint8_t>(source);
            const std::uint8_t from = start[source];
            const std::uint8_t to = target[cell];
            // Buttons may be renamed one to one; everything else keeps its value.
            const bool renamable = model.IsButtonCode(from) && model.IsButtonCode(to);
            if (!renamable && from != to) fits = false;
            if (symmetry.rename_[from] == kUnset && symmetry.renameBack_[to] == kUnset) {
                symmetry.rename_[from] = to;
                symmetry.renameBack_[to] = from;
            } else if (symmetry.rename_[from] != to || symmetry.renameBack_[to] != from) {
                fits = false;
            }
        }
        // It must take the solved grid back to the start too: the states kept on the way out from the
        // start then stand for those kept on the way in from the solved grid.
        if (fits && symmetry.Forward(target) == start) return symmetry;
    }
    return std::nullopt;
}

Codes GoalSymmetry::Forward(const Codes& codes) const {
    Codes image{};
    for (int cell = 0; cell < cells_; ++cell) image[cell] = rename_[codes[sourceCell_[cell]]];
    return image;
}

Codes GoalSymmetry::Inverse(const Codes& codes) const {
    Codes original{};
    for (int cell = 0; cell < cells_; ++cell) original[sourceCell_[cell]] = renameBack_[codes[cell]];
    return original;
}

namespace {

using Clock = std::chrono::steady_clock;

// One side's breadth-first layers; the last, [layerBegin, table.Size()), lies `depth` steps out.
struct Side {
    StateTable table;
    std::vector<SlideAxis> reachedBy; // per state: its children along this axis are one slide from its parent
    std::uint32_t layerBegin = 0;
    int depth = 0;
    void Add(const PackedState& key) {
        if (table.Insert(key, StateTable::kNone, 0).second) reachedBy.push_back(SlideAxis::None);
    }
};

// Runs `work(begin, end)` over [begin, end) in blocks on `workers` threads.
template <typename Work>
void InBlocks(std::uint32_t begin, std::uint32_t end, unsigned workers, Work&& work) {
    constexpr std::uint32_t kBlock = 1024;
    std::atomic<std::uint32_t> next{begin};
    auto run = [&](unsigned worker) {
        for (std::uint32_t from = next.fetch_add(kBlock); from < end; from = next.fetch_add(kBlock))
            work(worker, from, std::min(end, from + kBlock));
    };
    std::vector<std::thread> pool;
    for (unsigned w = 1; w < workers; ++w) pool.emplace_back(run, w);
    run(0);
    for (auto& thread : pool) thread.join();
}

enum class Grown { Done, OutOfTime, OutOfStates };

// Adds the next layer of `side`: the children of its last layer not seen before whose depth plus estimate
// stays within the bound; stops when the deadline passes or the side holds more than `maxStates`.
Grown GrowLayer(const PuzzleModel& model, Side& side, const StepEstimate& estimate, int bound,
                unsigned workers, std::uint64_t maxStates, Clock::time_point deadline) {
    struct Child {
        PackedState key;
        std::uint32_t parent;
        SlideAxis axis;
    };
    const auto layerEnd = static_cast<std::uint32_t>(side.table.Size());
    std::vector<std::vector<Child>> parts(workers);
    std::atomic<bool> late{false};
    // A stretch of the layer at a time, so that the children waiting to be added stay few; children added
    // from one stretch lie beyond the layer, so the next stretch skips them as seen.
    constexpr std::uint32_t kStretch = 1u << 20;
    for (std::uint32_t stretch = side.layerBegin; stretch < layerEnd && !late; stretch += kStretch) {
        InBlocks(stretch, std::min(layerEnd, stretch + kStretch), workers,
                 [&](unsigned worker, std::uint32_t from, std::uint32_t to) {
                     if (late || Clock::now() > deadline) {
                         late = true;
                         return;
                     }
                     for (std::uint32_t i = from; i < to; ++i) {
                         model.ForEachMove(
                             model.Unpack(side.table.Key(i)),
                             [&](const Move& move, const Codes& child) {
                                 const PackedState key = model.Pack(child);
                                 if (side.table.Find(key) != StateTable::kNone) return;
                                 if (side.depth + 1 + estimate(child, move.axis) > bound) return;
                                 parts[worker].push_back({key, i, move.axis});
                             },
                             side.reachedBy[i]);
                     }
                 });
        for (auto& part : parts) {
            for (const Child& child : part) {
                if (side.table.Insert(child.key, child.parent, static_cast<std::uint8_t>(side.depth + 1))
                        .second)
                    side.reachedBy.push_back(child.axis);
            }
            part.clear();
        }
        if (side.table.Size() > maxStates) return Grown::OutOfStates;
    }
    if (late) return Grown::OutOfTime;
    side.layerBegin = layerEnd;
    ++side.depth;
    return Grown::Done;
}

} // namespace

MeetResult MeetInTheMiddle(const PuzzleModel& model, const MeetBounds& bounds, int bound, unsigned threads,
                           std::uint64_t maxStates, Clock::time_point deadline) {
    MeetResult result;
    const GoalSymmetry* symmetry = bounds.symmetry;
    const unsigned workers = std::max(1u, threads);
    Side forward;
    forward.Add(model.Pack(model.Start()));
    Side backward;
    if (symmetry == nullptr) {
        for (const Codes& goal : model.GoalStates()) backward.Add(model.Pack(goal));
    }
    // A meeting: a state of the forward side and its partner, whose distance from its root is the state's
    // distance to the goal (the same state on the backward side, or its image on the forward side).
    struct Meeting {
        std::uint32_t near = StateTable::kNone;
        std::uint32_t far = StateTable::kNone;
        int length = INT32_MAX;
    };
    Meeting best;
    // Meetings of the states [from, to) of `side` with everything on the other side so far.
    auto meetings = [&](const Side& side, std::uint32_t from, std::uint32_t to) {
        std::vector<Meeting> found(workers);
        InBlocks(from, to, workers, [&](unsigned worker, std::uint32_t begin, std::uint32_t end) {
            Meeting& meeting = found[worker];
            for (std::uint32_t i = begin; i < end; ++i) {
                const int depth = side.table.Depth(i);
                auto note = [&](std::uint32_t near, std::uint32_t far, int length) {
                    if (far != StateTable::kNone && length < meeting.length) meeting = {near, far, length};
                };
                if (symmetry == nullptr) {
                    const Side& other = &side == &forward ? backward : forward;
                    const std::uint32_t match = other.table.Find(side.table.Key(i));
                    if (match == StateTable::kNone) continue;
                    const int length = depth + other.table.Depth(match);
                    if (&side == &forward)
                        note(i, match, length);
                    else
                        note(match, i, length);
                    continue;
                }
                const Codes codes = model.Unpack(side.table.Key(i));
                const std::uint32_t partner = side.table.Find(model.Pack(symmetry->Inverse(codes)));
                if (partner != StateTable::kNone) note(i, partner, depth + side.table.Depth(partner));
                const std::uint32_t image = side.table.Find(model.Pack(symmetry->Forward(codes)));
                if (image != StateTable::kNone) note(image, i, depth + side.table.Depth(image));
            }
        });
        for (const Meeting& meeting : found) {
            if (meeting.length < best.length) best = meeting;
        }
    };
    meetings(forward, 0, static_cast<std::uint32_t>(forward.table.Size()));
    auto reach = [&] { return forward.depth + (symmetry != nullptr ? forward.depth : backward.depth); };
    while (best.length > reach() && reach() < bound) {
        // The smaller last layer grows; with a symmetry the forward side stands for both.
        const bool growForward = symmetry != nullptr || forward.table.Size() - forward.layerBegin <=
                                                            backward.table.Size() - backward.layerBegin;
        Side& side = growForward ? forward : backward;
        const StepEstimate& estimate = growForward ? bounds.towardsGoal : bounds.towardsStart;
        const auto layerBegin = static_cast<std::uint32_t>(side.table.Size());
        const std::uint64_t otherStates = growForward ? backward.table.Size() : forward.table.Size();
        const Grown grown = GrowLayer(model, side, estimate, bound, workers,
                                      maxStates > otherStates ? maxStates - otherStates : 0, deadline);
        result.states = forward.table.Size() + backward.table.Size();
        if (grown != Grown::Done) {
            result.outcome =
                grown == Grown::OutOfTime ? MeetResult::Outcome::OutOfTime : MeetResult::Outcome::OutOfStates;
            return result;
        }
        if (layerBegin == side.table.Size()) break; // nothing left within the bound on this side
        meetings(side, layerBegin, static_cast<std::uint32_t>(side.table.Size()));
    }
    if (best.length > bound) {
        result.outcome = MeetResult::Outcome::NoneWithinBound;
        return result;
    }
    // The start to the meeting state, then on to the goal: along the backward side's parents, or along the
    // images of the partner's path from the start, taken backwards.
    std::vector<Codes> states = ChainToRoot(model, forward.table, best.near);
    std::reverse(states.begin(), states.end());
    if (symmetry == nullptr) {
        const std::vector<Codes> rest = ChainToRoot(model, backward.table, best.far);
        states.insert(states.end(), rest.begin() + 1, rest.end());
    } else {
        const std::vector<Codes> partner = ChainToRoot(model, forward.table, best.far);
        for (std::size_t i = 1; i < partner.size(); ++i) states.push_back(symmetry->Forward(partner[i]));
    }
    result.moves = model.MovesAlong(states);
    result.outcome = MeetResult::Outcome::Found;
    return result;
}

} // namespace game::solver
