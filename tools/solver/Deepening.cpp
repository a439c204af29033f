/*
 * Finds a shortest solution by iterative deepening from the start towards a ball of states whose
 * distances to the solved grid are already tabulated. A round searches the paths whose length plus
 * estimated remainder stays within a bound, and the smallest total it had to prune becomes the
 * next bound. Class tables, walking distances and the ball's radius supply those estimates. Rounds
 * open with a shared frontier, whose subtrees the worker threads then take one by one, stopping
 * together through the flags found_ and timedOut_. A separate beam search gives quick solutions
 * without proof that they are shortest.
 */
#include "tools/solver/Deepening.h"

#include <algorithm>
#include <climits>
#include <thread>
#include <unordered_set>

namespace game::solver {

namespace {

// Per thread: 4 M states seen in the current round (about 100 MB).
constexpr std::size_t kVisitedSlots = 1u << 22;
// The frontier the threads share a round by: enough subtrees per thread to even out their sizes.
constexpr std::size_t kFrontierPerThread = 64;
// Caps the single-threaded part of a round where states branch so little that the wanted number of
// subtrees is not reached.
constexpr int kMaxFrontierDepth = 8;

// Uses the same HashState as the visited slots and the ball filter, so one hash function serves
// all the lookups here.
struct PackedStateHash {
    std::size_t operator()(const PackedState& state) const { return HashState(state); }
};

} // namespace

// The deadline counts from the caller's start, not from construction, so time already spent comes
// out of the same budget.
DeepeningSearch::DeepeningSearch(const PuzzleModel& model, const StateTable& ball, int ballRadius,
                                 std::chrono::steady_clock::time_point start, const SearchLimits& limits,
                                 bool withTables)
    : model_(model), ball_(ball), ballRadius_(ballRadius), start_(start), limits_(limits), walking_(model) {
    // The filter must mirror the ball before the first ChildEstimate, which takes a state the
    // filter rules out as lying beyond the radius.
    ballFilter_.Build(ball);
    deadline_ = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(limits_.budgetSeconds));
    if (withTables) BuildTables();
}

