#pragma once
// Where the desktop window stood when the game last closed: its windowed position and size and
// whether it was fullscreen, kept in a small text file beside the save. A file that cannot be read
// as one is ignored (the window opens as on a first start) and left for the next close to replace.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct WindowBounds {
    int x = 0, y = 0, width = 0, height = 0;
};

struct WindowPlacement {
    WindowBounds windowed; // the size and place outside fullscreen
    bool fullscreen = false;
};

// The file's name in the data folder.
inline constexpr const char* kWindowPlacementFile = "window.ini";

// "x=..", "y=..", "width=..", "height=..", "fullscreen=0|1", one a line; none when anything is
// missing, repeated, unknown or out of range.
std::optional<WindowPlacement> ParseWindowPlacement(const std::string& pText);
std::string FormatWindowPlacement(const WindowPlacement& pPlacement);

std::optional<WindowPlacement> ReadWindowPlacement(const std::filesystem::path& pFile);
// Replaces the file whole (written beside it, then renamed); false when it cannot be written.
bool WriteWindowPlacement(const std::filesystem::path& pFile, const WindowPlacement& pPlacement);

// The first window: the portrait size `pWanted` shrunk (in its proportions) to fit the display's
// usable area with room for the window's frame, centred in it.
WindowBounds FirstWindow(WindowBounds pUsable, int pWantedWidth, int pWantedHeight);
// A remembered window on the displays there are now: kept where it was if its title bar lies on one
// of them, else centred on the first; never larger than that display's usable area.
WindowBounds OnDisplays(WindowBounds pRemembered, const std::vector<WindowBounds>& pUsable);

} // namespace platform
