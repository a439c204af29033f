// Frames of every scene on the offscreen software renderer, at the default window size and at the
// reference canvas size, still and while something moves, next to the floor any full frame pays: one
// alpha blend of the whole canvas, measured once in the run. Each row's x_blend is its frame time over
// that one floor. The scene loads (the scene built and its first frame drawn) follow.

#include "bench/BenchSupport.h"
#include "game/db/DatabaseFile.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/board/GameScriptCommands.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "game/state/SharedState.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ScriptRunner.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Seconds of one unscaled alpha blend of a w x h picture over a w x h canvas: the median of 41 blends
// after a few to warm the caches, taken once per size and run, so every row of the run is divided by
// the same figure (one taken again per row would grow with the load the row runs under).
double BlendFloorSeconds(int w, int h) {
    static std::map<std::pair<int, int>, double> measured;
    if (auto it = measured.find({w, h}); it != measured.end()) return it->second;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 120, 40, 128));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<double> times;
    for (int i = 0; i < 46; ++i) {
        const auto start = Clock::now();
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        if (i >= 5) times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
    std::sort(times.begin(), times.end());
    return measured[{w, h}] = times[times.size() / 2];
}

// The floor itself, as the run divides by it.
void BM_FullCanvasBlend(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const double floor = BlendFloorSeconds(w, h);
    for (auto _ : state) state.SetIterationTime(floor);
}
BENCHMARK(BM_FullCanvasBlend)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Args({2160, 3840})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The game on the software renderer at one size, in a data folder of its own, on a fixed summer day.
class Rig {
public:
    Rig(int w, int h) {
        dir_ = std::make_unique<bench_support::BenchDataDir>();
        engine_ = std::make_unique<platform::Engine>(
            platform::MakeSdlRenderer(nullptr, w, h, assets_, platform::FindDefaultFont()),
            std::make_unique<platform::SilentAudio>(), assets_);
        engine_->LocalClock().StartAt(*platform::ParseLocalDateTime("2025-06-01 10:00:00"));
        game::RegisterSceneLayouts(*engine_);
        auto session = std::make_unique<game::GameSession>();
        session->progress.gGamePlayTimes = 1; // a returning player
        engine_->SetSceneContext(std::move(session));
        runner_ = std::make_unique<platform::ScriptRunner>(*engine_);
        game::RegisterGameScriptCommands(*runner_, *engine_);
    }
    ~Rig() {
        runner_.reset();
        engine_.reset();
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    platform::Engine& Engine() { return *engine_; }
    // Automation commands, one a line; a line that does not hold ends the run.
    void Script(const std::string& text) {
        std::istringstream in(text);
        if (runner_->Run(in, std::cerr) != 0) std::abort();
    }
    void Open(const std::string& scene, int level = 10) {
        game::GameSession& session = game::Session(*engine_);
        session.current.gLevelId = level;
        session.current.gLevelType = session.settings.GetLevelTypeOfLevelId(level);
        session.mainScene.gPlayStatus = 1;
        if (!engine_->LoadSceneNow(scene)) std::abort();
        engine_->RunFrame();
    }

private:
    platform::AssetStore assets_{GRIDSLIDE_ASSETS_DIR};
    std::unique_ptr<bench_support::BenchDataDir> dir_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::ScriptRunner> runner_;
};

// A scene made ready, then frames: `prepare` brings the scene to where the measured frames start
// (untimed), `frame` runs one measured frame and returns false once the moving part is over (the
// next frame starts again from `prepare`).
struct Scenario {
    const char* name;
    std::function<void(Rig&)> prepare;
    std::function<bool(Rig&)> frame;
};

// A still scene is drawn again only when asked (an exposed window): that draw is what is measured.
bool StillFrame(Rig& rig) {
    rig.Engine().RequestRedraw();
    rig.Engine().RunFrame();
    return true;
}

// The level list's scroll view dragged up and down by a held finger, a few pixels a frame.
bool DragFrame(Rig& rig) {
    static int step = 0;
    platform::Engine& e = rig.Engine();
    const platform::Vec2 centre{static_cast<float>(e.ScreenWidth()) / 2,
                                static_cast<float>(e.ScreenHeight()) / 2};
    const float reach = static_cast<float>(e.ScreenHeight()) / 4;
    if (step == 0) e.GetInput().QueuePointer(platform::PointerKind::Down, centre);
    const float y = centre.y - reach * static_cast<float>(step < 30 ? step : 60 - step) / 30;
    e.GetInput().QueuePointer(platform::PointerKind::Move, {centre.x, y});
    if (++step == 60) {
        e.GetInput().QueuePointer(platform::PointerKind::Up, {centre.x, y});
        step = 0;
    }
    e.RunFrame();
    return true;
}

// Opens `scene` and lets its entrance settle for a second.
std::function<void(Rig&)> Settled(const char* scene) {
    return [scene](Rig& r) {
        r.Open(scene);
        r.Script("wait 1");
    };
}

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> all = {
        {"HomeScene/still",
         [](Rig& r) {
             r.Open("HomeScene");
             r.Script("wait 2");
         },
         StillFrame},
        {"HomeScene/moving", [](Rig& r) { r.Open("HomeScene"); }, nullptr}, // the title words drop in
        {"SetupScene/still", Settled("SetupScene"), StillFrame},
        {"LevelTypeScene/still", Settled("LevelTypeScene"), StillFrame},
        {"LevelScene/still", Settled("LevelScene"), StillFrame},
        {"LevelScene/moving", Settled("LevelScene"), DragFrame},
        {"MainScene/still", Settled("MainScene"), StillFrame},
        // The success show of level 1, from the click that solves it until the scoreboard is asked for.
        {"MainScene/moving",
         [](Rig& r) {
             r.Open("MainScene", 0);
             r.Script("click-cell 0 2");
         },
         nullptr},
        {"ScoreboardScene/still",
         [](Rig& r) {
             r.Open("MainScene", 0);
             r.Script("click-cell 0 2\nwait 2.5\nexpect-scene ScoreboardScene\nwait 5");
         },
         StillFrame},
        // The fireworks of a passed level.
        {"ScoreboardScene/moving",
         [](Rig& r) {
             r.Open("MainScene", 0);
             r.Script("click-cell 0 2\nwait 2.5\nexpect-scene ScoreboardScene");
         },
         nullptr},
    };
    return all;
}

