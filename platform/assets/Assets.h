#pragma once
#include <filesystem>
#include <set>
#include <string>

namespace platform {

// Asset keys ("MainScene/ball_001", "Music/xmas") name files below the packaged assets folder.
class AssetStore {
public:
    AssetStore() = default;
    explicit AssetStore(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    // The file for a key with the given extension; empty when it does not exist.
    std::string PathFor(const std::string& key, const char* extension) const;
    // One log line per missing key; the object that wanted it keeps its look.
    void ReportMissing(const std::string& key) const;

    // The packaged folder next to the executable, or share/gridslide when installed.
    static std::filesystem::path DefaultRoot(const char* argv0);

private:
    std::filesystem::path root_;
    mutable std::set<std::string> reported_;
};

} // namespace platform
