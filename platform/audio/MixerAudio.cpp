#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/device/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

class MixerAudio : public AudioBackend {
public:
    explicit MixerAudio(const AssetStore& assets) : assets_(assets) {}
    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(24);
        return true;
    }

    int Play(const std::string& clipKey, bool loop, float volume) override {
        Count(clipKey);
        Mix_Chunk* chunk = Load(clipKey);
        if (!chunk) return -1;
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        return channel;
    }
    void Stop(int channel) override {
        if (channel >= 0) Mix_HaltChannel(channel);
    }
    bool IsPlaying(int channel) const override { return channel >= 0 && Mix_Playing(channel) != 0; }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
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
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
};

} // namespace

std::unique_ptr<AudioBackend> MakeMixerAudio(const AssetStore& assets) {
    auto mixer = std::make_unique<MixerAudio>(assets);
    if (mixer->Open()) return mixer;
    Log(std::string("no audio device, playing silently: ") + Mix_GetError());
    return std::make_unique<SilentAudio>();
}

} // namespace platform
