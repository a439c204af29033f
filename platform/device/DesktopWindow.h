#pragma once
// The game's window on the desktop: a display or a plain refusal, the class the launcher knows it by,
// its title and its icon.

#include "platform/device/WindowPlacement.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The usable area (without panels and docks) of every display, the first display's first.
std::vector<WindowBounds> UsableDisplayAreas();

// The window's place across runs: opened where it was left (or fitted to the display at a first
// start), switched in and out of fullscreen (the desktop's size, no mode change), and written beside
// the save when the game closes.
class RememberedWindow {
public:
    explicit RememberedWindow(std::filesystem::path pFile) : file_(std::move(pFile)) {}
    // Where the window opens: the remembered place, or `pWanted` fitted to the first display (an
    // exact size the player asked for keeps its size).
    WindowBounds Opening(int pWantedWidth, int pWantedHeight, bool pExactSize);
    // After the window is made: fullscreen again if it was left so.
    void Attach(SDL_Window* pWindow);
    void ToggleFullscreen();
    bool Fullscreen() const;
    // Writes the place; false when the file cannot be written (the game plays on regardless).
    bool Save();

private:
    void NoteWindowed();

    std::filesystem::path file_;
    SDL_Window* window_ = nullptr;
    std::optional<WindowPlacement> remembered_;
    WindowBounds windowed_;
};

// F11 and Alt+Enter: the keys that switch fullscreen.
bool IsFullscreenKey(const SDL_Keysym& pKey);

} // namespace platform
