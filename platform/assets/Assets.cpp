/*
 * Turns asset keys into file paths below a root folder, and finds that folder from the running
 * program's location. An empty path means there is no such file.
 */
#include "platform/assets/Assets.h"

#include "platform/device/Log.h"

#include <system_error>

namespace platform {

std::string AssetStore::PathFor(const std::string& key, const char* extension) const {
    // Keys come from the game's own code, but never let one climb out of the assets folder.
    if (key.empty() || key.find("..") != std::string::npos || key.front() == '/') return {};
    // The extension is joined as text: "Music/xmas" with ".wav" gives root/Music/xmas.wav.
    std::filesystem::path p = root_ / (key + extension);
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec) ? p.string() : std::string{};
}

void AssetStore::ReportMissing(const std::string& key) const {
    // insert() tells whether the key is new, so repeats stay quiet.
    if (reported_.insert(key).second) Log("asset \"" + key + "\" not found under " + root_.string());
}

std::filesystem::path AssetStore::DefaultRoot(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
    std::filesystem::path dir = exe.parent_path();
    if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
    // For /usr/bin/game this gives /usr/share/gridslide.
    return dir.parent_path() / "share" / "gridslide";
}

} // namespace platform
