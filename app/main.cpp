// gridslide: the command line, the window and the frame loop.
#include "game/db/DatabaseFile.h"
#include "game/db/UnsavedSession.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/board/GameScriptCommands.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/state/FacePreferences.h"
#include "game/state/GameSession.h"
#include "game/state/MainSceneLib.h"
#include "game/state/SharedState.h"
#include "game/state/StoredPreferences.h"
#include "game/state/UnlockFlowSettings.h"
#include "game/ui/StartupNotice.h"
#include "platform/ads/AdNetwork.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/DesktopWindow.h"
#include "platform/device/Device.h"
#include "platform/device/PlatformActions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Monkey.h"
#include "platform/engine/ScriptRunner.h"
#include "platform/render/FontDiscovery.h"
#ifdef __EMSCRIPTEN__
#include <sqlite3.h>

#include "app/BrowserLoop.h"
#include "app/BrowserProbe.h"
#include "platform/device/BrowserActions.h"
#endif

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

#ifndef GRIDSLIDE_VERSION
#define GRIDSLIDE_VERSION "unknown"
#endif
#ifndef GRIDSLIDE_APP_ID
#define GRIDSLIDE_APP_ID "io.github.gridslide.GridSlide"
#endif

// The window and the software frame stay well inside what a renderer can allocate.
constexpr int kMinWidth = 90, kMinHeight = 160, kMaxSide = 8192;

struct Options {
    game::BuildSettings settings;        // what --buy-levels and --relock change
    game::UnlockFlowSettings unlockFlow; // what --buy-levels, --relock and --unlock-ad-unit set
    game::FacePreferences faces;         // --symbols
    std::optional<int> level;
    std::optional<int> language;
    std::optional<std::string> dataDir;
    std::optional<std::string> script;
    std::optional<std::string> font;
    std::optional<std::string> assets;
    std::optional<std::tm> clock;
    platform::AdNetworkMode ads = platform::AdNetworkMode::Online;
    std::optional<std::string> adsFailMessage;
    std::optional<unsigned long long> monkeySeed;
    long long monkeyEvents = 1000;
    bool headless = false;
    bool replay = false;
    bool keepGoing = false;
    bool help = false;
    bool version = false;
    int width = 540;
    int height = 960;
    bool sizeGiven = false; // --size: the window takes exactly that size
};

// A whole decimal integer in [pMin, pMax]; anything else is an error that quotes what was given.
std::string ParseIntInRange(const std::string& pOption, const std::string& pText, long long pMin,
                            long long pMax, int& pOut) {
    const auto outOfRange = [&] {
        return pOption + " " + pText + ": out of range (" + std::to_string(pMin) + " to " +
               std::to_string(pMax) + ")";
    };
    if (pText.empty() || pText.find_first_not_of("+-0123456789") != std::string::npos ||
        pText.find_first_of("0123456789") == std::string::npos)
        return pOption + " needs a whole number, not \"" + pText + "\"";
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(pText.c_str(), &end, 10);
    if (*end) return pOption + " needs a whole number, not \"" + pText + "\"";
    if (errno == ERANGE || value < pMin || value > pMax) return outOfRange();
    pOut = static_cast<int>(value);
    return {};
}

// One row per option: its name, what its value looks like (empty: no value), its help line and
// what it does with the value. Returns an error message, empty when fine.
struct OptionRow {
    const char* name;
    const char* value;
    const char* help;
    std::function<std::string(const std::string& pValue, Options& pOptions)> apply;
};

