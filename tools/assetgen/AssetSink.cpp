/*
 * Queues picture and sound jobs under unique keys, then runs them on several threads and writes
 * PNG and WAV files. Png and Wav register key and path at once through PathFor and leave a closure
 * in pending_ for Run. Finish lists the keys recorded at queueing time, whether or not their jobs
 * have run. The mutex guards keys_ alone; workers read pending_ without a lock, so nothing may be
 * queued while Run is at work.
 */
#include "AssetSink.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace assetgen {

namespace {

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

AssetSink::AssetSink(std::filesystem::path root) : root_(std::move(root)) {
    std::filesystem::create_directories(root_);
}

std::filesystem::path AssetSink::PathFor(const std::string& key, const char* extension) {
    std::filesystem::path path = root_ / (key + extension);
    std::filesystem::create_directories(path.parent_path());
    // The duplicate check and the insertion share one lock, so two callers cannot both register
    // the same key. A repeated key throws before its job is queued.
    std::lock_guard lock(mutex_);
    if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) {
        throw std::logic_error("asset key generated twice: " + key);
    }
    keys_.push_back(key);
    return path;
}

void AssetSink::Png(const std::string& key, std::function<Canvas()> draw) {
    pending_.push_back([path = PathFor(key, ".png"), draw = std::move(draw)] { draw().SavePng(path); });
}

void AssetSink::Wav(const std::string& key, int channels, std::function<std::vector<float>()> synthesise) {
    pending_.push_back([this, path = PathFor(key, ".wav"), channels, synthesise = std::move(synthesise)] {
        WriteWav(path, synthesise(), channels);
    });
}

void AssetSink::Run(unsigned threads) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto worker = [&] {
        // The atomic counter hands each index to exactly one worker. A failing job is caught
        // because an exception leaving a std::thread ends the program; the worker then goes on
        // with the next job.
        for (std::size_t i = next++; i < pending_.size(); i = next++) {
            try {
                pending_[i]();
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 4 means three pool threads, and 0 counts
    // as 1.
    for (unsigned t = 1; t < std::max(threads, 1u); ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    pending_.clear();
    if (failure) std::rethrow_exception(failure);
}

void AssetSink::WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data chunk's head make 36.
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, static_cast<std::uint32_t>(channels), 2);
    PutLe(out, kSampleRate, 4);
    PutLe(out, static_cast<std::uint32_t>(kSampleRate * channels * 2), 4);
    PutLe(out, static_cast<std::uint32_t>(channels * 2), 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping first keeps the product within 16 bits: 1.5 is written as 32767, -1 as -32767.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutLe(out, static_cast<std::uint16_t>(v), 2);
    }
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> AssetSink::Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> sorted = keys_;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

void AssetSink::Finish() {
    // The game creates its tables itself; the packaged file only has to exist.
    std::ofstream(root_ / "database.sqlite", std::ios::binary | std::ios::trunc);
    std::ofstream list(root_ / "asset-keys.txt", std::ios::trunc);
    for (const std::string& key : Keys()) list << key << '\n';
    if (!list) throw std::runtime_error("cannot write " + (root_ / "asset-keys.txt").string());
}

} // namespace assetgen
