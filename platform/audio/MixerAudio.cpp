#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/device/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

namespace platform {
namespace {

// Clips that loop are music: one at a time, streamed from its file instead of decoded whole. The other
// clips are short and kept decoded, at the device's format: mono, like every clip the game has, so a
// clip takes no more memory than its file.
class MixerAudio : public AudioBackend {
public:
    explicit MixerAudio(const AssetStore& assets) : assets_(assets) {
        // Opening a device takes tens of milliseconds, even the dummy one: it opens beside the first
        // frames. What is asked before it is ready: music starts once it is, a single shot is not heard.
#ifdef __EMSCRIPTEN__
        Opened(Open());
#else
        opener_ = std::thread([this] {
            Opened(Open());
            SDL_TLSCleanup(); // SDL keeps an error message per thread; a thread it did not start must free it
        });
#endif
    }
    ~MixerAudio() override {
#ifndef __EMSCRIPTEN__
        if (opener_.joinable()) opener_.join();
#endif
        if (state_ != State::Open) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        music_.reset();
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    int Play(const std::string& clipKey, bool loop, float volume) override {
        Count(clipKey);
        std::lock_guard lock(mutex_);
        if (loop) {
            if (state_ == State::Opening) {
                pendingMusic_ = {clipKey, volume};
                return kMusicChannel;
            }
            return state_ == State::Open && StartMusic(clipKey, volume) ? kMusicChannel : -1;
        }
        if (state_ != State::Open) return -1;
        Mix_Chunk* chunk = Load(clipKey);
        if (!chunk) return -1;
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        return channel;
    }
    void Stop(int channel) override {
        std::lock_guard lock(mutex_);
        if (channel == kMusicChannel) {
            pendingMusic_.reset();
            if (state_ == State::Open) Mix_HaltMusic();
        } else if (channel >= 0 && state_ == State::Open) {
            Mix_HaltChannel(channel);
        }
    }
    bool IsPlaying(int channel) const override {
        std::lock_guard lock(mutex_);
        if (channel == kMusicChannel)
            return pendingMusic_.has_value() || (state_ == State::Open && Mix_PlayingMusic() != 0);
        return channel >= 0 && state_ == State::Open && Mix_Playing(channel) != 0;
    }

private:
    enum class State { Opening, Open, Silent };
    static constexpr int kMusicChannel = 1 << 20; // beyond the mixer's channels
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    struct MusicFree {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };
    struct PendingMusic {
        std::string key;
        float volume;
    };

    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(24);
        return true;
    }
    void Opened(bool open) {
        std::lock_guard lock(mutex_);
        state_ = open ? State::Open : State::Silent;
        if (!open) Log(std::string("no audio device, playing silently: ") + Mix_GetError());
        if (open && pendingMusic_) StartMusic(pendingMusic_->key, pendingMusic_->volume);
        pendingMusic_.reset();
    }

    bool StartMusic(const std::string& key, float volume) {
        Mix_HaltMusic();
        music_.reset();
        const std::string path = assets_.PathFor(key, ".wav");
        music_.reset(path.empty() ? nullptr : Mix_LoadMUS(path.c_str()));
        if (!music_) {
            assets_.ReportMissing(key);
            return false;
        }
        Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
        return Mix_PlayMusic(music_.get(), -1) == 0;
    }

    Mix_Chunk* Load(const std::string& key) {
        auto it = chunks_.find(key);
        if (it != chunks_.end()) return it->second.get();
        // A compressed clip (the browser build's) is taken before the generated WAV.
        std::string path = assets_.PathFor(key, ".ogg");
        if (path.empty()) path = assets_.PathFor(key, ".wav");
        Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
        if (!chunk) assets_.ReportMissing(key);
        return chunks_.emplace(key, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk)).first->second.get();
    }

    const AssetStore& assets_;
    mutable std::mutex mutex_; // the mixer is used from the opening thread once, then the main thread
    State state_ = State::Opening;
    std::optional<PendingMusic> pendingMusic_;
    std::unique_ptr<Mix_Music, MusicFree> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
#ifndef __EMSCRIPTEN__
    std::thread opener_;
#endif
};

} // namespace

std::unique_ptr<AudioBackend> MakeMixerAudio(const AssetStore& assets) {
    return std::make_unique<MixerAudio>(assets);
}

} // namespace platform