const std::vector<OptionRow>& OptionTable() {
    static const std::vector<OptionRow> table = {
        {"--level", "N", "open level N (0 to 79) instead of the home scene",
         [](const std::string& v, Options& o) {
             int n = 0;
             std::string error = ParseIntInRange("--level", v, 0, o.settings.GetLevelTotalNum() - 1, n);
             if (error.empty()) o.level = n;
             return error;
         }},
        {"--lang", "L", "interface language: 0 English, 1 Simplified Chinese, 2 Traditional Chinese",
         [](const std::string& v, Options& o) {
             int n = 0;
             std::string error = ParseIntInRange("--lang", v, 0, 2, n);
             if (error.empty()) o.language = n;
             return error;
         }},
        {"--clock", "TIME",
         "start the game's local clock at TIME, \"YYYY-MM-DD HH:MM:SS\" local time, and let it run on",
         [](const std::string& v, Options& o) {
             o.clock = platform::ParseLocalDateTime(v);
             if (!o.clock) return "--clock needs a local time \"YYYY-MM-DD HH:MM:SS\", not \"" + v + "\"";
             return std::string();
         }},
        {"--ads", "MODE", "simulated ad network: online (default), offline, fail or fail:MESSAGE",
         [](const std::string& v, Options& o) {
             std::string message;
             const auto mode = platform::ParseAdNetworkOption(v, &message);
             if (!mode) return "--ads needs online, offline, fail or fail:MESSAGE, not \"" + v + "\"";
             o.ads = *mode;
             if (!message.empty()) o.adsFailMessage = message;
             return std::string();
         }},
        {"--buy-levels", "PRICE[,STEP]",
         "sell locked levels in the level list for PRICE + STEP x (level id - 1) stars",
         [](const std::string& v, Options& o) { return o.unlockFlow.ApplyBuyLevels(o.settings, v); }},
        {"--relock", "FAILURES[,PRICE]",
         "unpassed levels lock after FAILURES losses; reopen for PRICE stars or a video",
         [](const std::string& v, Options& o) { return o.unlockFlow.ApplyRelock(o.settings, v); }},
        {"--unlock-ad-unit", "ID", "ad unit of unlock videos (default with a flow on: rewarded-level-unlock)",
         [](const std::string& v, Options& o) { return o.unlockFlow.ApplyAdUnit(v); }},
        {"--symbols", "", "give every colour face a shape of its own, for play without colour vision",
         [](const std::string&, Options& o) {
             o.faces.UseForThisRun(true);
             return std::string();
         }},
        {"--data-dir", "DIR", "keep the saved game in DIR instead of the user's data folder",
         [](const std::string& v, Options& o) {
             o.dataDir = v;
             return std::string();
         }},
        {"--size", "WxH", "window (or headless frame) size in pixels; default 540x960 (fitted to the screen)",
         [](const std::string& v, Options& o) {
             const std::string bounds = "from " + std::to_string(kMinWidth) + "x" +
                                        std::to_string(kMinHeight) + " to " + std::to_string(kMaxSide) + "x" +
                                        std::to_string(kMaxSide);
             const size_t x = v.find('x');
             const auto isDigits = [](const std::string& part) {
                 return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
             };
             if (x == std::string::npos || !isDigits(v.substr(0, x)) || !isDigits(v.substr(x + 1)))
                 return "--size needs WIDTHxHEIGHT, not \"" + v + "\"";
             // Digits beyond int read as "too large", never as a wrapped number.
             const auto side = [](const std::string& part) {
                 return part.size() > 9 ? kMaxSide + 1 : std::stoi(part);
             };
             const int w = side(v.substr(0, x)), h = side(v.substr(x + 1));
             if (w < kMinWidth || h < kMinHeight || w > kMaxSide || h > kMaxSide)
                 return "--size " + v + ": out of range (" + bounds + ")";
             o.width = w;
             o.height = h;
             o.sizeGiven = true;
             return std::string();
         }},
        {"--font", "FILE", "draw text with this TrueType font (first face; it must cover Chinese)",
         [](const std::string& v, Options& o) {
             o.font = v;
             return std::string();
         }},
        {"--assets", "DIR", "read the game's packaged files from DIR",
         [](const std::string& v, Options& o) {
             o.assets = v;
             return std::string();
         }},
        {"--replay", "", "watch the level's stored best solution instead of playing it",
         [](const std::string&, Options& o) {
             o.replay = true;
             return std::string();
         }},
        {"--headless", "", "run without a window, on a stepped clock (automation mode)",
         [](const std::string&, Options& o) {
             o.headless = true;
             return std::string();
         }},
        {"--script", "FILE", "with --headless: run the automation commands in FILE",
         [](const std::string& v, Options& o) {
             o.script = v;
             return std::string();
         }},
        {"--monkey", "SEED", "with --headless: send seeded random input to every scene (see --events)",
         [](const std::string& v, Options& o) {
             char* end = nullptr;
             errno = 0;
             const unsigned long long seed = std::strtoull(v.c_str(), &end, 10);
             if (v.empty() || *end || v[0] == '-' || errno == ERANGE)
                 return "--monkey needs a seed (a whole number of 0 or more), not \"" + v + "\"";
             o.monkeySeed = seed;
             return std::string();
         }},
        {"--events", "N", "with --monkey: how many events to send (default 1000)",
         [](const std::string& v, Options& o) {
             int n = 0;
             std::string error = ParseIntInRange("--events", v, 1, 2000000000, n);
             if (error.empty()) o.monkeyEvents = n;
             return error;
         }},
        {"--keep-going", "",
         "with --script: report a line that does not hold and go on; exit status = failed lines",
         [](const std::string&, Options& o) {
             o.keepGoing = true;
             return std::string();
         }},
        {"--version", "", "print the version and exit",
         [](const std::string&, Options& o) {
             o.version = true;
             return std::string();
         }},
        {"--help", "", "print this help and exit",
         [](const std::string&, Options& o) {
             o.help = true;
             return std::string();
         }},
    };
    return table;
}

