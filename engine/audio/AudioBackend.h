#pragma once

#include <cstdint>

namespace engine {

// Where Audio sends its sounds: SDL_mixer in the window, a recorder in headless runs.
// Volumes are 0..1; the switches and the clamping are Audio's business, not the backend's.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Plays effect `index` once; false when every voice is busy and the sound is dropped.
    virtual bool PlayEffect(int32_t index, float volume) = 0;
    // Plays music `index` in a loop, in place of whatever music was playing.
    virtual void PlayMusic(int32_t index, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;  // the music playing now and later
};

}  // namespace engine
