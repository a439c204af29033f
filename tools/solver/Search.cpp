#include "tools/solver/Search.h"

#include "tools/solver/Deepening.h"
#include "tools/solver/MeetSearch.h"
#include "tools/solver/StateTable.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace game::solver {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One side of a layered breadth-first search.
struct Side {
    StateTable table;
    // Per state, the axis of the slide that first reached it: a slide along the same axis from there leads
    // to a state one slide from its parent, found from the parent, so it is not tried.
    std::vector<SlideAxis> reachedBy;
    std::uint32_t layerBegin = 0;
    std::uint32_t layerEnd = 0;
    int depth = 0;          // depth of the layer [layerBegin, layerEnd)
    int completeRadius = 0; // every state this close to the roots is in the table
    std::size_t LayerSize() const { return layerEnd - layerBegin; }
};

struct Meeting {
    std::uint32_t forward = StateTable::kNone;
    std::uint32_t backward = StateTable::kNone;
    int length = INT32_MAX;
};

enum class LayerResult { Done, OutOfStates, OutOfTime };

// Expands the current layer of `side`, noting the shortest meeting with `other` (which may be null).
LayerResult ExpandLayer(const PuzzleModel& model, Side& side, const Side* other, bool sideIsForward,
                        Meeting& meeting, std::uint64_t maxStates, std::size_t otherSize,
                        Clock::time_point start, double budgetSeconds) {
    for (std::uint32_t index = side.layerBegin; index < side.layerEnd; ++index) {
        const Codes codes = model.Unpack(side.table.Key(index));
        model.ForEachMove(
            codes,
            [&](const Move& move, const Codes& child) {
                const PackedState packed = model.Pack(child);
                const auto [childIndex, added] = side.table.Insert(
                    packed, index, static_cast<std::uint8_t>(std::min(side.depth + 1, 255)));
                if (added) side.reachedBy.push_back(move.axis);
                if (!added || other == nullptr) return;
                const std::uint32_t match = other->table.Find(packed);
                if (match == StateTable::kNone) return;
                const int length = side.depth + 1 + other->table.Depth(match);
                if (length < meeting.length) {
                    meeting.length = length;
                    meeting.forward = sideIsForward ? childIndex : match;
                    meeting.backward = sideIsForward ? match : childIndex;
                }
            },
            side.reachedBy[index]);
        if ((index & 0xFFF) == 0) {
            if (side.table.Size() + otherSize > maxStates) return LayerResult::OutOfStates;
            if (SecondsSince(start) > budgetSeconds) return LayerResult::OutOfTime;
        }
    }
    side.layerBegin = side.layerEnd;
    side.layerEnd = static_cast<std::uint32_t>(side.table.Size());
    ++side.depth;
    side.completeRadius = side.depth;
    return LayerResult::Done;
}

std::vector<Move> JoinAtMeeting(const PuzzleModel& model, const Side& forward, const Side& backward,
                                const Meeting& meeting) {
    std::vector<Codes> states = ChainToRoot(model, forward.table, meeting.forward);
    std::reverse(states.begin(), states.end());
    const std::vector<Codes> towardsGoal = ChainToRoot(model, backward.table, meeting.backward);
    states.insert(states.end(), towardsGoal.begin() + 1, towardsGoal.end());
    return model.MovesAlong(states);
}

