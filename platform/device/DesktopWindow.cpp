#include "platform/device/DesktopWindow.h"

#include <SDL_image.h>

#include <cstdlib>
#include <memory>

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
    // SDL reads the class from these variables when its video starts; a class the user set stays.
    setenv("SDL_VIDEO_X11_WMCLASS", pAppId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", pAppId.c_str(), 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("cannot open display: ") + SDL_GetError();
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
