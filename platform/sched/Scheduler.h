#pragma once
#include "platform/sched/Sequence.h"

#include <functional>
#include <list>
#include <string>

namespace platform {

// Runs the sequences and delayed calls of behaviours on the engine's clock. Everything belongs to an
// owner (a behaviour); when the owner goes away its sequences and calls are dropped with it.
class Scheduler {
public:
    using Owner = const void*;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a sequence: its first step runs now.
    void Start(Owner owner, Sequence sequence);
    void Invoke(Owner owner, std::string name, double delaySeconds, std::function<void()> call);
    void CancelInvoke(Owner owner, const std::string& name);
    void CancelInvoke(Owner owner);
    bool IsInvoking(Owner owner, const std::string& name) const;
    void StopAll(Owner owner);
    int RunningCount(Owner owner) const;
    // Nothing is waiting to run: no sequence and no delayed call.
    bool Idle() const { return running_.empty() && delayed_.empty(); }

    // Frame steps: resume sequences whose seconds or next-frame wait is over and run due calls.
    void RunFrame(double now, long long frame);
    void RunEndOfFrame();

    double Now() const { return now_; }
    long long Frame() const { return frame_; }

    // The scheduler whose sequence is being stepped (used by the waits).
    static Scheduler* Current();

private:
    friend struct Sequence::ChildAwaiter;
    struct Running {
        Owner owner;
        Sequence::Handle handle;
    };
    struct Delayed {
        Owner owner;
        std::string name;
        double due;
        std::function<void()> call;
    };
    void Adopt(Owner owner, Sequence::Handle handle);
    void Step(Sequence::Handle handle);
    bool Ready(const Sequence::promise_type& p, bool endOfFrame) const;
    void Sweep();
    Owner OwnerOf(Sequence::Handle handle) const;

    std::list<Running> running_;
    std::list<Delayed> delayed_;
    double now_ = 0;
    long long frame_ = 0;
};

} // namespace platform