// Where `symmetry` maps the level onto itself exchanging the start and the solved grid: meeting in the middle
// from the start alone, kept within the line bounds, the bound raised by one each time nothing meets. True
// when that settled the level; otherwise `result` keeps the lower bound it proved. (From both ends, without a
// symmetry, the line bounds towards the start prune too little to pay off against the class tables.)
bool MeetThroughSymmetry(const PuzzleModel& model, const GoalSymmetry& symmetry, const SearchLimits& limits,
                         Clock::time_point start, SearchResult& result) {
    const WalkingBound towardsGoal(model);
    if (!towardsGoal.Ready()) return false;
    const MeetBounds bounds{
        [&](const Codes& codes, SlideAxis last) { return towardsGoal.Estimate(codes, last); }, {}, &symmetry};
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(limits.budgetSeconds));
    int bound = std::max(result.lowerBound, towardsGoal.Estimate(model.Start(), SlideAxis::None));
    std::uint64_t kept = 0;
    std::uint64_t previous = 0;
    while (true) {
        if (limits.progress) {
            limits.progress(
                "meeting within " + std::to_string(bound) +
                (previous == 0 ? "" : ", " + std::to_string(previous) + " states in the last round"));
        }
        MeetResult meet =
            MeetInTheMiddle(model, bounds, bound, limits.searchThreads, limits.meetStates, deadline);
        kept += meet.states;
        if (meet.outcome == MeetResult::Outcome::Found) {
            result.moves = std::move(meet.moves);
            result.found = result.optimal = true;
            result.lowerBound = static_cast<int>(result.moves.size());
            result.states += kept;
            result.method = "bibfs+meet(symmetry)";
            return true;
        }
        if (meet.outcome != MeetResult::Outcome::NoneWithinBound) break;
        result.lowerBound = std::max(result.lowerBound, bound + 1);
        ++bound;
        // Each round keeps a few times the states of the one before: after one close to the limit, the
        // next would only end there, having proved nothing.
        if (static_cast<double>(meet.states) > 0.8 * static_cast<double>(limits.meetStates)) break;
        previous = meet.states;
    }
    result.states += kept;
    return false;
}

} // namespace

std::string WalkedStepsText(const PuzzleModel& model, const std::vector<Move>& moves) {
    std::string text;
    for (const Move& move : moves) text += model.WalkedSteps(move);
    return text;
}

