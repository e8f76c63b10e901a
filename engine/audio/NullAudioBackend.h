#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Scene;

// Plays nothing and remembers what it was asked to play, for tests and the headless console.
// It has no voices to run out of: every effect is taken.
class NullAudioBackend : public AudioBackend {
  public:
    static constexpr size_t kRecentLimit = 1000;  // an hour of play must not grow without end

    enum class Kind { Effect, Music, StopMusic };
    struct Played {
        Kind kind;
        int32_t index;  // -1 for StopMusic
        int64_t timeMicros;
        float volume;
    };

    // Times come from the scene's clock (0 without a scene).
    explicit NullAudioBackend(const Scene* clock = nullptr) : clock_(clock) {}

    bool PlayEffect(int32_t index, float volume) override;
    void PlayMusic(int32_t index, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }

    // The last kRecentLimit requests, oldest first.
    const std::deque<Played>& recent() const { return recent_; }
    // Every time effect `index` was played since the start.
    int64_t EffectCount(int32_t index) const;
    int64_t effectTotal() const { return effectTotal_; }
    int32_t music() const { return music_; }  // -1 for none
    float musicVolume() const { return musicVolume_; }

  private:
    void Record(Kind kind, int32_t index, float volume);

    const Scene* clock_;
    std::deque<Played> recent_;
    std::map<int32_t, int64_t> effectCounts_;
    int64_t effectTotal_ = 0;
    int32_t music_ = -1;
    float musicVolume_ = 1;
};

}  // namespace engine