// How long the moving part of each moving scenario lasts, in seconds of the scene's clock.
double MovingSeconds(const std::string& name) {
    if (name == "HomeScene/moving") return 1.0;
    if (name == "MainScene/moving") return 1.8;
    if (name == "ScoreboardScene/moving") return 2.5;
    return 0;
}

void BM_Frame(benchmark::State& state, const Scenario* scenario) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const double blend = BlendFloorSeconds(w, h);
    Rig rig(w, h);
    const double moving = MovingSeconds(scenario->name);
    bool ready = false;
    double startedAt = 0, spent = 0, spentDrawing = 0;
    long long drawn = 0;
    std::vector<double> drawnTimes;
    for (auto _ : state) {
        if (!ready) {
            state.PauseTiming();
            scenario->prepare(rig);
            startedAt = rig.Engine().Time();
            state.ResumeTiming();
            ready = true;
        }
        const auto start = Clock::now();
        if (scenario->frame) {
            ready = scenario->frame(rig);
        } else {
            rig.Engine().RunFrame();
            ready = rig.Engine().Time() - startedAt < moving;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        spent += seconds;
        if (rig.Engine().LastFrameDrawn()) {
            ++drawn;
            spentDrawing += seconds;
            drawnTimes.push_back(seconds);
        }
    }
    std::sort(drawnTimes.begin(), drawnTimes.end());
    state.counters["x_blend"] = spent / static_cast<double>(state.iterations()) / blend;
    state.counters["blend_ms"] = blend * 1000;
    // Frames that showed nothing new are not drawn: the share of measured frames that were.
    state.counters["drawn"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
    // ... and a drawn frame's time over the floor.
    state.counters["x_blend_drawn"] = drawn > 0 ? spentDrawing / static_cast<double>(drawn) / blend : 0;
    // The slow end of the drawn frames (a twentieth of them are slower), and the slowest one.
    state.counters["x_blend_p95"] = drawnTimes.empty() ? 0 : drawnTimes[drawnTimes.size() * 95 / 100] / blend;
    state.counters["x_blend_max"] = drawnTimes.empty() ? 0 : drawnTimes.back() / blend;
    // The main thread's share of one core at 60 frames a second (each frame steps the clock a 60th).
    state.counters["core_share"] = spent / static_cast<double>(state.iterations()) * 60;
}

// The scene built and its first frame drawn, coming from the scene the player comes from (untimed):
// the pictures the two share are kept, the others decoded.
void BM_SceneLoad(benchmark::State& state, const char* scene) {
    const std::map<std::string, std::string> from = {{"HomeScene", "SetupScene"},
                                                     {"SetupScene", "HomeScene"},
                                                     {"LevelTypeScene", "HomeScene"},
                                                     {"LevelScene", "LevelTypeScene"},
                                                     {"MainScene", "LevelScene"}};
    Rig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        rig.Open(from.at(scene));
        state.ResumeTiming();
        rig.Open(scene);
    }
}

const bool registered = [] {
    for (const Scenario& s : Scenarios()) {
        auto* bench = benchmark::RegisterBenchmark((std::string("BM_Frame/") + s.name).c_str(), BM_Frame, &s)
                          ->Args({540, 960})
                          ->Args({1080, 1920})
                          ->Unit(benchmark::kMillisecond);
        // The list dragged on a 4K portrait screen: whether it holds 60 frames a second.
        if (std::string(s.name) == "LevelScene/moving") bench->Args({2160, 3840});
    }
    for (const char* scene : {"HomeScene", "SetupScene", "LevelTypeScene", "LevelScene", "MainScene"})
        benchmark::RegisterBenchmark((std::string("BM_SceneLoad/") + scene).c_str(), BM_SceneLoad, scene)
            ->Args({540, 960})
            ->Args({1080, 1920})
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
