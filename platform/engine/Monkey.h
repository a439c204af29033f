#pragma once
// The monkey: a seeded stream of player input sent through the engine's real input path (pointer
// down/move/up on random places and on random active buttons, drags, the wheel, the back key, the
// focus keys, waits),
// for finding crashes and failed checks in every scene the game reaches. Same seed, same run.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace platform {

class Engine;

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : seed_(seed), random_(seed) {}

    // Sends one event and runs the frames it takes.
    void Step(Engine& engine);

    std::uint64_t Seed() const { return seed_; }
    long long EventsSent() const { return events_; }
    // A fingerprint of every event sent and every scene it led to: equal for runs that went alike.
    std::uint64_t Digest() const { return digest_; }
    // What the last event was, for a report.
    const std::string& LastEvent() const { return last_; }

private:
    int Below(int n); // uniform in [0, n)
    void Mix(std::uint64_t value);
    void Frames(Engine& engine, int n);

    std::uint64_t seed_;
    std::mt19937_64 random_;
    long long events_ = 0;
    std::uint64_t digest_ = 14695981039346656037ull;
    std::string last_;
};

struct MonkeyReport {
    long long events = 0;
    std::set<std::string> scenes;
    int starts = 0;
    double seconds = 0;
    std::uint64_t digest = 0;
};

// Runs `events` events. `startGame(run)` builds a fresh game (run 0, 1, ... for every start): when the
// player quits, the game is started again, as the player would. An exception ends the run; it is
// reported on `errors` with the seed and the event number, and rethrown.
MonkeyReport RunMonkey(std::uint64_t seed, long long events,
                       const std::function<std::unique_ptr<Engine>(int run)>& startGame,
                       std::ostream& errors);

} // namespace platform
