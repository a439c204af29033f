/*
 * Ties a behaviour to the engine: it registers when attached, and its coroutines and delayed calls
 * go to the engine's scheduler with the behaviour itself as their owner. Once its owner is due to
 * be destroyed, new ones are dropped.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Engine.h"

namespace platform {

Behaviour::~Behaviour() {
    // Without a current engine there is nothing to undo. Otherwise the scheduled work must stop
    // here, since it is held under this object's address.
    if (Engine* e = Engine::Current()) {
        e->Sched().StopAll(this);
        e->Forget(*this);
    }
}

void Behaviour::Attached() {
    Engine::Instance().Register(*this);
}

Engine& Behaviour::GetEngine() const {
    return Engine::Instance();
}

bool Behaviour::Leaving() const {
    return Owner() && Owner()->PendingDestroy();
}

void Behaviour::StartCoroutine(Sequence sequence) {
    if (Leaving()) return; // the sequence is dropped unstarted
    GetEngine().Sched().Start(this, std::move(sequence));
}

void Behaviour::Invoke(std::string name, double delaySeconds, std::function<void()> call) {
    if (Leaving()) return;
    GetEngine().Sched().Invoke(this, std::move(name), delaySeconds, std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) {
    GetEngine().Sched().CancelInvoke(this, name);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return GetEngine().Sched().IsInvoking(this, name);
}

void Behaviour::StopAllCoroutines() {
    GetEngine().Sched().StopAll(this);
}

} // namespace platform
