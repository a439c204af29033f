// The monkey over a small scene of its own: repeatable runs, a fresh start after the player quits, and
// a failure reported with the seed and the event number.
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Monkey.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

using platform::Engine;
using platform::SceneObject;

// Two big buttons: "Quit" ends the game, "Count" counts presses (and throws on press `throwAt`).
struct Toy {
    // The count lives here, not in the engine, so it carries on across every engine that Start
    // builds for the same Toy.
    int presses = 0;
    int throwAt = -1;

    // The scene and its click handler keep a pointer to this Toy, so the Toy must outlive the
    // engine returned.
    std::unique_ptr<Engine> Start() {
        auto engine =
            std::make_unique<Engine>(std::make_unique<platform::NullRenderer>(540, 960),
                                     std::make_unique<platform::SilentAudio>(), platform::AssetStore{});
        engine->RegisterScene("Toy", [this](Engine& e, SceneObject& root) {
            auto button = [&](const char* name, float y, std::function<void()> click) {
                SceneObject& b = root.AddChild(name);
                b.SetAnchoredPosition({540, y});
                // Centres 1050 apart and heights of 800 leave a gap of 250, so one point can't
                // press both buttons.
                b.SetSize({1000, 800});
                b.Add<platform::Image>();
                b.Add<platform::Button>().AddClick(std::move(click));
            };
            button("Quit", 1500, [&e] { e.Quit(); });
            button("Count", 450, [this] {
                // Counted before it is compared: throwAt = 3 throws on the third press with "press
                // 3", and -1 never matches.
                if (++presses == throwAt) throw std::logic_error("press " + std::to_string(presses));
            });
        });
        engine->LoadSceneNow("Toy");
        return engine;
    }
};

TEST(Monkey, SameSeedSameRunAndAQuitStartsTheGameAgain) {
    // One Toy per run, since a shared one would add up the presses of all three.
    Toy first, second, other;
    std::ostringstream errors;
    const auto a = platform::RunMonkey(
        7, 400, [&](int) { return first.Start(); }, errors);
    const auto b = platform::RunMonkey(
        7, 400, [&](int) { return second.Start(); }, errors);
    const auto c = platform::RunMonkey(
        8, 400, [&](int) { return other.Start(); }, errors);
    EXPECT_EQ(a.events, 400);
    EXPECT_EQ(a.digest, b.digest);
    EXPECT_EQ(first.presses, second.presses);
    EXPECT_GT(first.presses, 0);
    EXPECT_NE(a.digest, c.digest);
    EXPECT_GT(a.starts, 1) << "the quit button was pressed and the game started again";
    EXPECT_EQ(a.starts, b.starts);
    EXPECT_EQ(a.scenes, (std::set<std::string>{"Toy"}));
    // All three runs write to this stream, so empty means that none of them reported a failure.
    EXPECT_TRUE(errors.str().empty());
}

TEST(Monkey, FirstExceptionStopsTheRunWithSeedAndEvent) {
    Toy toy;
    toy.throwAt = 3;
    std::ostringstream errors;
    // 100000 is only a ceiling; the third press ends the run. Presses survive a quit, so the three
    // may fall in different games. The exception must still reach the caller after the report is
    // written.
    EXPECT_THROW(platform::RunMonkey(
                     11, 100000, [&](int) { return toy.Start(); }, errors),
                 std::logic_error);
    EXPECT_NE(errors.str().find("monkey seed 11 failed at event "), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("std::logic_error: press 3"), std::string::npos) << errors.str();
}

} // namespace

namespace {

TEST(Monkey, LongRunsStartTheGameAgainNowAndThen) {
    Toy toy;
    std::ostringstream errors;
    // Goes up once per call of the factory, to be compared with the starts that the run itself
    // reports.
    int quits = 0;
    const auto r = platform::RunMonkey(
        5, 1000,
        [&](int) {
            auto engine = toy.Start();
            // With Quit out of play, only the limit of 300 events per game can cause a new start.
            engine->Require("Quit").SetActive(false); // this player never quits
            ++quits;
            return engine;
        },
        errors, 300);
    EXPECT_EQ(r.events, 1000);
    // Games begin at events 0, 300, 600 and 900; the last one gets the remaining 100.
    EXPECT_EQ(r.starts, 4);
    EXPECT_EQ(quits, 4);
}

} // namespace
