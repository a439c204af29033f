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

// The mixer's functions the game calls.
#define GRIDSLIDE_MIXER_FUNCTIONS(F)                                                                         \
    F(Mix_OpenAudio)                                                                                         \
    F(Mix_CloseAudio)                                                                                        \
    F(Mix_AllocateChannels)                                                                                  \
    F(Mix_LoadWAV_RW)                                                                                        \
    F(Mix_FreeChunk)                                                                                         \
    F(Mix_PlayChannelTimed)                                                                                  \
    F(Mix_Volume)                                                                                            \
    F(Mix_Playing)                                                                                           \
    F(Mix_HaltChannel)                                                                                       \
    F(Mix_LoadMUS)                                                                                           \
    F(Mix_FreeMusic)                                                                                         \
    F(Mix_PlayMusic)                                                                                         \
    F(Mix_VolumeMusic)                                                                                       \
    F(Mix_PlayingMusic)                                                                                      \
    F(Mix_HaltMusic)                                                                                         \
    F(Mix_Pause)                                                                                             \
    F(Mix_Resume)                                                                                            \
    F(Mix_PauseMusic)                                                                                        \
    F(Mix_ResumeMusic)

struct Mixer {
#define GRIDSLIDE_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
    GRIDSLIDE_MIXER_FUNCTIONS(GRIDSLIDE_MIXER_MEMBER)
#undef GRIDSLIDE_MIXER_MEMBER
};

// On the desktop the mixer library is loaded by the thread that opens the device, not with the game:
// with the decoders it brings (MIDI synthesis among them) it takes longer to map at start than the
// rest of the game's libraries together, and the game plays only WAV. It stays loaded to the end, as
// a linked library would. The browser links it in.
std::optional<Mixer> LoadMixer() {
    Mixer mixer;
#if GRIDSLIDE_MIXER_AT_RUN_TIME
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!library) return std::nullopt;
    bool found = true;
