/*
 * Ties sounds, particle bursts and mesh effects to the running engine and scene: playing stores an
 * audio channel or a start time, which the IsPlaying checks then hold against the engine's audio
 * or clock.
 */
#include "platform/engine/Components.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace platform {

bool BaseMeshEffect::IsActive() const {
    return enabled && (!Owner() || Owner()->ActiveInHierarchy());
}

// Components that talk to the engine.
void AudioSource::Play() {
    ++playCount_;
    Engine* e = Engine::Current();
    if (!e) return;
    // One source is one voice: playing again replaces what it played.
    if (channel_ >= 0) e->Audio().Stop(channel_);
    channel_ = e->Audio().Play(clipKey, loop, volume);
}

void AudioSource::Stop() {
    if (Engine* e = Engine::Current()) e->Audio().Stop(channel_);
    channel_ = -1;
}

bool AudioSource::IsPlaying() const {
    Engine* e = Engine::Current();
    return e && e->Audio().IsPlaying(channel_);
}

void ParticleEffect::Play() {
    ++playCount_;
    if (Engine* e = Engine::Current()) startedAt_ = e->Time();
}

bool ParticleEffect::IsPlaying() const {
    Engine* e = Engine::Current();
    // A negative start means never played; a burst begun at 5 with duration 1 is over at exactly
    // 6.
    return e && startedAt_ >= 0 && e->Time() - startedAt_ < duration;
}

} // namespace platform
