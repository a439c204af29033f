#pragma once
#include <map>
#include <memory>
#include <string>

namespace platform {

class AssetStore;

// Plays clips by asset key. Channels are small integers; -1 means nothing is playing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int Play(const std::string& clipKey, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    // How often each clip was started (what tests and the automation mode look at).
    const std::map<std::string, int>& PlayCounts() const { return playCounts_; }

protected:
    void Count(const std::string& clipKey) { ++playCounts_[clipKey]; }

private:
    std::map<std::string, int> playCounts_;
};

// No sound at all: headless runs and machines without an audio device.
class SilentAudio : public AudioBackend {
public:
    int Play(const std::string& clipKey, bool, float) override {
        Count(clipKey);
        return -1;
    }
    void Stop(int) override {}
    bool IsPlaying(int) const override { return false; }
};

// SDL2_mixer; falls back to silence (with one log line) when no audio device opens.
std::unique_ptr<AudioBackend> MakeMixerAudio(const AssetStore& assets);

} // namespace platform