SearchResult Solve(const PuzzleModel& model, const SearchLimits& limits) {
    const auto start = Clock::now();
    SearchResult result;
    auto finish = [&] {
        result.seconds = SecondsSince(start);
        return result;
    };
    if (model.IsSolved(model.Start())) {
        result.found = result.optimal = true;
        result.method = "none";
        return finish();
    }

    Side forward;
    forward.table.Insert(model.Pack(model.Start()), StateTable::kNone, 0);
    forward.reachedBy.push_back(SlideAxis::None);
    forward.layerEnd = 1;
    Side backward;
    if (!limits.plainBreadthFirst) {
        for (const Codes& goal : model.GoalStates()) {
            if (backward.table.Insert(model.Pack(goal), StateTable::kNone, 0).second)
                backward.reachedBy.push_back(SlideAxis::None);
        }
        backward.layerEnd = static_cast<std::uint32_t>(backward.table.Size());
    }
    result.method = limits.plainBreadthFirst ? "bfs" : "bibfs";

    // Phase 1: breadth-first from both ends, always growing the smaller frontier. Where the deepening has
    // tables and line bounds it gets most of the budget; with switches or transforms it has only the
    // ball's radius, so the breadth-first search keeps the whole budget.
    const double breadthFirstSeconds =
        limits.budgetSeconds * (limits.plainBreadthFirst || model.HasExchanges() ? 1.0 : 0.25);
    Meeting meeting;
    // Grows the two sides until they meet (true: the result is final) or hold `maxStates` states or the
    // time runs out (false).
    auto grow = [&](std::uint64_t maxStates) {
        while (true) {
            const bool forwardTurn =
                limits.plainBreadthFirst || backward.LayerSize() == 0 ||
                (forward.LayerSize() != 0 && forward.LayerSize() <= backward.LayerSize());
            Side& side = forwardTurn ? forward : backward;
            if (side.LayerSize() == 0) {
                // One side has run out of states without meeting the other: no solution exists.
                result.optimal = true;
                result.states = forward.table.Size() + backward.table.Size();
                return true;
            }
            if (limits.plainBreadthFirst) {
                for (std::uint32_t i = side.layerBegin; i < side.layerEnd && meeting.length == INT32_MAX;
                     ++i) {
                    if (model.IsSolved(model.Unpack(side.table.Key(i)))) {
                        meeting.length = side.depth;
                        meeting.forward = i;
                    }
                }
                if (meeting.length != INT32_MAX) {
                    std::vector<Codes> states = ChainToRoot(model, forward.table, meeting.forward);
                    std::reverse(states.begin(), states.end());
                    result.moves = model.MovesAlong(states);
                    result.found = result.optimal = true;
                    result.lowerBound = static_cast<int>(result.moves.size());
                    result.states = forward.table.Size();
                    return true;
                }
            }
            const LayerResult stop = ExpandLayer(
                model, side, limits.plainBreadthFirst ? nullptr : (forwardTurn ? &backward : &forward),
                forwardTurn, meeting, maxStates, (forwardTurn ? backward : forward).table.Size(), start,
                breadthFirstSeconds);
            result.lowerBound =
                std::max(result.lowerBound, forward.completeRadius + backward.completeRadius + 1);
            if (limits.progress) {
                limits.progress("depth " + std::to_string(forward.depth) + "+" +
                                std::to_string(backward.depth) + ", " +
                                std::to_string(forward.table.Size() + backward.table.Size()) + " states");
            }
            if (stop != LayerResult::Done) {
                result.states = forward.table.Size() + backward.table.Size();
                return false;
            }
            if (meeting.length != INT32_MAX) {
                result.moves = JoinAtMeeting(model, forward, backward, meeting);
                result.found = result.optimal = true;
                result.lowerBound = static_cast<int>(result.moves.size());
                result.states = forward.table.Size() + backward.table.Size();
                return true;
            }
        }
    };
    // A small ball first: where the deepening's bounds are strong it finishes from there in moments; where
    // they are not, the breadth-first search goes on to its full size and the deepening from where it was.
    // Levels with switches or transforms have no bound but the ball's radius: they take the full ball.
    const std::uint64_t firstStates = limits.plainBreadthFirst || model.HasExchanges()
                                          ? limits.maxStates
                                          : std::min(limits.maxStates, limits.firstBallStates);
    if (grow(firstStates)) return finish();
    if (limits.plainBreadthFirst) return finish();

    // Phase 2: iterative deepening from the start towards the ball of states around the solved grids.
    // The first attempt goes without the class tables, which take long to build.
    const bool staged = firstStates < limits.maxStates;
    DeepeningSearch deepening(model, backward.table, backward.completeRadius, start, limits, !staged);
    bool settled = false;
    if (staged) {
        // With a meeting through a symmetry to follow, the first attempt is kept short: the meeting settles
        // what it would settle late, and what the meeting cannot settle needs the time for its tables.
        const auto symmetry = limits.meetStates != 0 ? GoalSymmetry::Find(model) : std::nullopt;
        deepening.Run(result, limits.firstDeepeningNodes / (symmetry ? 4 : 1));
        settled = !result.nodeLimitReached;
        if (!settled && symmetry && MeetThroughSymmetry(model, *symmetry, limits, start, result))
            return finish();
        // One table at a time, each followed by a short attempt: a single table often settles it.
        for (std::size_t tables = 1; !settled && deepening.BuildTables(tables); ++tables) {
            deepening.Run(result, limits.firstDeepeningNodes);
            settled = !result.nodeLimitReached;
        }
        if (!settled) {
            // Then a larger ball, while the breadth-first search's share of the budget lasts.
            const std::uint64_t searched = result.deepeningNodes;
            const bool met = grow(limits.maxStates);
            result.states += searched;
            if (met) return finish();
            forward = Side{};
            deepening.UseBall(backward.completeRadius);
        }
    }
    if (!settled) {
        forward = Side{};
        deepening.Run(result);
    }
    if (!result.optimal && limits.beamWidth > 0) {
        // Not proven within the budget: the beam's solution is the upper bound (when it is shorter).
        if (limits.progress) limits.progress("beam search for an upper bound");
        auto beam = deepening.Beam(limits.beamWidth, result.found ? result.moves.size() : SIZE_MAX,
                                   std::max(1.0, limits.budgetSeconds / 4));
        if (beam) {
            result.moves = std::move(*beam);
            result.found = true;
            result.method += "+beam";
        }
    }
    return finish();
}

} // namespace game::solver