// Adds whole-puzzle tables until there are `most` of them, with 3 as the ceiling, and returns
// whether this call added one; axis tables do not count towards the result. The order of tables is
// planned on the first call, and later calls go on from nextTable_.
bool DeepeningSearch::BuildTables(std::size_t most) {
    const PuzzleModel& model = model_;
    const SearchLimits& limits = limits_;
    const std::size_t before = databases_.size();
    if (!tablesPlanned_ && limits.classDatabaseStates != 0) {
        // A small table first, built in moments, so that a large one cut short by the budget still leaves
        // a bound; then the most telling large ones.
        const auto candidates = ClassDatabase::CandidateClassMaps(model, limits.classDatabaseStates);
        constexpr std::uint64_t kSmallTable = 4'000'000;
        for (const auto& classes : candidates) {
            // Candidates come most informative first, so the first one small enough is also the
            // most telling small one. The rest of the small ones are left out of the order.
            if (ClassDatabase::CountStates(model, classes) <= kSmallTable) {
                tableOrder_.push_back(classes);
                break;
            }
        }
        for (const auto& classes : candidates) {
            if (ClassDatabase::CountStates(model, classes) > kSmallTable) tableOrder_.push_back(classes);
        }
    }
    // While the budget's share for tables lasts.
    const auto tablesUntil = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(limits_.budgetSeconds * 0.75));
    while (nextTable_ < tableOrder_.size() && databases_.size() < std::min<std::size_t>(most, 3) &&
           std::chrono::steady_clock::now() < tablesUntil) {
        // A table the last build's pace says cannot be ready in time is not started: its time goes to the
        // deepening instead.
        const std::uint64_t states = ClassDatabase::CountStates(model, tableOrder_[nextTable_]);
        // The pace is seconds per arrangement measured on the last successful build: at 2
        // microseconds each, 10 million arrangements are expected to take 20 seconds.
        const double expected = secondsPerTableState_ * static_cast<double>(states);
        if (std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(expected)) >
            tablesUntil) {
            // nextTable_ has not moved yet, so the skipped table stays next in line for a later
            // call.
            break;
        }
        auto database = std::make_unique<ClassDatabase>();
        if (limits.progress) limits.progress("building a class table");
        const auto began = std::chrono::steady_clock::now();
        // nextTable_ advances whether or not the build succeeds, so a class map that failed is not
        // tried again.
        if (database->Build(model, tableOrder_[nextTable_++], limits.databaseThreads,
                            limits.classDatabaseStates, CountedSlides::All,
                            std::min(deadline_, tablesUntil))) {
            secondsPerTableState_ =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() /
                static_cast<double>(std::max<std::uint64_t>(1, states));
            databases_.push_back(std::move(database));
        }
    }
    // Axis tables are tried during the first call alone, and may use the budget up to the full
    // deadline rather than the three-quarter share.
    if (!tablesPlanned_ && limits.axisDatabaseStates != 0) {
        auto build = [&](const std::vector<int>& classes, CountedSlides counted, std::uint64_t maxStates) {
            if (limits.progress) limits.progress("building a class table");
            auto database = std::make_unique<ClassDatabase>();
            if (!database->Build(model, classes, limits.databaseThreads, maxStates, counted, deadline_))
                return std::unique_ptr<ClassDatabase>();
            return database;
        };
        // A class map is built once per counted axis, and either build may fail without the other,
        // so the two lists can differ in length. The loop ends once two horizontal tables exist.
        for (const auto& classes : ClassDatabase::CandidateClassMaps(model, limits.axisDatabaseStates)) {
            if (horizontal_.size() == 2) break;
            if (auto database = build(classes, CountedSlides::Horizontal, limits.axisDatabaseStates))
                horizontal_.push_back(std::move(database));
            if (auto database = build(classes, CountedSlides::Vertical, limits.axisDatabaseStates))
                vertical_.push_back(std::move(database));
        }
    }
    tablesPlanned_ = true;
    return databases_.size() > before;
}

// `last` is the axis of the slide that led to the state, or None at the start. It matters only
// without exchanges, where the next slide has to run along the other axis.
int DeepeningSearch::Combine(int horizontal, int vertical, SlideAxis last) const {
    // Every slide is either horizontal or vertical, so the two bounds add up; without exchanges the
    // alternation of the two axes says more.
    return model_.HasExchanges() ? horizontal + vertical : JoinAxisBounds(horizontal, vertical, last);
}

// Takes the larger bound per axis, joins the two, then compares with the tables that count all
// slides. With exchanges, horizontal bounds of 4 and 6 and a vertical one of 3 give 6 + 3 = 9, and
// a whole-puzzle table saying 11 raises that to 11. Whole-puzzle distances must not be added in,
// because they already count both axes.
int DeepeningSearch::Estimate(const Codes& codes, SlideAxis last) const {
    int horizontal = walking_.Horizontal(codes);
    for (const auto& database : horizontal_) horizontal = std::max(horizontal, database->Distance(codes));
    int vertical = walking_.Vertical(codes);
    for (const auto& database : vertical_) vertical = std::max(vertical, database->Distance(codes));
    int estimate = Combine(horizontal, vertical, last);
    for (const auto& database : databases_) estimate = std::max(estimate, database->Distance(codes));
    return estimate;
}

// Exact inside the ball, a lower bound outside it. A state missing from a ball of radius 10 is at
// least 11 moves from solved, even when the other bounds say less.
int DeepeningSearch::Bound(const Codes& codes, std::uint32_t& ballIndex) const {
    ballIndex = ball_.Find(model_.Pack(codes));
    if (ballIndex != StateTable::kNone) return ball_.Depth(ballIndex);
    return std::max(ballRadius_ + 1, Estimate(codes, SlideAxis::None));
}

