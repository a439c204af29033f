#include "platform/render/ParallelWork.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace platform {

void RunInParallel(size_t count, const std::function<void(size_t)>& work) {
#ifdef __EMSCRIPTEN__
    for (size_t i = 0; i < count; ++i) work(i);
#else
    const size_t threads =
        std::min<size_t>(count, std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4));
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i) work(i);
        return;
    }
    std::atomic<size_t> next{0};
    const auto take = [&] {
        for (size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back([&take] {
            take();
            SDL_TLSCleanup(); // SDL keeps an error message per thread; a thread it did not start must free it
        });
    take();
    for (auto& helper : helpers) helper.join();
#endif
}

} // namespace platform
