#pragma once
// The game's window on the desktop: a display or a plain refusal, the class the launcher knows it by,
// its title and its icon.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// The product name: the same word in every language, so the title needs no translation.
inline constexpr const char* kWindowTitle = "GridSlide";

// Why no window can open under these variables ("" when one can be tried): neither DISPLAY nor
// WAYLAND_DISPLAY is set and the user chose no SDL_VIDEODRIVER.
std::string MissingDisplay(const std::function<const char*(const char*)>& pGetenv);

// Sets the window class (X11 WM_CLASS, Wayland app id) to `pAppId` unless the user set one, and starts
// SDL's video. Returns "" or why no display could be opened; a driver that shows nothing (offscreen,
// dummy) counts as none unless the user asked for it.
std::string OpenDisplay(const std::string& pAppId);

// Puts the application icon on the window; the icon is looked for in the build tree and in the
// installed tree beside `pAssetsRoot`. Returns whether one was found.
bool SetWindowIcon(SDL_Window* pWindow, const std::filesystem::path& pAssetsRoot, const std::string& pAppId);

} // namespace platform