// Returns -1 with ballIndex set when the child lies in the ball and its exact distance fits the
// bound, which completes a solution. Otherwise it returns a lower bound and leaves ballIndex at
// kNone. The value may come from the first test that prunes rather than the strongest one; it is
// still valid for choosing the next bound, since it does not exceed the true distance.
int DeepeningSearch::ChildEstimate(const Codes& child, const PackedState& key, std::uint64_t hash,
                                   SlideAxis axis, int depth, int bound, std::uint32_t& ballIndex) const {
    ballIndex = StateTable::kNone;
    // Cheapest and strongest bounds first; a bound that already prunes settles it, since the exact
    // distance is at least as large. Far from the ball's reach its distances cannot prune at all.
    auto exceeds = [&](int estimate) { return depth + 1 + estimate > bound; };
    // Within the ball's reach a state may be closer than its radius: only the ball can tell.
    const bool ballMatters = depth + 1 + ballRadius_ + 1 > bound;
    // With bound 30 and radius 10, a child of depth 19 could total 19 + 1 + 11 = 31, so the ball
    // must be asked. At depth 15 the total is 27, so starting from 11 prunes nothing by itself. A
    // ball state met there would mean a solution shorter than the bound, which earlier bounds have
    // ruled out.
    int estimate = ballMatters ? 0 : ballRadius_ + 1;
    for (const auto& database : databases_) {
        if (exceeds(estimate)) return estimate;
        estimate = std::max(estimate, database->Distance(child));
    }
    if (exceeds(estimate)) return estimate;
    if (ballMatters) {
        // Most states lie outside the ball: the filter says so from one cache line.
        ballIndex = ballFilter_.MayHold(hash) ? ball_.Find(key) : StateTable::kNone;
        if (ballIndex != StateTable::kNone) {
            const int distance = ball_.Depth(ballIndex);
            // An exact distance that overshoots is handed back like any other estimate, so it
            // still feeds the next bound. The index is cleared because the caller must not take
            // this state for a meeting point.
            if (exceeds(distance)) {
                ballIndex = StateTable::kNone;
                return distance;
            }
            return -1;
        }
        // The ball has just been ruled out, so the child is at least one move beyond the radius.
        estimate = std::max(estimate, ballRadius_ + 1);
        if (exceeds(estimate)) return estimate;
    }
    int horizontal = walking_.Horizontal(child);
    for (const auto& database : horizontal_) horizontal = std::max(horizontal, database->Distance(child));
    int vertical = walking_.Vertical(child);
    for (const auto& database : vertical_) {
        // Further vertical tables are read only while the joined bound does not prune yet; the
        // return below then joins the values found so far.
        if (exceeds(Combine(horizontal, vertical, axis))) break;
        vertical = std::max(vertical, database->Distance(child));
    }
    return std::max(estimate, Combine(horizontal, vertical, axis));
}

// Reads the clock and the node count once in 65536 nodes, because a clock call per node would be
// costly. A worker with a share of 100000 nodes therefore notices at 131072. The flag is shared,
// so one worker over its share stops the others too.
bool DeepeningSearch::OutOfTime(Worker& worker) {
    if ((worker.nodes & 0xFFFF) == 0 &&
        (std::chrono::steady_clock::now() > deadline_ || worker.nodes > nodesPerWorker_)) {
        timedOut_ = true;
    }
    return timedOut_.load(std::memory_order_relaxed);
}

