/*
 * Keeps the window's place in a small text file and decides where a window goes on the displays
 * present. Reading is all or nothing: one bad line and the whole placement is dropped. Writing
 * goes through a temporary file, so the old placement stays whole until the new one is complete.
 * The placing functions are plain arithmetic on rectangles: one sizes and centres a first window,
 * the other corrects a remembered one.
 */
#include "platform/device/WindowPlacement.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace platform {

namespace {

// Room left for the window's frame and title bar, which the usable area does not count.
constexpr int kFrameAllowance = 64;
constexpr int kSmallest = 90;   // the window's smallest side (as --size allows)
constexpr int kLargest = 16384; // a coordinate or side beyond any display

std::optional<long> ReadNumber(const std::string& pText) {
    // Six characters are enough for the longest value allowed, "-16384", and keep the number far
    // inside a long.
    if (pText.empty() || pText.size() > 6) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(pText.c_str(), &end, 10);
    // Text left after the digits, as in "12px", refuses the value, and so does a lone "-", where
    // strtol converts nothing.
    if (*end || errno == ERANGE) return std::nullopt;
    return value;
}

// Strict comparisons: rectangles that only share an edge, such as x 0 to 100 beside x 100 to 200,
// do not overlap.
bool Overlaps(const WindowBounds& a, const WindowBounds& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

WindowBounds Centred(WindowBounds pUsable, int pWidth, int pHeight) {
    return {pUsable.x + (pUsable.width - pWidth) / 2, pUsable.y + (pUsable.height - pHeight) / 2, pWidth,
            pHeight};
}

} // namespace

std::optional<WindowPlacement> ParseWindowPlacement(const std::string& pText) {
    std::map<std::string, long> values;
    std::istringstream lines(pText);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) return std::nullopt;
        const std::string key = line.substr(0, eq);
        const std::optional<long> value = ReadNumber(line.substr(eq + 1));
        // emplace does not replace an existing key, so a repeated one shows up here as a failure.
        if (!value || !values.emplace(key, *value).second) return std::nullopt;
    }
    for (const char* key : {"x", "y", "width", "height", "fullscreen"})
        if (!values.count(key)) return std::nullopt;
    // The five known keys are present by now, so a different count means an unknown key.
    if (values.size() != 5) return std::nullopt;
    const auto within = [](long v, long low, long high) { return v >= low && v <= high; };
    // The ranges are checked while the values are still long, so the casts to int below lose
    // nothing.
    if (!within(values["x"], -kLargest, kLargest) || !within(values["y"], -kLargest, kLargest) ||
        !within(values["width"], kSmallest, kLargest) || !within(values["height"], kSmallest, kLargest) ||
        !within(values["fullscreen"], 0, 1))
        return std::nullopt;
    WindowPlacement placement;
    placement.windowed = {static_cast<int>(values["x"]), static_cast<int>(values["y"]),
                          static_cast<int>(values["width"]), static_cast<int>(values["height"])};
    placement.fullscreen = values["fullscreen"] == 1;
    return placement;
}

std::string FormatWindowPlacement(const WindowPlacement& p) {
    return "x=" + std::to_string(p.windowed.x) + "\ny=" + std::to_string(p.windowed.y) +
           "\nwidth=" + std::to_string(p.windowed.width) + "\nheight=" + std::to_string(p.windowed.height) +
           "\nfullscreen=" + (p.fullscreen ? "1" : "0") + "\n";
}

std::optional<WindowPlacement> ReadWindowPlacement(const std::filesystem::path& pFile) {
    // With an error code these calls do not throw. A failed file_size gives the largest possible
    // number, which the size limit refuses too.
    std::error_code error;
    // Anything but a small plain file is not ours to read.
    if (!std::filesystem::is_regular_file(pFile, error) || std::filesystem::file_size(pFile, error) > 4096)
        return std::nullopt;
    std::ifstream in(pFile, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return ParseWindowPlacement(text.str());
}

bool WriteWindowPlacement(const std::filesystem::path& pFile, const WindowPlacement& pPlacement) {
    std::error_code error;
    // A folder or a link in its place is left alone.
    if (std::filesystem::is_symlink(pFile, error) ||
        (std::filesystem::exists(pFile, error) && !std::filesystem::is_regular_file(pFile, error)))
        return false;
    // In the same folder as the target, so the rename stays within one file system.
    const std::filesystem::path temporary = pFile.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << FormatWindowPlacement(pPlacement);
        // Closing flushes the buffer, so a full disk shows in the stream's state before the old
        // file is replaced.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, pFile, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

WindowBounds FirstWindow(WindowBounds pUsable, int pWantedWidth, int pWantedHeight) {
    const int roomWidth = std::max(kSmallest, pUsable.width - kFrameAllowance);
    const int roomHeight = std::max(kSmallest, pUsable.height - kFrameAllowance);
    // The 1.0 keeps a window that already fits from growing. A wanted 1000x2032 on a usable
    // 1920x1080 has room for 1856x1016, so it shrinks by 0.5 to 500x1016 and is centred at (710,
    // 32).
    const double shrink = std::min({1.0, static_cast<double>(roomWidth) / pWantedWidth,
                                    static_cast<double>(roomHeight) / pWantedHeight});
    const int width = std::max(kSmallest, static_cast<int>(pWantedWidth * shrink));
    const int height = std::max(kSmallest, static_cast<int>(pWantedHeight * shrink));
    return Centred(pUsable, width, height);
}

WindowBounds OnDisplays(WindowBounds pRemembered, const std::vector<WindowBounds>& pUsable) {
    if (pUsable.empty()) return pRemembered;
    // The strip a player drags the window by.
    const WindowBounds titleBar{pRemembered.x, pRemembered.y - kFrameAllowance / 2, pRemembered.width,
                                kFrameAllowance};
    // The first display stands in when the title bar touches none; otherwise the first one it
    // touches wins.
    const WindowBounds* display = &pUsable.front();
    bool reachable = false;
    for (const WindowBounds& usable : pUsable)
        if (Overlaps(titleBar, usable)) {
            display = &usable;
            reachable = true;
            break;
        }
    WindowBounds window = pRemembered;
    // The size is only ever reduced. On a lone 1920x1080 display at the origin, a 400x800 window
    // left at (2000, 100) keeps its size under the 1920x1048 limit, but its title bar is out of
    // reach, so it is centred at (760, 140).
    window.width = std::min(window.width, std::max(kSmallest, display->width));
    window.height = std::min(window.height, std::max(kSmallest, display->height - kFrameAllowance / 2));
    if (!reachable) return Centred(*display, window.width, window.height);
    return window;
}

} // namespace platform