std::string Usage() {
    std::string text = "usage: gridslide [OPTION]...\n"
                       "       gridslide --headless --script FILE [OPTION]...\n";
    size_t width = 0;
    for (const OptionRow& row : OptionTable())
        width = std::max(width, std::strlen(row.name) + (*row.value ? std::strlen(row.value) + 1 : 0));
    for (const OptionRow& row : OptionTable()) {
        std::string left = std::string(row.name) + (*row.value ? std::string(" ") + row.value : "");
        text += "  " + left + std::string(width - left.size() + 2, ' ') + row.help + "\n";
    }
    return text;
}

// Returns an error message, or empty when the options are fine.
std::string Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        if (name == "-h") name = "--help";
        std::optional<std::string> inlineValue; // --level=3
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const auto& table = OptionTable();
        auto row =
            std::find_if(table.begin(), table.end(), [&](const OptionRow& r) { return name == r.name; });
        if (row == table.end()) return "unknown option " + std::string(argv[i]);
        std::string value;
        if (*row->value) {
            if (inlineValue) {
                value = *inlineValue;
            } else {
                if (i + 1 >= argc) return name + " needs " + row->value;
                value = argv[++i];
            }
        } else if (inlineValue) {
            return name + " takes no value";
        }
        if (std::string error = row->apply(value, o); !error.empty()) return error;
    }
    if (o.help || o.version) return {};
    if (o.script && !o.headless) return "--script runs only with --headless";
    if (o.keepGoing && !o.script) return "--keep-going needs --script";
    if (o.monkeySeed && (!o.headless || o.script))
        return "--monkey runs only with --headless and no --script";
    return {};
}

// Every start gets a fresh session with the command line's settings.
std::unique_ptr<game::GameSession> NewSession(const Options& o) {
    auto session = std::make_unique<game::GameSession>();
    session->settings = o.settings;
    session->unlockFlow = o.unlockFlow;
    session->faces = o.faces;
    return session;
}

// Hands the session to the engine. Every way in reads the stored preferences and progress once,
// before the first scene: a developer start at a level sees the player's stars, language and unlocks,
// and never writes defaults over them. Returns the first scene.
std::string PrepareStart(const Options& o, platform::Engine& engine,
                         std::unique_ptr<game::GameSession> pSession) {
    engine.SetSceneContext(std::move(pSession));
    game::GameSession& started = game::Session(engine);
#ifdef __EMSCRIPTEN__
    engine.Device().actions = platform::BrowserActions();
#endif
    platform::SetAdNetworkMode(engine, o.ads);
    if (o.adsFailMessage) platform::AdNetwork(engine).failMessage = *o.adsFailMessage;
    if (o.clock) engine.LocalClock().StartAt(*o.clock);
    game::ReadPreferencesOncePerRun(started);
    game::DecideLanguage(started, platform::SystemLanguage());
    if (o.language) game::UseLanguageForThisRun(started, *o.language);
    if (!o.level) return "HomeScene";
    started.current.gLevelId = *o.level;
    started.current.gLevelType = started.settings.GetLevelTypeOfLevelId(*o.level);
    started.mainScene.gPlayStatus = o.replay ? 2 : 1;
    return started.settings.GetMainSceneName(*o.level);
}