// Depth-first search below `codes`, which is the last entry of worker.path and lies `depth` moves
// from the start. On true, the path is left ending at a ball state and worker.meeting holds its
// index. On false, the path is as it was on entry, and the reason may be an exhausted subtree, a
// timeout or another worker's success.
bool DeepeningSearch::Descend(Worker& worker, const Codes& codes, SlideAxis axis, int depth, int bound) {
    ++worker.nodes;
    if (OutOfTime(worker) || found_.load(std::memory_order_relaxed)) return false;
    struct Candidate {
        Codes codes;
        int estimate;
        PackedState key;
        std::uint64_t hash;
        SlideAxis axis;
    };
    // The children first, with the table slots they need asked for at once, so that the memory reads
    // overlap; then their estimates; then the ones within the bound, the most promising first, so that
    // the last round ends early.
    std::array<Candidate, 24> near; // left uninitialised: only the first `count` are used
    std::vector<Candidate> more;    // only where exchanges give a state many children
    std::size_t count = 0;
    const std::size_t pathSize = worker.path.size();
    // A child equal to the state before `codes` would spend two moves on nothing. Both this
    // pointer and `codes` may refer into worker.path, whose storage can move when it grows, so
    // neither may be read once a child has been pushed.
    const Codes* grandparent = pathSize >= 2 ? &worker.path[pathSize - 2] : nullptr;
    const bool ballMatters = depth + 1 + ballRadius_ + 1 > bound;
    model_.ForEachMove(
        codes,
        [&](const Move& move, const Codes& child) {
            if (grandparent != nullptr && child == *grandparent) return;
            const PackedState key = model_.Pack(child);
            const std::uint64_t hash = HashState(key);
            if (ballMatters) ballFilter_.Prefetch(hash);
            // The mask works as a remainder because kVisitedSlots is a power of two, and it must
            // match the index used when the slot is read below.
            __builtin_prefetch(&worker.visited[hash & (kVisitedSlots - 1)]);
            if (count < near.size()) {
                near[count++] = {child, 0, key, hash, move.axis};
            } else {
                more.push_back({child, 0, key, hash, move.axis});
            }
        },
        axis);
    std::size_t kept = 0;
    bool reached = false;
    for (std::size_t i = 0; i < count + more.size() && !reached; ++i) {
        Candidate& candidate = i < count ? near[i] : more[i - count];
        std::uint32_t ballIndex = StateTable::kNone;
        const int estimate = ChildEstimate(candidate.codes, candidate.key, candidate.hash, candidate.axis,
                                           depth, bound, ballIndex);
        if (estimate < 0) {
            worker.path.push_back(candidate.codes);
            worker.meeting = ballIndex;
            reached = true;
            break;
        }
        const int total = depth + 1 + estimate;
        if (total > bound) {
            // Keeping the smallest pruned total means the next round skips no possible length:
            // with bound 20 and totals 22 and 25 pruned, the next bound is 22.
            worker.nextBound = std::min(worker.nextBound, total);
            candidate.estimate = INT_MAX; // pruned
            continue;
        }
        candidate.estimate = estimate;
        // kept never runs ahead of i, so this overwrites only entries that have already been
        // examined.
        if (i < count) near[kept++] = candidate; // the ones within the bound at the front, in order
    }
    // The overflow list is filtered by its mark instead of being compacted in place; its survivors
    // stay unsorted and are searched after those in `near`.
    std::erase_if(more, [](const Candidate& c) { return c.estimate == INT_MAX; });
    count = kept;
    if (reached) {
        // Tells the other workers to stop. Lengths below the bound are already excluded and this
        // path fits the bound, so nothing they could still find would be shorter.
        found_ = true;
        return true;
    }
    // An insertion sort suffices for at most 24 entries, and it leaves equal estimates in move
    // order.
    for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t j = i; j > 0 && near[j].estimate < near[j - 1].estimate; --j)
            std::swap(near[j], near[j - 1]);
    }
    for (std::size_t i = 0; i < count + more.size(); ++i) {
        const Candidate& candidate = i < count ? near[i] : more[i - count];
        const Codes& child = candidate.codes;
        const PackedState& key = candidate.key;
        // Skip states already searched this round from no deeper a point.
        // A state reached after a slide along an axis may go on along the other only; one reached
        // otherwise (the start, an exchange) may go on along both, so its subtree covers either.
        Visited& slot = worker.visited[candidate.hash & (kVisitedSlots - 1)];
        // Entries from earlier rounds do not match the iteration, so the table needs no clearing
        // between rounds. A state seen at depth 7 and met again at depth 9 is skipped; seen at 9
        // and met at 7 it is searched again, since two more moves remain for it.
        if (slot.iteration == worker.iteration && slot.key == key && slot.depth <= depth + 1 &&
            (slot.axis == candidate.axis || slot.axis == SlideAxis::None)) {
            continue;
        }
        // The newcomer replaces whatever shared the slot. Losing an older entry costs repeated
        // work but no solutions, because the full key is compared before a skip.
        slot = {key, static_cast<std::uint8_t>(depth + 1), candidate.axis, worker.iteration};
        worker.path.push_back(child);
        if (Descend(worker, child, candidate.axis, depth + 1, bound)) return true;
        worker.path.pop_back();
        if (found_.load(std::memory_order_relaxed) || timedOut_.load(std::memory_order_relaxed)) return false;
    }
    return false;
}

