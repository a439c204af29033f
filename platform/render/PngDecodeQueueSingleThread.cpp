// The single-threaded form of PngDecodeQueue, for builds without threads (the browser).
#include "platform/render/PngDecodeQueue.h"

#if GRIDSLIDE_NO_THREADS

#include <SDL_image.h>

namespace platform {

PngDecodeQueue::PngDecodeQueue(int) {
    IMG_Init(IMG_INIT_PNG);
}

PngDecodeQueue::~PngDecodeQueue() = default;

void PngDecodeQueue::Submit(int pTag, std::vector<std::uint8_t> pBytes, int pWidth, int pHeight) {
    jobs_.push_back({pTag, std::move(pBytes), pWidth, pHeight});
    ++outstanding_;
}

std::vector<PngDecodeQueue::Result> PngDecodeQueue::TakeFinished() {
    // One picture per call: the frame that collects it stays short.
    if (finished_.empty() && !jobs_.empty()) {
        finished_.push_back(Decode(jobs_.front()));
        jobs_.pop_front();
    }
    std::vector<Result> taken;
    taken.swap(finished_);
    outstanding_ -= static_cast<int>(taken.size());
    return taken;
}

void PngDecodeQueue::WaitAll() {
    for (; !jobs_.empty(); jobs_.pop_front()) finished_.push_back(Decode(jobs_.front()));
}

int PngDecodeQueue::Outstanding() const {
    return outstanding_;
}

} // namespace platform

#endif
