#pragma once
// Frame-stepped sequences as C++20 coroutines. A sequence runs its first step when it is started and
// then suspends on one of the waits below; the scheduler resumes it once its wait is over.

#include "platform/sched/Coroutine.h"
#include <exception>
#include <utility>

namespace platform {

class Scheduler;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Child };

class Sequence {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;                       // WaitKind::Seconds: engine time to resume at
        long long frameReady = 0;                  // WaitKind::NextFrame: first frame it may resume in
        std::coroutine_handle<promise_type> child; // WaitKind::Child: the sequence being awaited
        bool done = false;
        Scheduler* scheduler = nullptr;
        std::exception_ptr error; // raised inside the sequence; rethrown to whoever stepped it

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence starts it under the same owner and resumes the awaiting one when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Wait a number of seconds of engine time.
struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Wait until the next frame's update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Wait until the current frame has been rendered (screen read-back happens here).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace platform