// Goes forward layer by layer, keeping about the `width` most promising states, and returns a
// solution with fewer than `shorterThan` moves or nothing. Dropped states may have led to shorter
// ones, so the result is no proof of optimality.
std::optional<std::vector<Move>> DeepeningSearch::Beam(std::size_t width, std::size_t shorterThan,
                                                       double seconds) const {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(seconds));
    struct Entry {
        Codes codes;
        std::uint32_t parent;
        int estimate;
        SlideAxis axis;
    };
    std::vector<std::vector<Entry>> layers{{{model_.Start(), StateTable::kNone, 0, SlideAxis::None}}};
    std::unordered_set<PackedState, PackedStateHash> previous, current{model_.Pack(model_.Start())};
    std::size_t best = shorterThan;
    std::uint32_t bestParent = StateTable::kNone;
    std::size_t bestLayer = 0;
    std::uint32_t bestMeeting = StateTable::kNone;
    // A child of this layer already costs depth + 1 moves, so the loop ends once even a solved
    // child could not beat the best length.
    for (std::size_t depth = 0; depth + 1 < best && std::chrono::steady_clock::now() < until; ++depth) {
        std::vector<Entry> next;
        std::unordered_set<PackedState, PackedStateHash> reached;
        const std::vector<Entry>& layer = layers.back();
        for (std::uint32_t index = 0; index < layer.size(); ++index) {
            model_.ForEachMove(
                layer[index].codes,
                [&](const Move& move, const Codes& child) {
                    const PackedState key = model_.Pack(child);
                    // Drops states kept in the last two layers or already reached from this one.
                    // States cut by the width are not remembered, so a later layer may take them
                    // up again.
                    if (previous.count(key) || current.count(key) || !reached.insert(key).second) return;
                    const std::uint32_t meeting = ball_.Find(key);
                    if (meeting != StateTable::kNone) {
                        // A child made from layer 12 is 13 moves from the start, and a ball depth
                        // of 9 completes a solution of 22. Ball states are not expanded further,
                        // as their remaining distance is exact.
                        const std::size_t length = depth + 1 + ball_.Depth(meeting);
                        if (length < best) {
                            best = length;
                            bestParent = index;
                            bestLayer = depth;
                            bestMeeting = meeting;
                        }
                        return;
                    }
                    next.push_back({child, index, Estimate(child, move.axis), move.axis});
                },
                layer[index].axis);
        }
        if (next.size() > width) {
            // A partial selection is enough, since order within a layer does not matter. It has to
            // happen before the layer is stored, because the next layer's entries name their
            // parents by position in it.
            std::nth_element(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(width), next.end(),
                             [](const Entry& a, const Entry& b) { return a.estimate < b.estimate; });
            next.resize(width);
        }
        previous = std::move(current);
        current.clear();
        for (const Entry& entry : next) current.insert(model_.Pack(entry.codes));
        layers.push_back(std::move(next));
    }
    if (bestMeeting == StateTable::kNone) return std::nullopt;
    // Back along the beam's parents, then on through the ball to the solved grid.
    std::vector<Codes> states;
    // The condition tests depth and then lowers it, so with bestLayer 2 the body visits layers 2,
    // 1 and 0. The states come out last first and are reversed before the ball's part is added.
    for (std::uint32_t index = bestParent, depth = static_cast<std::uint32_t>(bestLayer) + 1; depth-- > 0;) {
        states.push_back(layers[depth][index].codes);
        index = layers[depth][index].parent;
    }
    std::reverse(states.begin(), states.end());
    for (std::uint32_t i = bestMeeting; i != StateTable::kNone; i = ball_.Parent(i))
        states.push_back(model_.Unpack(ball_.Key(i)));
    return model_.MovesAlong(states);
}

