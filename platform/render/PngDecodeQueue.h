#pragma once
// Decodes PNG byte blocks on worker threads, so that a screen full of stored pictures opens without
// the main thread waiting for them. Results are collected on the main thread between frames.
// Built with GRIDSLIDE_NO_THREADS (the browser), it decodes on the main thread instead, one picture
// per collection, so a screen full of pictures still opens at once and fills in frame by frame.

#include "platform/render/PixelImage.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>
#if !GRIDSLIDE_NO_THREADS
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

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
    // Decodes one job's picture, at its size when it names one (both forms share it).
    static Result Decode(const Job& pJob);

    std::deque<Job> jobs_;
    std::vector<Result> finished_;
    int outstanding_ = 0;
#if !GRIDSLIDE_NO_THREADS
    void Work(std::stop_token pStop);

    mutable std::mutex mutex_;
    std::condition_variable_any jobReady_;
    std::condition_variable allDone_;
    int busy_ = 0;
    std::vector<std::jthread> workers_;
#endif
};

} // namespace platform
