#include "platform/sched/Scheduler.h"

#include <vector>

namespace platform {

namespace {
Scheduler* gCurrentScheduler = nullptr;

// Makes a scheduler current for the duration of a step, restoring the previous one after.
class CurrentScope {
public:
    explicit CurrentScope(Scheduler* s) : previous_(gCurrentScheduler) { gCurrentScheduler = s; }
    ~CurrentScope() { gCurrentScheduler = previous_; }

private:
    Scheduler* previous_;
};
} // namespace

Scheduler* Scheduler::Current() {
    return gCurrentScheduler;
}

Scheduler::~Scheduler() {
    for (auto& r : running_)
        if (r.handle) r.handle.destroy();
}

void WaitForSeconds::await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = WaitKind::Seconds;
    h.promise().resumeAt = (h.promise().scheduler ? h.promise().scheduler->Now() : 0) + seconds;
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = WaitKind::NextFrame;
    h.promise().frameReady = (h.promise().scheduler ? h.promise().scheduler->Frame() : 0) + 1;
}

void EndOfFrame::await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = WaitKind::EndOfFrame;
}

bool Sequence::ChildAwaiter::await_suspend(Handle parent) {
    Scheduler* s = parent.promise().scheduler;
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = child;
    s->Adopt(s->OwnerOf(parent), child);
    if (child.promise().done) {
        parent.promise().wait = WaitKind::None;
        parent.promise().child = {};
        return false; // the child finished in its first step: go on at once
    }
    return true;
}

void Scheduler::Start(Owner owner, Sequence sequence) {
    if (!sequence.Valid()) return;
    Adopt(owner, sequence.Release());
}

void Scheduler::Adopt(Owner owner, Sequence::Handle handle) {
    handle.promise().scheduler = this;
    running_.push_back({owner, handle});
    Step(handle);
}

Scheduler::Owner Scheduler::OwnerOf(Sequence::Handle handle) const {
    for (const auto& r : running_)
        if (r.handle == handle) return r.owner;
    return nullptr;
}

void Scheduler::Step(Sequence::Handle handle) {
    CurrentScope scope(this);
    handle.promise().wait = WaitKind::None;
    handle.resume();
    // An error escaping a sequence reaches the frame loop like any other, instead of ending the process.
    if (handle.promise().error) std::rethrow_exception(std::exchange(handle.promise().error, nullptr));
}

bool Scheduler::Ready(const Sequence::promise_type& p, bool endOfFrame) const {
    if (p.done) return false;
    switch (p.wait) {
    case WaitKind::Seconds:
        return !endOfFrame && now_ >= p.resumeAt - 1e-9;
    case WaitKind::NextFrame:
        return !endOfFrame && frame_ >= p.frameReady;
    case WaitKind::EndOfFrame:
        return endOfFrame;
    case WaitKind::Child:
        return p.child.promise().done;
    case WaitKind::None:
        return false;
    }
    return false;
}

void Scheduler::RunFrame(double now, long long frame) {
    now_ = now;
    frame_ = frame;
    // Snapshot: sequences started during this pass take their next step in a later frame.
    std::vector<Sequence::Handle> snapshot;
    for (auto& r : running_) snapshot.push_back(r.handle);
    for (auto h : snapshot) {
        bool alive = false;
        for (auto& r : running_) alive = alive || r.handle == h;
        if (alive && Ready(h.promise(), false)) {
            if (h.promise().wait == WaitKind::Child) h.promise().child = {};
            Step(h);
        }
    }
    // Delayed calls that are due, in the order they were scheduled.
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (now_ >= it->due - 1e-9) {
            auto call = std::move(it->call);
            it = delayed_.erase(it);
            call();
        } else {
            ++it;
        }
    }
    Sweep();
}

void Scheduler::RunEndOfFrame() {
    std::vector<Sequence::Handle> snapshot;
    for (auto& r : running_)
        if (r.handle.promise().wait == WaitKind::EndOfFrame) snapshot.push_back(r.handle);
    for (auto h : snapshot) {
        bool alive = false;
        for (auto& r : running_) alive = alive || r.handle == h;
        if (alive && Ready(h.promise(), true)) Step(h);
    }
    Sweep();
}

void Scheduler::Sweep() {
    // A finished child is destroyed once its parent has seen it end.
    for (auto it = running_.begin(); it != running_.end();) {
        bool awaited = false;
        for (auto& r : running_)
            if (r.handle.promise().wait == WaitKind::Child && r.handle.promise().child == it->handle)
                awaited = true;
        if (it->handle.promise().done && !awaited) {
            it->handle.destroy();
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
}

void Scheduler::Invoke(Owner owner, std::string name, double delaySeconds, std::function<void()> call) {
    delayed_.push_back({owner, std::move(name), now_ + delaySeconds, std::move(call)});
}

void Scheduler::CancelInvoke(Owner owner, const std::string& name) {
    delayed_.remove_if([&](const Delayed& d) { return d.owner == owner && d.name == name; });
}

void Scheduler::CancelInvoke(Owner owner) {
    delayed_.remove_if([&](const Delayed& d) { return d.owner == owner; });
}

bool Scheduler::IsInvoking(Owner owner, const std::string& name) const {
    for (const auto& d : delayed_)
        if (d.owner == owner && d.name == name) return true;
    return false;
}

void Scheduler::StopAll(Owner owner) {
    CancelInvoke(owner);
    for (auto it = running_.begin(); it != running_.end();) {
        if (it->owner == owner) {
            it->handle.destroy();
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
}

int Scheduler::RunningCount(Owner owner) const {
    int n = 0;
    for (const auto& r : running_)
        if (r.owner == owner && !r.handle.promise().done) ++n;
    return n;
}

} // namespace platform
