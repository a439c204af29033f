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

} // namespace platform
