#pragma once
// Decodes PNG byte blocks on worker threads, so that a screen full of stored pictures opens without
// the main thread waiting for them. Results are collected on the main thread between frames.

#include "platform/render/PixelImage.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

class PngDecodeQueue {
public:
    struct Result {
        int tag = 0;
        std::optional<PixelImage> picture; // none: the bytes were not a PNG
    };

    // 0 threads: as many as the machine has, at most four.
    explicit PngDecodeQueue(int pThreads = 0);
    // Stops the workers; pictures not decoded yet are dropped.
    ~PngDecodeQueue();
    PngDecodeQueue(const PngDecodeQueue&) = delete;
    PngDecodeQueue& operator=(const PngDecodeQueue&) = delete;

    // Queues a picture; `pTag` comes back with its result. Pictures are decoded in the order given. With
    // a size (pixels, both above 0) the picture comes back at that size, averaged down: a picture shown
    // small is held small.
    void Submit(int pTag, std::vector<std::uint8_t> pBytes, int pWidth = 0, int pHeight = 0);
    // The results finished since the last call, in no particular order.
    std::vector<Result> TakeFinished();
    // Blocks until everything submitted so far has been decoded.
    void WaitAll();
    // Pictures submitted and not yet taken.
    int Outstanding() const;

private:
    struct Job {
        int tag;
        std::vector<std::uint8_t> bytes;
        int width = 0, height = 0;
    };
    void Work(std::stop_token pStop);

    mutable std::mutex mutex_;
    std::condition_variable_any jobReady_;
    std::condition_variable allDone_;
    std::deque<Job> jobs_;
    std::vector<Result> finished_;
    int busy_ = 0;
    int outstanding_ = 0;
    std::vector<std::jthread> workers_;
};

} // namespace platform
