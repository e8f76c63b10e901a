#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Scene;

// The scene's sound: effects and music addressed by index. An index with no file under the
// assets folder plays a generated tone (see SoundBank), so every index is heard.
// The switches follow the options screen: with effects off an effect is dropped; switching the
// music off stops it, and music asked for while it is off is not played (nor started later).
class Audio {
  public:
    // Effects that may sound at once; one more is dropped.
    static constexpr int32_t kEffectVoices = 300;

    // The scene's audio: the one the app set, else a silent one that records every sound on the
    // scene's clock (NullAudioBackend), made on first use.
    static Audio& Of(Scene& scene);
    // For the window: the scene's audio (Of) switched to SDL_mixer on the default output
    // device, sounds from `assetsRoot`; when the device will not open it stays silent (the
    // reason is reported through the scene's error handler).
    static Audio& OpenDevice(Scene& scene, std::string assetsRoot);

    explicit Audio(std::unique_ptr<AudioBackend> backend);

    // Moves to another backend, which takes over the music playing; references to this Audio
    // stay good.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    void PlayEffect(int32_t index);  // negative indices are ignored
    void PlayMusic(int32_t index);
    void StopMusic();
    void SetMusicOn(bool on);
    void SetEffectsOn(bool on);
    // 0..1, clamped. The music's volume changes at once; effects from the next one played.
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);

    bool musicOn() const { return musicOn_; }
    bool effectsOn() const { return effectsOn_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    int32_t music() const { return music_; }  // the music index playing, -1 for none
    AudioBackend& backend() { return *backend_; }

  private:
    std::unique_ptr<AudioBackend> backend_;
    bool musicOn_ = true;
    bool effectsOn_ = true;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    int32_t music_ = -1;
};

}  // namespace engine
