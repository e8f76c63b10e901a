/*
 * Stands in for a sound device by logging requests with the scene's time. Totals and per-index
 * counts run on for good, while the log keeps only the latest entries.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/scene/Scene.h"

namespace engine {

bool NullAudioBackend::PlayEffect(int32_t index, float volume) {
    ++effectCounts_[index];
    ++effectTotal_;
    Record(Kind::Effect, index, volume);
    return true;
}

void NullAudioBackend::PlayMusic(int32_t index, float volume) {
    music_ = index;
    musicVolume_ = volume;
    Record(Kind::Music, index, volume);
}

void NullAudioBackend::StopMusic() {
    music_ = -1;
    // A stop has no volume of its own, so the last one set is logged.
    Record(Kind::StopMusic, -1, musicVolume_);
}

int64_t NullAudioBackend::EffectCount(int32_t index) const {
    auto it = effectCounts_.find(index);
    return it == effectCounts_.end() ? 0 : it->second;
}

void NullAudioBackend::Record(Kind kind, int32_t index, float volume) {
    recent_.push_back({kind, index, clock_ ? clock_->timeMicros() : 0, volume});
    // Trimmed after the push: the 1001st entry drops the oldest.
    if (recent_.size() > kRecentLimit) recent_.pop_front();
}

}  // namespace engine
