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
      visited_(kVisitedSlots) {
    if (limits.classDatabaseStates == 0) return;
    for (const auto& classes : ClassDatabase::CandidateClassMaps(model, limits.classDatabaseStates)) {
        if (databases_.size() == 2) break;
        if (limits.progress) limits.progress("building a class table");
        auto database = std::make_unique<ClassDatabase>();
        if (database->Build(model, classes, limits.databaseThreads, limits.classDatabaseStates)) {
            databases_.push_back(std::move(database));
        }
    }
}

int DeepeningSearch::Estimate(const Codes& codes) const {
    int estimate = walking_.Estimate(codes);
    for (const auto& database : databases_) estimate = std::max(estimate, database->Distance(codes));
    return estimate;
}

int DeepeningSearch::Bound(const Codes& codes, std::uint32_t& ballIndex) const {
    ballIndex = ball_.Find(model_.Pack(codes));
    if (ballIndex != StateTable::kNone) return ball_.Depth(ballIndex);
    return std::max(ballRadius_ + 1, Estimate(codes));
}

bool DeepeningSearch::OutOfTime() {
    if (!timedOut_ && (nodes_ & 0xFFFF) == 0) {
        timedOut_ = std::chrono::steady_clock::now() > deadline_;
    }
    return timedOut_;
}

bool DeepeningSearch::Descend(const Codes& codes, int depth, int bound) {
    ++nodes_;
    if (OutOfTime()) return false;
    bool found = false;
    // A copy: the path grows below this call and may move its states.
    const bool hasGrandparent = path_.size() >= 2;
    const Codes grandparent = hasGrandparent ? path_[path_.size() - 2] : Codes{};
    model_.ForEachMove(codes, [&](const Move&, const Codes& child) {
        if (found || timedOut_) return;
        if (hasGrandparent && child == grandparent) return;
        // Cheapest and strongest bounds first; a bound that already prunes settles it, since the exact
        // distance is at least as large. Far from the ball's reach its distances cannot prune at all.
        auto exceeds = [&](int estimate) { return depth + 1 + estimate > bound; };
        // Within the ball's reach a state may be closer than its radius: only the ball can tell.
        const bool ballMatters = depth + 1 + ballRadius_ + 1 > bound;
        int estimate = ballMatters ? 0 : ballRadius_ + 1;
        for (const auto& database : databases_) {
            if (exceeds(estimate)) break;
            estimate = std::max(estimate, database->Distance(child));
        }
        std::uint32_t ballIndex = StateTable::kNone;
        if (!exceeds(estimate) && ballMatters) {
            ballIndex = ball_.Find(model_.Pack(child));
            estimate =
                ballIndex != StateTable::kNone ? ball_.Depth(ballIndex) : std::max(estimate, ballRadius_ + 1);
        }
        if (ballIndex == StateTable::kNone && !exceeds(estimate)) {
            estimate = std::max(estimate, walking_.Estimate(child));
        }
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
    result.method = "bibfs+ida*";
    if (walking_.Ready()) result.method += "(wd)";
    if (!databases_.empty()) result.method += "(pdb" + std::to_string(databases_.size()) + ")";
    const auto budgetEnd = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(limits_.budgetSeconds));
    deadline_ = budgetEnd;
    std::vector<Move> moves;
    switch (Search(moves, result.lowerBound)) {
    case Outcome::Found:
        result.found = result.optimal = true;
        result.moves = std::move(moves);
        result.lowerBound = static_cast<int>(result.moves.size());
        break;
    case Outcome::Exhausted: // nothing left to search: no solution
        result.optimal = true;
        break;
    case Outcome::TimedOut:
        break;
    }
    result.states += nodes_;
}

DeepeningSearch::Outcome DeepeningSearch::Search(std::vector<Move>& moves, int& lowerBound) {
    std::uint32_t ballIndex = StateTable::kNone;
    int bound = std::max(lowerBound, Bound(model_.Start(), ballIndex));
    while (true) {
        ++iteration_;
        nextBound_ = INT_MAX;
        path_.assign(1, model_.Start());
        if (limits_.progress) {
            limits_.progress("deepening to " + std::to_string(bound) + ", " + std::to_string(nodes_) +
                             " nodes");
        }
        if (Descend(model_.Start(), 0, bound)) {
            std::vector<Codes> states = path_;
            for (std::uint32_t i = ball_.Parent(meeting_); i != StateTable::kNone; i = ball_.Parent(i)) {
                states.push_back(model_.Unpack(ball_.Key(i)));
            }
            moves.clear();
            for (std::size_t i = 1; i < states.size(); ++i) {
                model_.ForEachMove(states[i - 1], [&](const Move& move, const Codes& child) {
                    if (moves.size() < i && child == states[i]) moves.push_back(move);
                });
            }
            return Outcome::Found;
        }
        if (timedOut_) return Outcome::TimedOut;
        if (nextBound_ == INT_MAX) return Outcome::Exhausted;
        lowerBound = std::max(lowerBound, bound + 1);
        bound = nextBound_;
    }
}

} // namespace game::solver
