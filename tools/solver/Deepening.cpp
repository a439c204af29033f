#include "tools/solver/Deepening.h"

#include <algorithm>
#include <climits>

namespace game::solver {

namespace {

constexpr std::size_t kVisitedSlots = 1u << 24;

} // namespace

DeepeningSearch::DeepeningSearch(const PuzzleModel& model, const StateTable& ball, int ballRadius,
                                 std::chrono::steady_clock::time_point start, const SearchLimits& limits)
    : model_(model), ball_(ball), ballRadius_(ballRadius), start_(start), limits_(limits), walking_(model),
      visited_(kVisitedSlots) {}

int DeepeningSearch::Bound(const Codes& codes, std::uint32_t& ballIndex) const {
    ballIndex = ball_.Find(model_.Pack(codes));
    if (ballIndex != StateTable::kNone) return ball_.Depth(ballIndex);
    return std::max(ballRadius_ + 1, walking_.Estimate(codes));
}

bool DeepeningSearch::OutOfTime() {
    if (!timedOut_ && (nodes_ & 0xFFFF) == 0) {
        timedOut_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() >
                    limits_.budgetSeconds;
    }
    return timedOut_;
}

bool DeepeningSearch::Descend(const Codes& codes, int depth, int bound) {
    ++nodes_;
    if (OutOfTime()) return false;
    bool found = false;
    const Codes* grandparent = path_.size() >= 2 ? &path_[path_.size() - 2] : nullptr;
    model_.ForEachMove(codes, [&](const Move&, const Codes& child) {
        if (found || timedOut_) return;
        if (grandparent != nullptr && child == *grandparent) return;
        // Far from the ball's reach its exact distances cannot prune; skip the look-up there.
        std::uint32_t ballIndex = StateTable::kNone;
        const bool ballMatters = depth + 1 + ballRadius_ + 1 > bound;
        const int estimate =
            ballMatters ? Bound(child, ballIndex) : std::max(ballRadius_ + 1, walking_.Estimate(child));
        const int total = depth + 1 + estimate;
        if (total > bound) {
            nextBound_ = std::min(nextBound_, total);
            return;
        }
        if (ballIndex != StateTable::kNone) {
            path_.push_back(child);
            meeting_ = ballIndex;
            found = true;
            return;
        }
        // Skip states already searched this round from no deeper a point.
        const PackedState key = model_.Pack(child);
        Visited& slot = visited_[HashState(key) & (kVisitedSlots - 1)];
        if (slot.iteration == iteration_ && slot.key == key && slot.depth <= depth + 1) return;
        slot = {key, static_cast<std::uint8_t>(depth + 1), iteration_};
        path_.push_back(child);
        if (Descend(child, depth + 1, bound)) {
            found = true;
            return;
        }
        path_.pop_back();
    });
    return found;
}

void DeepeningSearch::Run(SearchResult& result) {
    Search(result);
    result.states += nodes_;
}

void DeepeningSearch::Search(SearchResult& result) {
    result.method = walking_.Ready() ? "bibfs+ida*(wd)" : "bibfs+ida*";
    std::uint32_t ballIndex = StateTable::kNone;
    int bound = std::max(result.lowerBound, Bound(model_.Start(), ballIndex));
    while (true) {
        ++iteration_;
        nextBound_ = INT_MAX;
        path_.assign(1, model_.Start());
        if (limits_.progress) {
            limits_.progress("deepening to " + std::to_string(bound) + ", " + std::to_string(nodes_) +
                             " nodes");
        }
        const bool found = Descend(model_.Start(), 0, bound);
        if (found) {
            std::vector<Codes> states = path_;
            for (std::uint32_t i = ball_.Parent(meeting_); i != StateTable::kNone; i = ball_.Parent(i)) {
                states.push_back(model_.Unpack(ball_.Key(i)));
            }
            result.moves.clear();
            for (std::size_t i = 1; i < states.size(); ++i) {
                model_.ForEachMove(states[i - 1], [&](const Move& move, const Codes& child) {
                    if (result.moves.size() < i && child == states[i]) result.moves.push_back(move);
                });
            }
            result.found = true;
            result.optimal = true;
            result.lowerBound = static_cast<int>(result.moves.size());
            return;
        }
        if (timedOut_) {
            result.lowerBound = std::max(result.lowerBound, bound);
            return;
        }
        if (nextBound_ == INT_MAX) { // nothing left to search: no solution
            result.optimal = true;
            return;
        }
        result.lowerBound = std::max(result.lowerBound, bound + 1);
        bound = nextBound_;
    }
}

} // namespace game::solver
