/*
 * Plays a game with random input that follows from one seed and folds the run into a digest. Step
 * draws a roll, queues the chosen input, runs frames so that it takes effect, then mixes in the
 * scene reached. RunMonkey keeps one Monkey across restarts, so generator, event count and digest
 * carry on from game to game. The draws must keep their number and order, or a known seed plays a
 * different run.
 */
#include "platform/engine/Monkey.h"

#include "platform/device/Log.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <unistd.h>
#include <vector>

// In a sanitizer build a report ends the process without a signal; the note is printed from its callback.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define GRIDSLIDE_HAS_SANITIZER_CALLBACK 1
#endif

namespace platform {

namespace {

// What a failed check (abort) or a sanitizer report prints before the process dies.
char gDeathNote[160] = "";

void WriteDeathNote() {
    if (gDeathNote[0]) {
        ssize_t written = write(STDERR_FILENO, gDeathNote, std::strlen(gDeathNote));
        (void)written;
    }
}

// Runs inside a signal handler, so it only writes text that SetDeathNote formatted beforehand. The
// default action is put back before the signal is raised again, so the process still dies of the
// abort instead of coming back here.
extern "C" void OnAbort(int signal) {
    WriteDeathNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void SetDeathNote(std::uint64_t seed, long long event) {
    std::snprintf(gDeathNote, sizeof gDeathNote, "gridslide: monkey seed %llu stopped at event %lld\n",
                  static_cast<unsigned long long>(seed), event);
}

struct Target {
    Rect px;
};

// An inactive object hides its whole subtree, while a button that is not interactable still has
// its children searched. Nothing is hit tested here, so a covered button is listed too and the tap
// goes to whatever lies on top.
void CollectButtons(SceneObject& o, const Engine& engine, std::vector<Target>& out) {
    if (!o.ActiveSelf()) return;
    if (const auto* b = o.Get<Button>(); b && b->interactable) {
        const Rect px = engine.CanvasToScreen(o.CanvasRect());
        if (px.w >= 1 && px.h >= 1) out.push_back({px});
    }
    for (auto& c : o.Children()) CollectButtons(*c, engine, out);
}

} // namespace

// No number is drawn when n is 1 or less, which also keeps the modulo from dividing by zero.
int Monkey::Below(int n) {
    if (n <= 1) return 0;
    return static_cast<int>(random_() % static_cast<std::uint64_t>(n));
}

// FNV-1a over the eight bytes, lowest first, taken by shifting so that the machine's byte order
// has no influence: 0x0102 feeds 02, 01 and then six zeros.
void Monkey::Mix(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        digest_ ^= (value >> (8 * i)) & 0xff;
        digest_ *= 1099511628211ull;
    }
}

void Monkey::Frames(Engine& engine, int n) {
    for (int i = 0; i < n && !engine.QuitRequested(); ++i) engine.RunFrame();
}

void Monkey::Step(Engine& engine) {
    // Counted and noted before anything runs, so a crash or exception inside this event reports
    // its own number, starting at 1.
    ++events_;
    SetDeathNote(seed_, events_);
    const int w = std::max(1, engine.ScreenWidth());
    const int h = std::max(1, engine.ScreenHeight());
    // Braces fix the evaluation order, so x is drawn before y with every compiler.
    auto randomPoint = [&] { return Vec2{static_cast<float>(Below(w)), static_cast<float>(Below(h))}; };
    Input& input = engine.GetInput();
    const int roll = Below(100);
    Mix(static_cast<std::uint64_t>(roll));
    // The bands of the roll are shares in percent: 45 button taps, 20 taps anywhere, 12 drags, 5
    // wheel turns, 4 back keys, 6 other keys and 8 waits.
    if (roll < 45) {
        // A tap on a button that is there to be pressed (the likeliest way forward).
        std::vector<Target> targets;
        CollectButtons(engine.SceneRoot(), engine, targets);
        CollectButtons(engine.PersistentRoot(), engine, targets);
        Vec2 p = randomPoint();
        if (!targets.empty()) {
            const Rect& r = targets[static_cast<size_t>(Below(static_cast<int>(targets.size())))].px;
            // Stays within about 10 to 90 percent of each side: a button 100 wide at x 200 is
            // tapped from 210 up to just under 290.
            p = {r.x + r.w * (0.1f + 0.8f * static_cast<float>(Below(1000)) / 1000.0f),
                 r.y + r.h * (0.1f + 0.8f * static_cast<float>(Below(1000)) / 1000.0f)};
        }
        Mix(static_cast<std::uint64_t>(p.x) << 32 | static_cast<std::uint64_t>(p.y));
        last_ = "tap on a button at " + std::to_string(static_cast<int>(p.x)) + "," +
                std::to_string(static_cast<int>(p.y));
        input.QueuePointer(PointerKind::Down, p);
        const int hold = Below(4); // some taps are held for a few frames
        if (hold > 0) Frames(engine, hold);
        input.QueuePointer(PointerKind::Up, p);
        Frames(engine, 1);
    } else if (roll < 65) {
        const Vec2 p = randomPoint();
        Mix(static_cast<std::uint64_t>(p.x) << 32 | static_cast<std::uint64_t>(p.y));
        last_ =
            "tap at " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        input.QueuePointer(PointerKind::Down, p);
        input.QueuePointer(PointerKind::Up, p);
        Frames(engine, 1);
    } else if (roll < 77) {
        const Vec2 from = randomPoint(), to = randomPoint();
        const int steps = 2 + Below(8);
        Mix(static_cast<std::uint64_t>(from.x) << 48 | static_cast<std::uint64_t>(from.y) << 32 |
            static_cast<std::uint64_t>(to.x) << 16 | static_cast<std::uint64_t>(to.y));
        last_ = "drag";
        input.QueuePointer(PointerKind::Down, from);
        Frames(engine, 1);
        for (int i = 1; i <= steps; ++i) {
            input.QueuePointer(PointerKind::Move,
                               Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Frames(engine, 1);
        }
        input.QueuePointer(PointerKind::Up, to);
        Frames(engine, 1);
    } else if (roll < 82) {
        const Vec2 p = randomPoint();
        const float notches = static_cast<float>(Below(7) - 3);
        Mix(static_cast<std::uint64_t>(p.x) << 32 | static_cast<std::uint64_t>(p.y));
        last_ = "wheel";
        input.QueueWheel(p, {0, notches});
        Frames(engine, 1);
    } else if (roll < 86) {
        last_ = "back key";
        input.QueueBack();
        Frames(engine, 1);
    } else if (roll < 92) {
        static constexpr Key kKeys[] = {Key::Left,  Key::Right, Key::Up,  Key::Down,
                                        Key::Enter, Key::Space, Key::Tab, Key::BackTab};
        const int key = Below(static_cast<int>(std::size(kKeys)));
        Mix(static_cast<std::uint64_t>(key));
        last_ = "key " + std::to_string(key);
        input.QueueKey(kKeys[key]);
        Frames(engine, 1);
    } else {
        const int frames = 1 + Below(120); // up to two seconds of game time
        Mix(static_cast<std::uint64_t>(frames));
        last_ = "wait " + std::to_string(frames) + " frames";
        Frames(engine, frames);
    }
    // Mixed in after the frames, so the same events leading to another scene change the digest.
    // The unsigned cast keeps bytes above 127 the same whether char is signed or not.
    for (char c : engine.ActiveSceneName()) Mix(static_cast<unsigned char>(c));
}

MonkeyReport RunMonkey(std::uint64_t seed, long long events,
                       const std::function<std::unique_ptr<Engine>(int run)>& startGame,
                       std::ostream& errors) {
    MonkeyReport report;
    Monkey monkey(seed);
    // Puts the former handler back and empties the note on each way out, exceptions included. The
    // sanitizer callback stays set, but then finds nothing to print.
    struct AbortNote {
        AbortNote() : previous(std::signal(SIGABRT, OnAbort)) {}
        ~AbortNote() {
            gDeathNote[0] = 0;
            std::signal(SIGABRT, previous);
        }
        void (*previous)(int);
    } abortNote;
#ifdef GRIDSLIDE_HAS_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(WriteDeathNote);
#endif
    const auto began = std::chrono::steady_clock::now();
    try {
        while (monkey.EventsSent() < events) {
            std::unique_ptr<Engine> engine = startGame(report.starts++);
            report.scenes.insert(engine->ActiveSceneName());
            while (monkey.EventsSent() < events && !engine->QuitRequested()) {
                monkey.Step(*engine);
                report.scenes.insert(engine->ActiveSceneName());
            }
        }
    } catch (const std::exception& error) {
        // If startGame threw, the number is that of the last event sent before it.
        errors << "gridslide: monkey seed " << seed << " failed at event " << monkey.EventsSent() << " ("
               << monkey.LastEvent() << "): " << DescribeException(error) << "\n";
        throw;
    }
    report.events = monkey.EventsSent();
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    report.digest = monkey.Digest();
    return report;
}

} // namespace platform
