// gridslide: the command line, the window and the frame loop.
#include "game/board/MainSceneLib.h"
#include "game/layouts/GameScriptCommands.h"
#include "game/layouts/Layouts.h"
#include "game/state/CommonLib.h"
#include "game/state/StoredPreferences.h"
#include "game/ui/StartupNotice.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ScriptRunner.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

struct Options {
    std::optional<int> level;
    std::optional<int> language;
    std::optional<std::string> dataDir;
    std::optional<std::string> script;
    std::optional<std::string> font;
    std::optional<std::string> assets;
    std::optional<std::tm> clock;
    bool headless = false;
    int width = 540;
    int height = 960;
};

const char* kUsage =
    "usage: gridslide [--level N] [--lang 0|1|2] [--clock \"YYYY-MM-DD HH:MM:SS\"] [--data-dir DIR] [--font FILE]\n"
    "                 [--assets DIR] [--size WxH]\n"
    "       gridslide --headless --script FILE [--level N] [--lang N] [--clock ...] [--data-dir DIR]\n"
    "  --level N   open level N (0 to 79) instead of the home scene\n"
    "  --clock T   the game's local clock starts at T and runs on from there\n"
    "  --lang L    0 English, 1 Simplified Chinese, 2 Traditional Chinese\n";

bool ParseInt(const char* s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!*s || *end) return false;
    out = static_cast<int>(v);
    return true;
}

// Returns an error message, or empty when the options are fine.
std::string Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)what;
            return argv[++i];
        };
        int n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--level") {
            const char* v = value("N");
            if (!v || !ParseInt(v, n)) return "--level needs a number";
            o.level = n;
        } else if (a == "--lang") {
            const char* v = value("L");
            if (!v || !ParseInt(v, n) || n < 0 || n > 2) return "--lang needs 0, 1 or 2";
            o.language = n;
        } else if (a == "--data-dir" || a == "--script" || a == "--font" || a == "--assets") {
            const char* v = value("PATH");
            if (!v) return a + " needs a path";
            (a == "--data-dir" ? o.dataDir
             : a == "--script" ? o.script
             : a == "--font"   ? o.font
                               : o.assets) = v;
        } else if (a == "--clock") {
            const char* v = value("TIME");
            if (!v || !(o.clock = platform::ParseLocalDateTime(v)))
                return "--clock needs a local time \"YYYY-MM-DD HH:MM:SS\"";
        } else if (a == "--size") {
            const char* v = value("WxH");
            if (!v || std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width < 90 || o.height < 160)
                return "--size needs WIDTHxHEIGHT, at least 90x160";
        } else if (a == "--help" || a == "-h") {
            return "help";
        } else {
            return "unknown option " + a;
        }
    }
    if (o.script && !o.headless) return "--script runs only with --headless";
    return {};
}

// Every way in reads the stored preferences and progress once, before the first scene: a developer
// start at a level sees the player's stars, language and unlocks, and never writes defaults over them.
// Returns the first scene.
std::string PrepareStart(const Options& o, platform::Engine& engine) {
    using game::CommonLib;
    if (o.clock) engine.LocalClock().StartAt(*o.clock);
    game::ReadPreferencesOncePerRun();
    if (o.language) CommonLib::gIsChineseLanguage = *o.language;
    game::DecideLanguage(platform::SystemLanguage());
    if (!o.level) return "HomeScene";
    CommonLib::gLevelId = *o.level;
    CommonLib::gLevelType = CommonLib::GetLevelTypeOfLevelId(*o.level);
    game::MainSceneLib::gPlayStatus = 1;
    return CommonLib::GetMainSceneName(*o.level);
}