// The font for the language the run starts in (--lang, else the stored one, else the system's), so it
// reads the stored preferences now (once per run). Throws with a plain message for a --font that
// cannot show that language.
platform::FontFace ChooseFont(const Options& o, game::GameSession& pSession) {
    const auto refuse = [](const platform::FontFace& face, int language) {
        if (const std::string refusal = platform::FontRefusal(face, language); !refusal.empty())
            throw std::runtime_error(refusal);
    };
    const std::optional<platform::FontFace> given =
        o.font ? std::optional<platform::FontFace>({*o.font, 0}) : std::nullopt;
    // A font that cannot show Chinese at all is refused before the save is opened.
    if (given) refuse(*given, o.language.value_or(1));
    game::ReadPreferencesOncePerRun(pSession);
    const int stored = pSession.preferences.gIsChineseLanguage;
    const int language = o.language ? *o.language : stored >= 0 ? stored : platform::SystemLanguage();
    if (!given) return platform::FindFontFor(language);
    refuse(*given, language);
    return *given;
}

// Escape, Backspace and Android's back are the back key, F1 the help key; arrows, Enter, Space and Tab play
// by keyboard.
void QueueKey(platform::Input& input, const SDL_Keysym& key) {
    using platform::Key;
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        input.QueueBack();
        break;
    case SDLK_F1:
    case SDLK_HELP:
        input.QueueHelp();
        break;
    case SDLK_LEFT:
        input.QueueKey(Key::Left);
        break;
    case SDLK_RIGHT:
        input.QueueKey(Key::Right);
        break;
    case SDLK_UP:
        input.QueueKey(Key::Up);
        break;
    case SDLK_DOWN:
        input.QueueKey(Key::Down);
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        input.QueueKey(Key::Enter);
        break;
    case SDLK_SPACE:
        input.QueueKey(Key::Space);
        break;
    case SDLK_TAB:
        input.QueueKey((key.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab);
        break;
    default:
        break;
    }
}

// Window coordinates to renderer pixels (they differ on high-density screens).
platform::Vec2 ToRendererPixels(SDL_Window* window, const platform::Engine& engine, int x, int y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    return {static_cast<float>(x) * static_cast<float>(engine.ScreenWidth()) / static_cast<float>(ww),
            static_cast<float>(y) * static_cast<float>(engine.ScreenHeight()) / static_cast<float>(wh)};
}

// The player is away while the window is hidden (the browser's page too), minimised or not focused;
// the engine holds its clock and the sound for as long.
void TrackWindowAttention(platform::Engine& engine, Uint8 event) {
    static bool hidden = false, minimised = false, unfocused = false;
    switch (event) {
    case SDL_WINDOWEVENT_HIDDEN:
        hidden = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
        hidden = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        unfocused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        unfocused = false;
        break;
    default:
        return;
    }
    engine.SetWindowFocused(!hidden && !minimised && !unfocused);
}