// Radius and filter have to change together when the ball does. A state in the ball that the
// filter denies would be rated radius + 1, more than its true distance, and could be pruned
// wrongly.
void DeepeningSearch::UseBall(int ballRadius) {
    ballRadius_ = ballRadius;
    ballFilter_.Build(ball_);
}

// result.lowerBound is an input as well as an output: the deepening starts from it, so it must
// already be proven. Node counts and seconds are added to the result, so repeated runs accumulate.
void DeepeningSearch::Run(SearchResult& result, std::uint64_t nodeLimit) {
    result.method = "bibfs+ida*";
    if (walking_.Ready()) result.method += "(wd)";
    if (!databases_.empty()) result.method += "(pdb" + std::to_string(databases_.size()) + ")";
    if (!horizontal_.empty() || !vertical_.empty()) {
        result.method += "(axis" + std::to_string(horizontal_.size() + vertical_.size()) + ")";
    }
    const auto began = std::chrono::steady_clock::now();
    const unsigned threads = std::max(1u, limits_.searchThreads);
    // The limit is split evenly, so 10 million nodes over 4 threads allow about 2.5 million each,
    // counted over all rounds of this run.
    nodesPerWorker_ = nodeLimit / threads;
    timedOut_ = false;
    found_ = false;
    frontierNodes_ = 0;
    workers_.assign(threads, Worker{});
    for (Worker& worker : workers_) worker.visited.assign(kVisitedSlots, Visited{});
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
        // A search stops early for one of two reasons, so if the deadline has not passed, it was
        // the node limit.
        result.nodeLimitReached = std::chrono::steady_clock::now() < deadline_;
        break;
    }
    std::uint64_t nodes = frontierNodes_;
    for (const Worker& worker : workers_) nodes += worker.nodes;
    result.states += nodes;
    result.deepeningNodes += nodes;
    result.deepeningSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Releases the large visited tables, which must wait until the node counts have been summed.
    workers_.clear();
}

