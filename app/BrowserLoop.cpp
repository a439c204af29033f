// The browser's side of the frame loop and of the save (see scripts/web/pre.js for the page's).
#include "app/BrowserLoop.h"

#if GRIDSLIDE_BROWSER

#include "platform/device/DataDirectory.h"
#include "platform/device/DesktopWindow.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

// clang-format off
EM_JS(int, PageStorageRefused, (), { return Module.gridslideSave.refused ? 1 : 0; });
EM_JS(int, PageSaveChanged, (), { return Module.gridslideSave.dirty ? 1 : 0; });
EM_JS(void, PageFlushSave, (), { Module.gridslideSave.flush(function(status) { _gridslide_save_flushed(status); }); });
EM_JS(void, PageFrameDrawn, (double milliseconds), { Module.gridslideFrameDrawn(milliseconds); });
// The page's audio runs its mixing callback on the main thread even in silence: it is suspended while
// no sound plays and resumed as one starts. SDL resumes it on every click and key press; a resume
// the game does not want is undone when it lands.
EM_JS(void, PageAudioNeeded, (int needed), {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (!context.gridslideWatched) {
        context.gridslideWatched = true;
        context.addEventListener("statechange", function() {
            if (!context.gridslideWanted && context.state === "running") context.suspend();
        });
    }
    context.gridslideWanted = !!needed;
    if (needed && context.state === "suspended") context.resume();
    else if (!needed && context.state === "running") context.suspend();
});
// A hidden page gets no animation frames.
EM_JS(int, PageHidden, (), { return document.hidden ? 1 : 0; });
// SDL keeps every function key from the browser, F11 among them, so the game's full-screen keys switch
// the page's own full screen; the canvas follows the page as it follows a resized window.
EM_JS(void, PageToggleFullscreen, (), {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen)
        document.documentElement.requestFullscreen().catch(function(error) {
            console.warn("gridslide: no full screen: " + error);
        });
});
EM_JS(void, PageGameEnded, (const char* message), { Module.gridslideEnded(UTF8ToString(message)); });
// clang-format on

