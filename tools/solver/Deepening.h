#pragma once
// Iterative deepening from the start. The bound of a state is its exact distance when it lies in the
// breadth-first ball around the solved grids, else the largest of the ball's radius + 1, the class tables
// and the sum of a horizontal and a vertical bound (line bounds and one-axis class tables: every slide
// is either horizontal or vertical, so the two add up). The search stops as soon as it reaches the ball
// within the current depth. Each round is split over threads below a shallow frontier.

#include "tools/solver/ClassDatabase.h"
#include "tools/solver/Heuristic.h"
#include "tools/solver/Search.h"
#include "tools/solver/StateTable.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>

namespace game::solver {

// Whether a state may be in a table, from one bit pair in one word per state (a blocked Bloom filter at
// about 16 bits per state, so it stays near the cache where the table itself does not): false means not
// in the table, true means look it up.
class StateFilter {
public:
    void Build(const StateTable& table) {
        std::size_t words = 64;
        while (words * 4 < table.Size()) words <<= 1;
        words_.assign(words, 0);
        shift_ = 64 - std::countr_zero(words);
        for (std::uint32_t index = 0; index < table.Size(); ++index) {
            const std::uint64_t hash = HashState(table.Key(index));
            words_[Word(hash)] |= Bits(hash);
        }
    }
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&words_[Word(hash)]); }
    bool MayHold(std::uint64_t hash) const {
        const std::uint64_t bits = Bits(hash);
        return (words_[Word(hash)] & bits) == bits;
    }

private:
    // The word from the hash's top bits, the two bits from its lowest twelve (the table uses the low bits
    // for its slots, the word index the high ones, so the three are nearly independent).
    std::size_t Word(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> shift_); }
    static std::uint64_t Bits(std::uint64_t hash) {
        return (1ull << (hash & 63)) | (1ull << ((hash >> 6) & 63));
    }
    std::vector<std::uint64_t> words_;
    int shift_ = 58;
};

class DeepeningSearch {
public:
    DeepeningSearch(const PuzzleModel& model, const StateTable& ball, int ballRadius,
                    std::chrono::steady_clock::time_point start, const SearchLimits& limits,
                    bool withTables = true);
    // Builds class tables until there are `most` (at most three) or the candidates or the budget's share
    // for tables run out; true when it added one.
    bool BuildTables(std::size_t most = 3);
    // Fills moves, found, optimal, lowerBound and adds the states searched; stops (nodeLimitReached) after
    // about `nodeLimit` nodes. Rounds it finishes raise lowerBound, so a later Run goes on from there.
    void Run(SearchResult& result, std::uint64_t nodeLimit = UINT64_MAX);
    // The ball has grown: its new complete radius.
    void UseBall(int ballRadius);

    // The admissible estimate of the fewest steps from `codes` to a solved grid, without the ball, when
    // the slide that reached `codes` ran along `last`.
    int Estimate(const Codes& codes, SlideAxis last) const;

    // An upper bound when the proof did not finish: a beam of the `width` states with the lowest
    // estimates, layer by layer from the start, until it meets the ball; shorter than `moves` or nothing.
    std::optional<std::vector<Move>> Beam(std::size_t width, std::size_t shorterThan, double seconds) const;

private:
    struct Visited {
        PackedState key;
        std::uint8_t depth = 0;
        SlideAxis axis = SlideAxis::None;
        std::uint32_t iteration = 0;
    };
    // One thread's share of a round: its path, its own table of states seen and its findings.
    struct Worker {
        std::vector<Codes> path;
        std::vector<Visited> visited;
        std::uint32_t iteration = 0;
        int nextBound = 0;
        std::uint64_t nodes = 0;
        std::uint32_t meeting = StateTable::kNone;
    };
    // A state below the frontier, with the path that reached it.
    struct FrontierNode {
        std::vector<Codes> path;
        SlideAxis axis = SlideAxis::None; // of the slide that reached its last state
    };
    enum class Outcome { Found, TimedOut, Exhausted };
    // Deepens from `lowerBound` until a solution; raises `lowerBound` as rounds finish.
    Outcome Search(std::vector<Move>& moves, int& lowerBound);
    int Bound(const Codes& codes, std::uint32_t& ballIndex) const;
    // The horizontal and vertical bounds joined, for a state reached by a slide along `last`.
    int Combine(int horizontal, int vertical, SlideAxis last) const;
    // The estimate of a child at `depth` below the start: -1 when it is the ball's state and within the
    // bound (`ballIndex` set), else its estimate (beyond the bound when it prunes).
    int ChildEstimate(const Codes& child, const PackedState& key, std::uint64_t hash, SlideAxis axis,
                      int depth, int bound, std::uint32_t& ballIndex) const;
    bool Descend(Worker& worker, const Codes& codes, SlideAxis axis, int depth, int bound);
    bool OutOfTime(Worker& worker);

    const PuzzleModel& model_;
    const StateTable& ball_;
    StateFilter ballFilter_;
    int ballRadius_;
    std::chrono::steady_clock::time_point start_;
    const SearchLimits& limits_;

    WalkingBound walking_;
    std::vector<std::unique_ptr<ClassDatabase>> databases_; // counting every slide
    std::vector<std::unique_ptr<ClassDatabase>> horizontal_, vertical_;
    std::vector<std::vector<int>> tableOrder_; // class maps in the order they are built
    std::size_t nextTable_ = 0;
    double secondsPerTableState_ = 0; // the pace of the last table build, 0 before the first
    bool tablesPlanned_ = false;
    std::vector<Worker> workers_;
    std::atomic<bool> found_{false};
    std::atomic<bool> timedOut_{false};
    std::vector<Codes> solution_; // the path from the start into the ball
    std::uint32_t meeting_ = StateTable::kNone;
    std::uint64_t frontierNodes_ = 0;
    std::uint64_t nodesPerWorker_ = UINT64_MAX;
    std::chrono::steady_clock::time_point deadline_;
};

} // namespace game::solver