// Hands one window event to the engine (and to the remembered window, on a desktop). Returns false
// when it asks to quit.
bool TakeEvent(SDL_Window* window, platform::Engine& engine, const SDL_Event& e,
               platform::RememberedWindow* remembered = nullptr) {
    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_KEYDOWN:
        // F11 and Alt+Enter switch fullscreen and nothing else: Alt+Enter is not also an Enter.
        if (remembered && platform::IsFullscreenKey(e.key.keysym)) {
            if (!e.key.repeat) remembered->ToggleFullscreen();
            break;
        }
        QueueKey(engine.GetInput(), e.key.keysym);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            engine.GetInput().QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? platform::PointerKind::Down
                                                                         : platform::PointerKind::Up,
                                           ToRendererPixels(window, engine, e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Only while the button is held: hovering changes nothing and must not wake an idle game.
        if (e.motion.state & SDL_BUTTON_LMASK)
            engine.GetInput().QueuePointer(platform::PointerKind::Move,
                                           ToRendererPixels(window, engine, e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        engine.GetInput().QueueWheel(
            ToRendererPixels(window, engine, mx, my),
            {static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
        break;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) engine.ScreenResized();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) engine.RequestRedraw();
        TrackWindowAttention(engine, e.window.event);
        break;
    default:
        break;
    }
    return true;
}

// The game of one window: its engine, set up at the first scene. It keeps its own asset store: in a
// browser it outlives main().
struct WindowGame {
    WindowGame(SDL_Window* pWindow, const Options& o, const platform::AssetStore& pAssets,
               const platform::FontFace& font, std::unique_ptr<game::GameSession> pSession)
        : window(pWindow), assets(pAssets),
          engine(platform::MakeSdlRenderer(pWindow, o.width, o.height, assets, font.path, font.index),
                 platform::MakeMixerAudio(assets), assets, RealTime()) {
        game::RegisterSceneLayouts(engine);
#ifndef __EMSCRIPTEN__
        engine.Device().actions = platform::DesktopActions(); // only a window run reaches the desktop
#endif
        engine.LoadSceneNow(PrepareStart(o, engine, std::move(pSession)));
        game::ShowPendingDatabaseNotice(engine);
        game::WatchDatabaseNotices(engine);
    }
    static platform::EngineConfig RealTime() {
        platform::EngineConfig config;
        config.steppedClock = false;
        return config;
    }

    SDL_Window* window;
    const platform::AssetStore assets;
    platform::Engine engine;
};

int RunWindow(const Options& o, const platform::AssetStore& assets) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "gridslide: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    platform::WindowBounds opening{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                                   static_cast<int>(SDL_WINDOWPOS_CENTERED), o.width, o.height};
#ifndef __EMSCRIPTEN__
    // The window's place is kept beside the save, outside the game's database.
    platform::RememberedWindow remembered(platform::DataDirectory::Path() / platform::kWindowPlacementFile);
    opening = remembered.Opening(o.width, o.height, o.sizeGiven);
#endif
    // High-density screens draw at the drawable's full size, so text stays sharp.
    SDL_Window* window = SDL_CreateWindow(platform::kWindowTitle, opening.x, opening.y, opening.width,
                                          opening.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "gridslide: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    platform::RememberedWindow* desktopWindow = nullptr;
#ifndef __EMSCRIPTEN__
    remembered.Attach(window);
    desktopWindow = &remembered;
    platform::SetWindowIcon(window, assets.Root(), GRIDSLIDE_APP_ID);
#endif
    int status = 0;
    try {
        std::unique_ptr<game::GameSession> session = NewSession(o);
        const platform::FontFace font = ChooseFont(o, *session);
        auto windowGame = std::make_unique<WindowGame>(window, o, assets, font, std::move(session));
        platform::Engine& engine = windowGame->engine;
#if GRIDSLIDE_BROWSER
        // The page calls the game once per frame it wants; main returns now and the game lives on.
        ExposeToPage(window, engine);
        WindowGame* game = windowGame.release();
        RunInBrowser(
            [game]() -> std::optional<double> {
                SDL_Event e;
                bool running = true;
                while (SDL_PollEvent(&e)) running = TakeEvent(game->window, game->engine, e) && running;
                if (running && !game->engine.QuitRequested()) game->engine.RunFrame();
                if (running && !game->engine.QuitRequested()) return game->engine.SecondsUntilWork();
                game::WriteDecidedGameBeforeQuit(game->engine);
                return std::nullopt;
            },
            [game](bool pQuotaExceeded) {
                game::Session(game->engine)
                    .save.PlayOnWithoutSaving(pQuotaExceeded ? game::UnsavedReason::DiskFull
                                                             : game::UnsavedReason::WriteFailed,
                                              platform::DataDirectory::Path() / "database.sqlite");
            });
        return 0;
#endif
        bool running = true;
        while (running && !engine.QuitRequested()) {
            const Uint64 frameStart = SDL_GetTicks64();
            SDL_Event e;
            // Sleep until input arrives or the next wait is due; with nothing due, until input alone.
            const double wait = engine.SecondsUntilWork();
            bool have = false;
            if (wait == 0)
                have = SDL_PollEvent(&e) != 0;
            else if (wait < 0)
                have = SDL_WaitEvent(&e) != 0;
            else
                have = SDL_WaitEventTimeout(
                           &e, static_cast<int>(std::min(std::ceil(wait * 1000), 3600000.0))) != 0;
            for (; have; have = SDL_PollEvent(&e) != 0)
                running = TakeEvent(window, engine, e, desktopWindow) && running;
            engine.RunFrame();
            if (engine.SecondsUntilWork() != 0) continue; // the next frame waits anyway
            // A frame cap on top of vsync while things move.
            const int fps = engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : 60;
            const Uint64 budget = 1000 / static_cast<Uint64>(fps);
            const Uint64 spent = SDL_GetTicks64() - frameStart;
            if (spent < budget) SDL_Delay(static_cast<Uint32>(budget - spent));
        }
        // Closing the window (SIGTERM and SIGINT arrive as a quit too) never loses a decided game.
        game::WriteDecidedGameBeforeQuit(engine);
        if (desktopWindow) desktopWindow->Save();
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "gridslide: %s\n", ex.what());
        status = 1;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

volatile std::sig_atomic_t gStopSignal = 0;
void StopOnSignal(int pSignal) {
    gStopSignal = pSignal;
}

int RunHeadless(const Options& o, const platform::AssetStore& assets) {
    std::ifstream script;
    if (o.script) {
        std::error_code error;
        if (std::filesystem::is_directory(*o.script, error)) {
            std::fprintf(stderr, "gridslide: --script %s is a folder, not a script file\n",
                         o.script->c_str());
            return 2;
        }
        script.open(*o.script);
        if (!script) {
            std::fprintf(stderr, "gridslide: cannot read script %s\n", o.script->c_str());
            return 2;
        }
    }
    try {
        std::unique_ptr<game::GameSession> session = NewSession(o);
        const platform::FontFace font = ChooseFont(o, *session);
        auto renderer = platform::MakeSdlRenderer(nullptr, o.width, o.height, assets, font.path, font.index);
        platform::Engine engine(std::move(renderer), std::make_unique<platform::SilentAudio>(), assets);
        game::RegisterSceneLayouts(engine);
        engine.LoadSceneNow(PrepareStart(o, engine, std::move(session)));
        game::ShowPendingDatabaseNotice(engine);
        game::WatchDatabaseNotices(engine);
        platform::ScriptRunner runner(engine);
        game::RegisterGameScriptCommands(runner, engine);
        if (!o.script) {
            runner.Frames(1);
            return 0;
        }
        // SIGTERM or SIGINT stops the script between frames, and a decided game is written first.
        std::signal(SIGTERM, StopOnSignal);
        std::signal(SIGINT, StopOnSignal);
        runner.StopWhen([] { return gStopSignal != 0; });
        const int status = runner.Run(script, std::cerr, o.keepGoing);
        game::WriteDecidedGameBeforeQuit(engine);
        return status;
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "gridslide: %s\n", ex.what());
        return 1;
    }
}

} // namespace

// The monkey over the whole game: every start is a fresh process state, in the next language unless
// --lang chose one. Prints what it did; 1 at the first exception.
int RunMonkey(const Options& o, const platform::AssetStore& assets) {
    // Why the last start played without saving, if it did: the report does not open such a save.
    std::optional<game::UnsavedReason> lastUnsaved;
    auto startGame = [&](int run) {
        Options start = o;
        if (!start.language) start.language = run % 3;
        // Drawing is left out (the screenshot tests cover it): the monkey's events come by the thousand.
        auto renderer = std::make_unique<platform::NullRenderer>(o.width, o.height);
        auto engine = std::make_unique<platform::Engine>(std::move(renderer),
                                                         std::make_unique<platform::SilentAudio>(), assets);
        game::RegisterSceneLayouts(*engine);
        // A start is the player's: at the home scene unless --level chose a level.
        engine->LoadSceneNow(PrepareStart(start, *engine, NewSession(start)));
        game::ShowPendingDatabaseNotice(*engine);
        game::WatchDatabaseNotices(*engine);
        lastUnsaved = game::Session(*engine).save.unsaved.Reason();
        return engine;
    };
    try {
        const platform::MonkeyReport r =
            platform::RunMonkey(*o.monkeySeed, o.monkeyEvents, startGame, std::cerr);
        std::string scenes;
        for (const std::string& s : r.scenes) scenes += (scenes.empty() ? "" : ", ") + s;
        // A save the game left alone (a folder, a FIFO journal, ...) is not opened again here.
        std::string save = "sound";
        bool sound = true;
        if (const std::optional<game::UnsavedReason> unsaved = lastUnsaved) {
            save = std::string("left as it is: ") + game::UnsavedReasonText(*unsaved);
        } else {
            const game::DatabaseCheck check =
                game::CheckDatabaseFile(platform::DataDirectory::Path() / "database.sqlite");
            sound = check.usable;
            if (!sound) save = check.problem;
        }
        std::printf(
            "monkey seed %llu: %lld events, %d starts, scenes visited: %s; %.0f events/s; run %016llx; "
            "save %s\n",
            *o.monkeySeed, r.events, r.starts, scenes.c_str(), r.seconds > 0 ? r.events / r.seconds : 0.0,
            static_cast<unsigned long long>(r.digest), save.c_str());
        return sound ? 0 : 1;
    } catch (const std::exception& error) {
        // The failing event was reported with the seed; the summary line still closes the run.
        std::printf("monkey seed %llu: stopped by an error: %s\n", *o.monkeySeed, error.what());
        return 1;
    }
}

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
#if !GRIDSLIDE_BROWSER
    // Node's file system here takes no POSIX locks; two games on one save lock it with a lock file.
    if (sqlite3_vfs* dotfile = sqlite3_vfs_find("unix-dotfile")) sqlite3_vfs_register(dotfile, 1);
#endif
#endif
    Options options;
    std::string error = platform::ShortenQuotes(Parse(argc, argv, options));
    if (!error.empty()) {
        std::fprintf(stderr, "gridslide: %s\nTry \"gridslide --help\" for the list of options.\n",
                     error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("gridslide %s\n", GRIDSLIDE_VERSION);
        return 0;
    }
    // The monkey never touches the player's save: without --data-dir it plays on a folder of its own.
    std::optional<std::filesystem::path> monkeyDir;
    if (options.monkeySeed && !options.dataDir) {
        char pattern[] = "/tmp/gridslide-monkey-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fprintf(stderr, "gridslide: cannot make a folder for the monkey's save\n");
            return 1;
        }
        monkeyDir = pattern;
        options.dataDir = pattern;
    }
#ifndef __EMSCRIPTEN__
    // A window run needs a display before anything else, the save included (a page always has one).
    if (!options.headless) {
        platform::PreloadFontList(); // beside the display's start
        if (const std::string why = platform::OpenDisplay(GRIDSLIDE_APP_ID); !why.empty()) {
            std::fprintf(stderr, "gridslide: %s\n", why.c_str());
            return 1;
        }
    }
#endif
    platform::AssetStore assets(options.assets ? std::filesystem::path(*options.assets)
                                               : platform::AssetStore::DefaultRoot(argv[0]));
    try {
        const std::filesystem::path folder = options.dataDir ? std::filesystem::path(*options.dataDir)
                                                             : platform::DataDirectory::DefaultPath();
        try {
#if GRIDSLIDE_BROWSER
            // Private browsing, a storage quota of nothing: played as a folder that refuses writes.
            if (BrowserStorageRefused())
                throw platform::DataDirectoryError("the browser does not let the game store its save");
#endif
            platform::DataDirectory::Use(folder, assets.Root() / "database.sqlite");
        } catch (const platform::DataDirectoryError& ex) {
            // A folder that exists but refuses writes: play on a copy of what it holds, unsaved.
            std::error_code error;
            if (!std::filesystem::is_directory(folder, error)) throw;
            std::fprintf(stderr, "gridslide: %s\n", ex.what());
            platform::DataDirectory::UseWithoutWriting(folder, assets.Root() / "database.sqlite",
                                                       ex.Errno() == ENOSPC);
        }
    } catch (const platform::DataDirectoryError& ex) {
        std::fprintf(stderr, "gridslide: %s\n", ex.what());
        return 1;
    }
    if (options.monkeySeed) {
        const int status = RunMonkey(options, assets);
        std::error_code ignored;
        if (monkeyDir) std::filesystem::remove_all(*monkeyDir, ignored);
        return status;
    }
    return options.headless ? RunHeadless(options, assets) : RunWindow(options, assets);
}
