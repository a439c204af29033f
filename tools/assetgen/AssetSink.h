#pragma once
// Writes generated assets under their keys and remembers every key written.

#include "Canvas.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace assetgen {

class AssetSink {
public:
    explicit AssetSink(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    // "MainScene/ball_001" -> ROOT/MainScene/ball_001.png. The picture is drawn later, by Run.
    void Png(const std::string& key, std::function<Canvas()> draw);
    // Interleaved samples in -1..1, written as 16-bit PCM at 44100 Hz; synthesised later, by Run.
    void Wav(const std::string& key, int channels, std::function<std::vector<float>()> synthesise);
    // Draws and writes every queued asset on up to `threads` threads. Each asset depends only on
    // its own code, so the files are the same whatever the thread count.
    void Run(unsigned threads);
    // The sorted key list, one per line, and the empty packaged database.
    void Finish();

    std::vector<std::string> Keys() const;

private:
    std::filesystem::path PathFor(const std::string& key, const char* extension);
    void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels);

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::vector<std::string> keys_;
    std::vector<std::function<void()>> pending_;
};

constexpr int kSampleRate = 44100;

} // namespace assetgen