namespace {

enum FlushStatus { kFlushed = 0, kFailed = 1, kQuotaExceeded = 2 };

struct Loop {
    std::function<std::optional<double>()> step;
    std::function<void(bool)> saveRefused;
    bool framePending = false; // an animation frame is requested
    int timeout = 0;           // a timer that requests one, 0 when none
    int hiddenStep = 0;        // a timer that runs a step in a hidden page, 0 when none
    bool flushing = false;     // frames wait until the save is in the browser's storage
    bool ended = false;
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

void Step();

EM_BOOL OnAnimationFrame(double, void*) {
    TheLoop().framePending = false;
    Step();
    return EM_FALSE; // a new frame is requested only when one is due
}

// The page was hidden (or came back while still hidden): one step from a timer takes the news to the
// game, which holds its clock and sound, and the hidden game then sleeps until it is shown again.
void StepWhileHidden() {
    Loop& loop = TheLoop();
    if (loop.hiddenStep || loop.ended) return;
    loop.hiddenStep = emscripten_set_timeout(
        [](void*) {
            TheLoop().hiddenStep = 0;
            Step();
        },
        0, nullptr);
}

void RequestFrame() {
    Loop& loop = TheLoop();
    if (loop.timeout) {
        emscripten_clear_timeout(loop.timeout);
        loop.timeout = 0;
    }
    if (loop.framePending || loop.ended) return;
    loop.framePending = true;
    emscripten_request_animation_frame(OnAnimationFrame, nullptr);
}

void RequestFrameIn(double pSeconds) {
    Loop& loop = TheLoop();
    if (loop.timeout) emscripten_clear_timeout(loop.timeout);
    loop.timeout = emscripten_set_timeout(
        [](void*) {
            TheLoop().timeout = 0;
            RequestFrame();
        },
        pSeconds * 1000.0, nullptr);
}

// Something for the game to take now: a frame, or in a hidden page the one step it takes there.
void Wake() {
    if (PageHidden())
        StepWhileHidden();
    else
        RequestFrame();
}

void End(const std::string& pMessage) {
    Loop& loop = TheLoop();
    loop.ended = true;
    if (loop.timeout) emscripten_clear_timeout(loop.timeout);
    PageGameEnded(pMessage.c_str());
}

void Step() {
    Loop& loop = TheLoop();
    if (loop.ended || loop.flushing) return;
    std::optional<double> wait;
    const double start = emscripten_get_now();
    try {
        wait = loop.step();
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "gridslide: %s\n", ex.what());
        End(ex.what());
        return;
    }
    PageFrameDrawn(emscripten_get_now() - start);
    if (!wait) {
        End("");
        return;
    }
    if (PageSaveChanged()) {
        // A committed change reaches the browser's storage before the game goes on.
        loop.flushing = true;
        PageFlushSave();
        return;
    }
    // While a sound plays, a frame every so often notices its end and lets the audio sleep. Music
    // loops until the game stops it, so while it plays the audio stays awake and no check is needed.
    // What the game holds paused (the player is away) needs no audio either.
    const bool music = Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
    const bool sounding = Mix_Playing(-1) > Mix_Paused(-1);
    PageAudioNeeded(music || sounding);
    if (PageHidden()) return; // its showing wakes it
    constexpr double kSoundCheck = 0.25;
    const bool checkSound = sounding && !music;
    const double next = checkSound && (*wait < 0 || *wait > kSoundCheck) ? kSoundCheck : *wait;
    if (next == 0)
        RequestFrame();
    else if (next > 0)
        RequestFrameIn(next);
}

// Input wakes a sleeping game. Hovering without a button held changes nothing, and SDL's own
// bookkeeping events (the marker each poll leaves in its queue) must not wake it either.
int WakeOnInput(void*, SDL_Event* pEvent) {
    switch (pEvent->type) {
    case SDL_MOUSEMOTION:
        if (!(pEvent->motion.state & SDL_BUTTON_LMASK)) return 0;
        break;
    case SDL_WINDOWEVENT:
        // The sound is held at once: the step that takes the event runs from a timer, which a hidden
        // page may hold back for a second. The engine lets the sound go when the page is back.
        if (pEvent->window.event == SDL_WINDOWEVENT_HIDDEN) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        }
        break;
    case SDL_QUIT:
    case SDL_KEYDOWN:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        break;
    default:
        return 0;
    }
    if (!TheLoop().flushing) Wake();
    return 0;
}

// Runs in the key's own handler, where a browser lets a page go full screen. The game never sees the
// key: Alt+Enter is not also an Enter.
int TakeFullscreenKeys(void*, SDL_Event* pEvent) {
    if (pEvent->type != SDL_KEYDOWN || !platform::IsFullscreenKey(pEvent->key.keysym)) return 1;
    if (!pEvent->key.repeat) PageToggleFullscreen();
    return 0;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void gridslide_save_flushed(int pStatus) {
    Loop& loop = TheLoop();
    loop.flushing = false;
    if (pStatus != kFlushed) {
        // The browser stopped taking the save: the game says so and plays on unsaved.
        std::fprintf(stderr, "gridslide: the browser refused to store the save\n");
        if (loop.saveRefused) loop.saveRefused(pStatus == kQuotaExceeded);
    }
    Wake(); // input that came meanwhile, and whatever was due
}

void RunInBrowser(std::function<std::optional<double>()> pStep, std::function<void(bool)> pSaveRefused) {
    TheLoop().step = std::move(pStep);
    TheLoop().saveRefused = std::move(pSaveRefused);
    SDL_SetEventFilter(TakeFullscreenKeys, nullptr);
    SDL_AddEventWatch(WakeOnInput, nullptr);
    RequestFrame();
}

bool BrowserStorageRefused() {
    return PageStorageRefused() != 0;
}

#endif
