#pragma once
#include "platform/sched/Sequence.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Runs the sequences and delayed calls of behaviours on the engine's clock. Everything belongs to an
// owner (a behaviour); when the owner goes away its sequences and calls are dropped with it.
//
// Nothing is freed while a step or a call runs: stopping marks a sequence, cancelling marks a call, and
// a sweep frees what is marked once no step is running. So a sequence may stop its own owner's
// sequences, destroy its object or load a scene, and a delayed call may cancel the next one.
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
    bool Idle() const;
    // Engine time of the next delayed call or seconds wait; a negative value when there is none.
    double NextDue() const;
    // A sequence waits for the next frame or the end of a frame (or has not run its first step).
    bool WantsNextFrame() const;

    // Frame steps: resume sequences whose seconds or next-frame wait is over and run due calls.
    void RunFrame(double now, long long frame);
    // Returns whether a sequence was resumed.
    bool RunEndOfFrame();

    double Now() const { return now_; }
    long long Frame() const { return frame_; }
    // Sequences and calls held, stopped ones not yet swept included (tests of the sweep).
    size_t HeldCount() const { return running_.size() + delayed_.size(); }

private:
    friend struct Sequence::ChildAwaiter;
    struct Running {
        Owner owner;
        Sequence::Handle handle;
        bool stopped = false;
    };
    struct Delayed {
        Owner owner;
        std::string name;
        double due;
        std::function<void()> call;
        bool cancelled = false;
    };
    void Adopt(Owner owner, Sequence::Handle handle);
    void Step(Sequence::Handle handle);
    bool Ready(const Sequence::promise_type& p, bool endOfFrame) const;
    void Sweep();
    Running* Find(Sequence::Handle handle);
    Owner OwnerOf(Sequence::Handle handle) const;

    std::list<Running> running_;
    std::vector<std::shared_ptr<Delayed>> delayed_;
    double now_ = 0;
    long long frame_ = 0;
    int stepping_ = 0; // steps and calls under way: no sweep inside them
};

} // namespace platform
