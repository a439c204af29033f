#pragma once
// Independent pieces of work spread over a few threads, the caller waiting for all of them; where
// threads are not to be had (the browser) they run one after the other on the caller's thread.

#include <cstddef>
#include <functional>

namespace platform {

// Runs work(0) .. work(count - 1), each exactly once, on up to four threads; returns when all are done.
void RunInParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace platform
