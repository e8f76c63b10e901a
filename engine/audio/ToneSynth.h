#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Stand-in sounds for indices that have no file: short tones for effects, a few seconds of
// looping melody for music. Each index has its own pitch, length and timbre, so two sounds are
// told apart by ear (effects 0 to 107 all differ); the same index always gives the same samples.
class ToneSynth {
  public:
    static constexpr int32_t kSampleRate = 22050;  // mono, 16-bit

    static std::vector<int16_t> EffectSamples(int32_t index);
    static std::vector<int16_t> MusicSamples(int32_t index);
    // A complete RIFF/WAVE file (PCM, mono, 16-bit, kSampleRate) holding the samples.
    static std::vector<uint8_t> ToWav(const std::vector<int16_t>& samples);
};

}  // namespace engine