// Repeats rounds with a growing bound until a solution is found, nothing is left or time runs out.
// The first solution is a shortest one, because completed rounds have excluded the smaller
// lengths.
DeepeningSearch::Outcome DeepeningSearch::Search(std::vector<Move>& moves, int& lowerBound) {
    std::uint32_t ballIndex = StateTable::kNone;
    int bound = std::max(lowerBound, Bound(model_.Start(), ballIndex));
    const unsigned threads = static_cast<unsigned>(workers_.size());
    while (true) {
        if (limits_.progress) {
            std::uint64_t nodes = frontierNodes_;
            for (const Worker& worker : workers_) nodes += worker.nodes;
            limits_.progress("deepening to " + std::to_string(bound) + ", " + std::to_string(nodes) +
                             " nodes");
        }
        int nextBound = INT_MAX;
        // The frontier: every path within the bound down to a depth with enough subtrees for the threads.
        std::vector<FrontierNode> frontier{{{model_.Start()}, SlideAxis::None}};
        int frontierDepth = 0;
        bool reached = false;
        // Widens one move at a time until there is enough work to share: 4 threads want 256 nodes.
        // It also stops at the bound, or when pruning has emptied the layer.
        while (!reached && frontierDepth < kMaxFrontierDepth && frontierDepth < bound &&
               frontier.size() < kFrontierPerThread * threads && !frontier.empty()) {
            std::vector<FrontierNode> next;
            // States seen in this layer, told apart by the axis of the slide that reached them.
            std::unordered_set<PackedState, PackedStateHash> seen[3];
            for (const FrontierNode& node : frontier) {
                ++frontierNodes_;
                const Codes& codes = node.path.back();
                const Codes* grandparent = node.path.size() >= 2 ? &node.path[node.path.size() - 2] : nullptr;
                model_.ForEachMove(
                    codes,
                    [&](const Move& move, const Codes& child) {
                        if (reached || (grandparent != nullptr && child == *grandparent)) return;
                        std::uint32_t childBall = StateTable::kNone;
                        const PackedState key = model_.Pack(child);
                        const int estimate = ChildEstimate(child, key, HashState(key), move.axis,
                                                           frontierDepth, bound, childBall);
                        if (estimate < 0) {
                            solution_ = node.path;
                            solution_.push_back(child);
                            meeting_ = childBall;
                            reached = true;
                            return;
                        }
                        if (frontierDepth + 1 + estimate > bound) {
                            nextBound = std::min(nextBound, frontierDepth + 1 + estimate);
                            return;
                        }
                        // Nodes of one layer have the same depth, so a second path to the same
                        // state by the same axis adds nothing.
                        if (!seen[static_cast<int>(move.axis)].insert(key).second) return;
                        FrontierNode grown{node.path, move.axis};
                        grown.path.push_back(child);
                        next.push_back(std::move(grown));
                    },
                    node.axis);
                if (reached) break;
            }
            frontier = std::move(next);
            ++frontierDepth;
        }
        if (!reached && !frontier.empty()) {
            found_ = false;
            std::atomic<std::size_t> nextNode{0};
            auto work = [&](Worker& worker) {
                ++worker.iteration;
                worker.nextBound = INT_MAX;
                // The shared counter hands out subtrees on demand, so a thread that drew small
                // ones simply takes more.
                for (std::size_t k = nextNode++; k < frontier.size(); k = nextNode++) {
                    worker.path = frontier[k].path;
                    if (Descend(worker, worker.path.back(), frontier[k].axis, frontierDepth, bound)) return;
                    if (found_ || timedOut_) return;
                }
            };
            if (threads == 1) {
                work(workers_.front());
            } else {
                std::vector<std::thread> pool;
                for (Worker& worker : workers_) pool.emplace_back(work, std::ref(worker));
                // The joins must come before the loop below, which reads paths, meetings and
                // bounds that the workers write without locks.
                for (auto& thread : pool) thread.join();
            }
            for (Worker& worker : workers_) {
                nextBound = std::min(nextBound, worker.nextBound);
                // Several workers may meet the ball in the same round. Their solutions are equally
                // long, so the first in worker order is taken.
                if (!reached && found_ && worker.meeting != StateTable::kNone) {
                    solution_ = worker.path;
                    meeting_ = worker.meeting;
                    reached = true;
                }
                // Cleared so that a later round cannot mistake an old meeting for its own.
                worker.meeting = StateTable::kNone;
            }
        }
        if (reached) {
            std::vector<Codes> states = solution_;
            // The stored path already ends with the meeting state, so the walk to the solved grid
            // begins at its parent.
            for (std::uint32_t i = ball_.Parent(meeting_); i != StateTable::kNone; i = ball_.Parent(i)) {
                states.push_back(model_.Unpack(ball_.Key(i)));
            }
            moves = model_.MovesAlong(states);
            return Outcome::Found;
        }
        // Tested after a success, so a solution found just as time ran out still counts. An
        // interrupted round proves nothing, so lowerBound stays as it was.
        if (timedOut_) return Outcome::TimedOut;
        // No path was cut by the bound, so a larger bound would reach nothing new.
        if (nextBound == INT_MAX) return Outcome::Exhausted;
        // A completed round without success excludes lengths up to the bound: after bound 20 the
        // proven minimum is 21, even if the next round starts at 22.
        lowerBound = std::max(lowerBound, bound + 1);
        bound = nextBound;
    }
}

} // namespace game::solver