#define GRIDSLIDE_MIXER_LOAD(name)                                                                           \
    mixer.name = reinterpret_cast<decltype(mixer.name)>(SDL_LoadFunction(library, #name));                   \
    found = found && mixer.name;
    GRIDSLIDE_MIXER_FUNCTIONS(GRIDSLIDE_MIXER_LOAD)
#undef GRIDSLIDE_MIXER_LOAD
    if (!found) return std::nullopt;
#else
#define GRIDSLIDE_MIXER_LINKED(name) mixer.name = &::name;
    GRIDSLIDE_MIXER_FUNCTIONS(GRIDSLIDE_MIXER_LINKED)
#undef GRIDSLIDE_MIXER_LINKED
#endif
    return mixer;
}

// Clips that loop are music: one at a time, streamed from its file instead of decoded whole. The other
// clips are short and kept decoded, at the device's format: mono, like every clip the game has, so a
// clip takes no more memory than its file.
class MixerAudio : public AudioBackend {
public:
    explicit MixerAudio(const AssetStore& assets) : assets_(assets) {
#ifdef __EMSCRIPTEN__
        Opened(Open());
#endif
    }
    // Opening a device takes tens of milliseconds, even the dummy one, and loading the mixer maps a
    // chain of libraries: both happen on a thread of their own once the first frame is shown, so that
    // they take nothing from it (the loader and the address space are shared). What is asked before
    // the device is ready: music starts once it is, a single shot is not heard.
    void FirstFrameShown() override {
#ifndef __EMSCRIPTEN__
        if (openerStarted_) return;
        openerStarted_ = true;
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
        mix_.Mix_HaltChannel(-1);
        mix_.Mix_HaltMusic();
        music_.reset();
        chunks_.clear();
        mix_.Mix_CloseAudio();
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
        int channel = mix_.Mix_PlayChannelTimed(-1, chunk, 0, -1); // Mix_PlayChannel: a macro before 2.6
        if (channel >= 0) mix_.Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        if (channel >= 0 && Paused()) mix_.Mix_Pause(channel);
        return channel;
    }
    void Stop(int channel) override {
        std::lock_guard lock(mutex_);
        if (channel == kMusicChannel) {
            pendingMusic_.reset();
            if (state_ == State::Open) mix_.Mix_HaltMusic();
        } else if (channel >= 0 && state_ == State::Open) {
            mix_.Mix_HaltChannel(channel);
        }
    }
    bool IsPlaying(int channel) const override {
        std::lock_guard lock(mutex_);
        if (channel == kMusicChannel)
            return pendingMusic_.has_value() || (state_ == State::Open && mix_.Mix_PlayingMusic() != 0);
        return channel >= 0 && state_ == State::Open && mix_.Mix_Playing(channel) != 0;
    }

private:
    enum class State { Opening, Open, Silent };
    static constexpr int kMusicChannel = 1 << 20; // beyond the mixer's channels
    struct ChunkFree {
        decltype(&::Mix_FreeChunk) free;
        void operator()(Mix_Chunk* c) const { free(c); }
    };
    struct MusicFree {
        decltype(&::Mix_FreeMusic) free;
        void operator()(Mix_Music* m) const { free(m); }
    };
    struct PendingMusic {
        std::string key;
        float volume;
    };

    // Samples per buffer the device asks for. A page mixes each buffer in a task of the main thread,
    // whose own cost is most of what playing music costs there: twice the buffer gives half the
    // tasks (music took about 0.9 % of the main thread instead of 1.3 % in headless Chromium), for
    // a sound's start about 21 ms later.
#ifdef __EMSCRIPTEN__
    static constexpr int kBufferSamples = 2048;
#else
    static constexpr int kBufferSamples = 1024;
#endif

    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        const std::optional<Mixer> mixer = LoadMixer();
        if (!mixer || mixer->Mix_OpenAudio(44100, AUDIO_S16SYS, 1, kBufferSamples) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        mix_ = *mixer; // read only once the state says open, under the lock
        mix_.Mix_AllocateChannels(24);
        return true;
    }
    void Opened(bool open) {
        std::lock_guard lock(mutex_);
        state_ = open ? State::Open : State::Silent;
        if (!open) Log(std::string("no audio device, playing silently: ") + SDL_GetError());
        if (open && pendingMusic_) StartMusic(pendingMusic_->key, pendingMusic_->volume);
        pendingMusic_.reset();
    }

    bool StartMusic(const std::string& key, float volume) {
        mix_.Mix_HaltMusic();
        music_.reset();
        const std::string path = ClipPath(key);
        music_ = {path.empty() ? nullptr : mix_.Mix_LoadMUS(path.c_str()), MusicFree{mix_.Mix_FreeMusic}};
        if (!music_) {
            assets_.ReportMissing(key);
            return false;
        }
        mix_.Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
        if (mix_.Mix_PlayMusic(music_.get(), -1) != 0) return false;
        if (Paused()) mix_.Mix_PauseMusic();
        return true;
    }
    void PausedChanged() override {
        std::lock_guard lock(mutex_);
        if (state_ != State::Open) return; // a device opened later starts as it is told then
        if (Paused()) {
            mix_.Mix_Pause(-1);
            mix_.Mix_PauseMusic();
        } else {
            mix_.Mix_Resume(-1);
            mix_.Mix_ResumeMusic();
        }
    }

    // A compressed clip (the browser build's, music included) is taken before the generated WAV.
    std::string ClipPath(const std::string& key) const {
        std::string path = assets_.PathFor(key, ".ogg");
        return path.empty() ? assets_.PathFor(key, ".wav") : path;
    }

    Mix_Chunk* Load(const std::string& key) {
        auto it = chunks_.find(key);
        if (it != chunks_.end()) return it->second.get();
        const std::string path = ClipPath(key);
        Mix_Chunk* chunk =
            path.empty() ? nullptr : mix_.Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        if (!chunk) assets_.ReportMissing(key);
        return chunks_.emplace(key, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk, {mix_.Mix_FreeChunk}))
            .first->second.get();
    }

    const AssetStore& assets_;
    mutable std::mutex mutex_; // the mixer is used from the opening thread once, then the main thread
    State state_ = State::Opening;
    std::optional<PendingMusic> pendingMusic_;
    Mixer mix_;
    std::unique_ptr<Mix_Music, MusicFree> music_{nullptr, {nullptr}};
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
#ifndef __EMSCRIPTEN__
    std::thread opener_;
    bool openerStarted_ = false;
#endif
};

} // namespace

std::unique_ptr<AudioBackend> MakeMixerAudio(const AssetStore& assets) {
    return std::make_unique<MixerAudio>(assets);
}

} // namespace platform
