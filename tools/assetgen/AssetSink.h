#pragma once
// Writes generated assets under their keys and remembers every key written.

#include "Canvas.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace assetgen {

class AssetSink {
public:
    explicit AssetSink(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    // "MainScene/ball_001" -> ROOT/MainScene/ball_001.png
    void Png(const std::string& key, const Canvas& canvas);
    // Interleaved samples in -1..1, written as 16-bit PCM at 44100 Hz.
    void Wav(const std::string& key, const std::vector<float>& samples, int channels);
    // The sorted key list, one per line, and the empty packaged database.
    void Finish();

    std::vector<std::string> Keys() const;

private:
    std::filesystem::path PathFor(const std::string& key, const char* extension);

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::vector<std::string> keys_;
};

constexpr int kSampleRate = 44100;

} // namespace assetgen
