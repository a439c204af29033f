#include "platform/device/DesktopWindow.h"

#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {

std::string MissingDisplay(const std::function<const char*(const char*)>& pGetenv) {
    const auto set = [&](const char* name) {
        const char* v = pGetenv(name);
        return v && *v;
    };
    if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return {};
    return "cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set (--headless runs without a "
           "window)";
}

std::string OpenDisplay(const std::string& pAppId) {
    const auto getenv = [](const char* name) { return std::getenv(name); };
    if (std::string why = MissingDisplay(getenv); !why.empty()) return why;
    // SDL reads the class from these variables when its video starts; a class the user set stays, and
    // the ones set here are taken back so that programs the game starts (xdg-open) do not inherit them.
    std::vector<const char*> set;
    for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
        if (!std::getenv(name) && setenv(name, pAppId.c_str(), 1) == 0) set.push_back(name);
    // The game takes keys, never typed text, so X's local input method needs no compose sequences:
    // parsing the locale's table of them is a third of the display's start. A table the user chose
    // stays.
    if (!std::getenv("XCOMPOSEFILE") && setenv("XCOMPOSEFILE", "/dev/null", 1) == 0)
        set.push_back("XCOMPOSEFILE");
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    for (const char* name : set) unsetenv(name);
    if (started != 0) return std::string("cannot open display: ") + SDL_GetError();
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "cannot open display: SDL found no display, only its " + driver + " driver";
    }
    return {};
}

bool SetWindowIcon(SDL_Window* pWindow, const std::filesystem::path& pAssetsRoot, const std::string& pAppId) {
    const std::filesystem::path file = "128x128/apps/" + pAppId + ".png";
    // Build tree: build/assets beside build/icons; installed: share/gridslide beside share/icons/hicolor.
    for (const std::filesystem::path& icon : {pAssetsRoot.parent_path() / "icons" / file,
                                              pAssetsRoot.parent_path() / "icons" / "hicolor" / file}) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(icon, error)) continue;
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_Load(icon.c_str()),
                                                                             SDL_FreeSurface);
        if (!image) continue;
        SDL_SetWindowIcon(pWindow, image.get());
        return true;
    }
    return false;
}

std::vector<WindowBounds> UsableDisplayAreas() {
    std::vector<WindowBounds> areas;
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
            areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

WindowBounds RememberedWindow::Opening(int pWantedWidth, int pWantedHeight, bool pExactSize) {
    const std::vector<WindowBounds> displays = UsableDisplayAreas();
    if (!pExactSize) remembered_ = ReadWindowPlacement(file_);
    if (remembered_) {
        windowed_ = OnDisplays(remembered_->windowed, displays);
    } else if (pExactSize || displays.empty()) {
        windowed_ = {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                     pWantedWidth, pWantedHeight};
    } else {
        windowed_ = FirstWindow(displays.front(), pWantedWidth, pWantedHeight);
    }
    return windowed_;
}

void RememberedWindow::Attach(SDL_Window* pWindow) {
    window_ = pWindow;
    if (remembered_ && remembered_->fullscreen)
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool RememberedWindow::Fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void RememberedWindow::NoteWindowed() {
    // Window units, as SDL_CreateWindow takes them (not the drawable's pixels). A window manager
    // places a new window's frame where the client was asked to be, so the frame's corner is kept:
    // the window does not creep by its title bar from run to run.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        windowed_.x -= left;
        windowed_.y -= top;
    }
}

void RememberedWindow::ToggleFullscreen() {
    if (!window_) return;
    if (Fullscreen()) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    NoteWindowed(); // what leaving fullscreen, now or in a later run, comes back to
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool RememberedWindow::Save() {
    if (!window_) return false;
    const bool fullscreen = Fullscreen();
    if (!fullscreen) NoteWindowed();
    if (windowed_.width <= 0 || windowed_.height <= 0) return false;
    return WriteWindowPlacement(file_, {windowed_, fullscreen});
}

bool IsFullscreenKey(const SDL_Keysym& pKey) {
    if (pKey.sym == SDLK_F11) return true;
    return (pKey.sym == SDLK_RETURN || pKey.sym == SDLK_KP_ENTER) && (pKey.mod & KMOD_ALT);
}

} // namespace platform
