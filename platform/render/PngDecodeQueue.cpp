/*
 * Turns queued PNG bytes into pictures, resized on request. Submit adds a job, a worker takes the
 * oldest, decodes it and stores the result, and TakeFinished hands over what has gathered. One
 * mutex guards the queue, the results and both counters.
 */
#include "platform/render/PngDecodeQueue.h"

#include "platform/render/ImageSampling.h"
#include "platform/render/PngCodec.h"

namespace platform {

PngDecodeQueue::Result PngDecodeQueue::Decode(const Job& pJob) {
    Result result{pJob.tag, DecodePng(pJob.bytes)};
    if (result.picture && pJob.width > 0 && pJob.height > 0 &&
        (pJob.width != result.picture->width || pJob.height != result.picture->height))
        result.picture = ResizeByArea(*result.picture, pJob.width, pJob.height);
    return result;
}

} // namespace platform

#if !GRIDSLIDE_NO_THREADS

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>

namespace platform {

PngDecodeQueue::PngDecodeQueue(int pThreads) {
    // The PNG loader initialises itself on first use; do that here, on one thread, not in a race.
    IMG_Init(IMG_INIT_PNG);
    int threads = pThreads;
    // hardware_concurrency may return 0 when the number is unknown; the clamp then gives one
    // worker.
    if (threads <= 0) threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    for (int i = 0; i < threads; ++i)
        workers_.emplace_back([this](std::stop_token stop) {
            Work(stop);
            SDL_TLSCleanup(); // SDL keeps an error message per thread; a thread it did not start must free it
        });
}

PngDecodeQueue::~PngDecodeQueue() {
    {
        std::lock_guard lock(mutex_);
        // A stopped worker still takes jobs while any are queued, so without this the join below
        // would wait for the whole backlog to be decoded.
        jobs_.clear();
    }
    for (auto& worker : workers_) worker.request_stop();
    jobReady_.notify_all();
    workers_.clear(); // joins
}

void PngDecodeQueue::Submit(int pTag, std::vector<std::uint8_t> pBytes, int pWidth, int pHeight) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({pTag, std::move(pBytes), pWidth, pHeight});
        ++outstanding_;
    }
    jobReady_.notify_one();
}

std::vector<PngDecodeQueue::Result> PngDecodeQueue::TakeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<Result> taken;
    taken.swap(finished_);
    // The count falls on collection, not on decoding: 3 submitted and 2 finished leaves 1.
    outstanding_ -= static_cast<int>(taken.size());
    return taken;
}

void PngDecodeQueue::WaitAll() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, as a worker may still be decoding the job it removed.
    allDone_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

int PngDecodeQueue::Outstanding() const {
    std::lock_guard lock(mutex_);
    return outstanding_;
}

void PngDecodeQueue::Work(std::stop_token pStop) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // False only when a stop is requested and the queue is empty.
            if (!jobReady_.wait(lock, pStop, [this] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Raised under the same lock as the removal, so WaitAll cannot miss a job in between.
            ++busy_;
        }
        // Runs unlocked, so other workers and callers are not held up by a decode.
        Result result = Decode(job);
        {
            std::lock_guard lock(mutex_);
            finished_.push_back(std::move(result));
            --busy_;
        }
        allDone_.notify_all();
    }
}

} // namespace platform

#endif