int RunWindow(const Options& o, const platform::AssetStore& assets, const std::string& font) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "gridslide: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("gridslide", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          o.width, o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "gridslide: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    int status = 0;
    try {
        auto renderer = platform::MakeSdlRenderer(window, o.width, o.height, assets, font);
        platform::EngineConfig config;
        config.steppedClock = false;
        platform::Engine engine(std::move(renderer), platform::MakeMixerAudio(assets), assets, config);
        game::RegisterSceneLayouts(engine);
        engine.LoadSceneNow(PrepareStart(o, engine));
        game::ShowPendingDatabaseNotice(engine);
        bool running = true;
        while (running && !engine.QuitRequested()) {
            const Uint64 frameStart = SDL_GetTicks64();
            SDL_Event e;
            // While nothing moves, sleep until input arrives (or a few times a second) instead of redrawing.
            bool have = engine.Idle() ? SDL_WaitEventTimeout(&e, 250) != 0 : SDL_PollEvent(&e) != 0;
            for (; have; have = SDL_PollEvent(&e) != 0) {
                switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                        engine.GetInput().QueueBack();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        // Window coordinates to renderer pixels (they differ on high-density screens).
                        int ww = 1, wh = 1;
                        SDL_GetWindowSize(window, &ww, &wh);
                        float sx = static_cast<float>(engine.ScreenWidth()) / static_cast<float>(ww);
                        float sy = static_cast<float>(engine.ScreenHeight()) / static_cast<float>(wh);
                        engine.GetInput().QueuePointer(
                            {e.type == SDL_MOUSEBUTTONDOWN ? platform::PointerKind::Press
                                                           : platform::PointerKind::Release,
                             {static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy}});
                    }
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) engine.ScreenResized();
                    break;
                default:
                    break;
                }
            }
            engine.RunFrame();
            // A frame cap on top of vsync, so an idle game never spins.
            const int fps = engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : 60;
            const Uint64 budget = 1000 / static_cast<Uint64>(fps);
            const Uint64 spent = SDL_GetTicks64() - frameStart;
            if (spent < budget) SDL_Delay(static_cast<Uint32>(budget - spent));
        }
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "gridslide: %s\n", ex.what());
        status = 1;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

int RunHeadless(const Options& o, const platform::AssetStore& assets, const std::string& font) {
    std::ifstream script;
    if (o.script) {
        script.open(*o.script);
        if (!script) {
            std::fprintf(stderr, "gridslide: cannot read script %s\n", o.script->c_str());
            return 2;
        }
    }
    try {
        auto renderer = platform::MakeSdlRenderer(nullptr, o.width, o.height, assets, font);
        platform::Engine engine(std::move(renderer), std::make_unique<platform::SilentAudio>(), assets);
        game::RegisterSceneLayouts(engine);
        engine.LoadSceneNow(PrepareStart(o, engine));
        game::ShowPendingDatabaseNotice(engine);
        platform::ScriptRunner runner(engine);
        game::RegisterGameScriptCommands(runner, engine);
        if (!o.script) {
            runner.Frames(1);
            return 0;
        }
        return runner.Run(script, std::cerr);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "gridslide: %s\n", ex.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error = Parse(argc, argv, options);
    if (error == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "gridslide: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options.level && (*options.level < 0 || *options.level >= game::CommonLib::GetLevelTotalNum())) {
        std::fprintf(stderr, "gridslide: there is no level %d; levels are 0 to %d\n", *options.level,
                     game::CommonLib::GetLevelTotalNum() - 1);
        return 2;
    }
    platform::AssetStore assets(options.assets ? std::filesystem::path(*options.assets)
                                               : platform::AssetStore::DefaultRoot(argv[0]));
    try {
        platform::DataDirectory::Use(options.dataDir ? std::filesystem::path(*options.dataDir)
                                                     : platform::DataDirectory::DefaultPath(),
                                     assets.Root() / "database.sqlite");
    } catch (const platform::DataDirectoryError& ex) {
        std::fprintf(stderr, "gridslide: %s\n", ex.what());
        return 1;
    }
    const std::string font = options.font.value_or(platform::FindDefaultFont());
    return options.headless ? RunHeadless(options, assets, font) : RunWindow(options, assets, font);
}
