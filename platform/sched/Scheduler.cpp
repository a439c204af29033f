#include "platform/sched/Scheduler.h"

#include <algorithm>
#include <vector>

namespace platform {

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

namespace {
// Counts a step or call under way for as long as it runs, even when it throws.
class SteppingScope {
public:
    explicit SteppingScope(int& depth) : depth_(depth) { ++depth_; }
    ~SteppingScope() { --depth_; }
    SteppingScope(const SteppingScope&) = delete;
    SteppingScope& operator=(const SteppingScope&) = delete;

private:
    int& depth_;
};
} // namespace

void Scheduler::Start(Owner owner, Sequence sequence) {
    if (!sequence.Valid()) return;
    Adopt(owner, sequence.Release());
}

void Scheduler::Adopt(Owner owner, Sequence::Handle handle) {
    handle.promise().scheduler = this;
    running_.push_back({owner, handle});
    Step(handle);
}

Scheduler::Running* Scheduler::Find(Sequence::Handle handle) {
    for (auto& r : running_)
        if (r.handle == handle) return &r;
    return nullptr;
}

Scheduler::Owner Scheduler::OwnerOf(Sequence::Handle handle) const {
    for (const auto& r : running_)
        if (r.handle == handle) return r.owner;
    return nullptr;
}

void Scheduler::Step(Sequence::Handle handle) {
    SteppingScope stepping(stepping_);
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
    // Snapshot: sequences started during this pass take their next step in a later frame. Entries stay
    // in the list until the sweep, so a handle of the snapshot is looked up, never dereferenced blindly.
    std::vector<Sequence::Handle> snapshot;
    for (auto& r : running_)
        if (!r.stopped) snapshot.push_back(r.handle);
    for (auto h : snapshot) {
        Running* r = Find(h);
        if (r && !r->stopped && Ready(h.promise(), false)) {
            if (h.promise().wait == WaitKind::Child) h.promise().child = {};
            Step(h);
        }
    }
    // Delayed calls that are due, in the order they were scheduled; copied out first, so a call that
    // schedules or cancels others leaves this loop intact. A call cancelled by an earlier one does not run.
    std::vector<std::shared_ptr<Delayed>> due;
    for (const auto& d : delayed_)
        if (!d->cancelled && now_ >= d->due - 1e-9) due.push_back(d);
    for (const auto& d : due) {
        if (d->cancelled) continue;
        d->cancelled = true; // ran: no longer pending
        auto call = std::move(d->call);
        SteppingScope stepping(stepping_);
        call();
    }
    Sweep();
}

bool Scheduler::RunEndOfFrame() {
    std::vector<Sequence::Handle> snapshot;
    for (auto& r : running_)
        if (!r.stopped && r.handle.promise().wait == WaitKind::EndOfFrame) snapshot.push_back(r.handle);
    for (auto h : snapshot) {
        Running* r = Find(h);
        if (r && !r->stopped && Ready(h.promise(), true)) Step(h);
    }
    Sweep();
    return !snapshot.empty();
}

void Scheduler::Sweep() {
    if (stepping_ > 0) return;
    std::erase_if(delayed_, [](const auto& d) { return d->cancelled; });
    // Stopped sequences are freed; a finished one once no live parent waits on it.
    for (auto it = running_.begin(); it != running_.end();) {
        bool awaited = false;
        for (auto& r : running_)
            if (!r.stopped && r.handle.promise().wait == WaitKind::Child &&
                r.handle.promise().child == it->handle)
                awaited = true;
        if (it->stopped || (it->handle.promise().done && !awaited)) {
            it->handle.destroy();
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Scheduler::Idle() const {
    for (const auto& r : running_)
        if (!r.stopped && !r.handle.promise().done) return false;
    for (const auto& d : delayed_)
        if (!d->cancelled) return false;
    return true;
}

bool Scheduler::WantsNextFrame() const {
    for (const auto& r : running_) {
        if (r.stopped || r.handle.promise().done) continue;
        const WaitKind wait = r.handle.promise().wait;
        if (wait != WaitKind::Seconds && wait != WaitKind::Child) return true;
    }
    return false;
}

double Scheduler::NextDue() const {
    double next = -1;
    auto take = [&next](double t) { next = next < 0 ? t : std::min(next, t); };
    for (const auto& r : running_)
        if (!r.stopped && !r.handle.promise().done && r.handle.promise().wait == WaitKind::Seconds)
            take(r.handle.promise().resumeAt);
    for (const auto& d : delayed_)
        if (!d->cancelled) take(d->due);
    return next;
}

void Scheduler::Invoke(Owner owner, std::string name, double delaySeconds, std::function<void()> call) {
    delayed_.push_back(
        std::make_shared<Delayed>(Delayed{owner, std::move(name), now_ + delaySeconds, std::move(call)}));
}

void Scheduler::CancelInvoke(Owner owner, const std::string& name) {
    for (auto& d : delayed_)
        if (d->owner == owner && d->name == name) d->cancelled = true;
    Sweep();
}

void Scheduler::CancelInvoke(Owner owner) {
    for (auto& d : delayed_)
        if (d->owner == owner) d->cancelled = true;
    Sweep();
}

bool Scheduler::IsInvoking(Owner owner, const std::string& name) const {
    for (const auto& d : delayed_)
        if (!d->cancelled && d->owner == owner && d->name == name) return true;
    return false;
}

void Scheduler::StopAll(Owner owner) {
    for (auto& d : delayed_)
        if (d->owner == owner) d->cancelled = true;
    for (auto& r : running_)
        if (r.owner == owner) r.stopped = true;
    Sweep();
}

int Scheduler::RunningCount(Owner owner) const {
    int n = 0;
    for (const auto& r : running_)
        if (r.owner == owner && !r.stopped && !r.handle.promise().done) ++n;
    return n;
}

} // namespace platform
