#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/ErrorHandler.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound through SDL_mixer: one looping music stream and `voices` effect channels. Sounds are
// loaded on first use and kept. SDL_mixer is process-wide: one backend open at a time.
class SdlAudioBackend : public AudioBackend {
  public:
    // Opens the default output device; nullptr when there is none (the reason goes to `onError`),
    // and the caller keeps the silent backend.
    static std::unique_ptr<SdlAudioBackend> Open(SoundBank bank, int32_t voices,
                                                 ErrorHandler onError = ReportToStderr);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool PlayEffect(int32_t index, float volume) override;
    void PlayMusic(int32_t index, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

    int32_t effectsPlaying() const;  // voices busy right now

  private:
    struct Music {
        Mix_Music* music = nullptr;
        std::vector<uint8_t> bytes;  // SDL_mixer streams generated music from here while it plays
    };

    SdlAudioBackend(SoundBank bank, ErrorHandler onError);
    Mix_Chunk* Effect(int32_t index);
    Mix_Music* LoadMusic(int32_t index);
    static Mix_Chunk* LoadChunk(const SoundBank::Source& source);
    static Mix_Music* LoadStream(const SoundBank::Source& source, std::vector<uint8_t>& keep);

    SoundBank bank_;
    ErrorHandler onError_;
    std::map<int32_t, Mix_Chunk*> effects_;
    std::map<int32_t, Music> music_;
};

}  // namespace engine
