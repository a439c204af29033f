#pragma once
#include <map>
#include <memory>
#include <set>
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
    // The window has shown its first frame: a device that waits for it may open now.
    virtual void FirstFrameShown() {}
    // How often each clip was started (what tests and the automation mode look at).
    const std::map<std::string, int>& PlayCounts() const { return playCounts_; }
    // Everything playing holds still while paused and goes on from there when resumed; what starts in
    // between starts held.
    void SetPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        PausedChanged();
    }
    bool Paused() const { return paused_; }

protected:
    void Count(const std::string& clipKey) { ++playCounts_[clipKey]; }
    virtual void PausedChanged() {}

private:
    std::map<std::string, int> playCounts_;
    bool paused_ = false;
};

// No sound at all: headless runs and machines without an audio device. A looping clip counts as
// playing until it is stopped (so music is not started twice); a single shot ends at once.
class SilentAudio : public AudioBackend {
public:
    int Play(const std::string& clipKey, bool loop, float) override {
        Count(clipKey);
        if (!loop) return -1;
        looping_.insert(nextChannel_);
        return nextChannel_++;
    }
    void Stop(int channel) override { looping_.erase(channel); }
    bool IsPlaying(int channel) const override { return looping_.count(channel) != 0; }

private:
    std::set<int> looping_;
    int nextChannel_ = 0;
};

// SDL2_mixer, its device opened on a thread of its own; silent (with one log line) when no audio
// device opens.
std::unique_ptr<AudioBackend> MakeMixerAudio(const AssetStore& assets);

} // namespace platform
