#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

enum class Wave { Sine, Square, Triangle };

// One cycle's value at phase p in [0, 1).
float WaveAt(Wave wave, float p) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Square:
            return p < 0.5f ? 0.6f : -0.6f;  // quieter: squares sound louder
        case Wave::Triangle:
            return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
    }
    return 0;
}

float SemitonesAbove(float base, int32_t semitones) {
    return base * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

// Adds a note with a 5 ms attack and an exponential fade that reaches silence at its end, so
// notes join (and music loops) without clicks.
void AddNote(std::vector<float>& out, size_t start, size_t length, float frequency, Wave wave,
             float amplitude) {
    const float rate = static_cast<float>(ToneSynth::kSampleRate);
    const float attack = 0.005f * rate;
    float phase = 0;
    for (size_t i = 0; i < length && start + i < out.size(); ++i) {
        float t = static_cast<float>(i);
        float rest = 1 - t / static_cast<float>(length);
        float envelope = std::min(1.0f, t / attack) * rest * rest;
        out[start + i] += amplitude * envelope * WaveAt(wave, phase);
        phase += frequency / rate;
        phase -= std::floor(phase);
    }
}

std::vector<int16_t> ToPcm(const std::vector<float>& mix) {
    std::vector<int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f);
    return pcm;
}

size_t Samples(float seconds) {
    return static_cast<size_t>(seconds * static_cast<float>(ToneSynth::kSampleRate));
}

// Fills a buffer of known size front to back, numbers little-endian.
class WavWriter {
  public:
    explicit WavWriter(size_t size) : bytes_(size) {}
    void Put(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes_[at_++] = static_cast<uint8_t>(value >> (8 * i));
    }
    void Tag(const char (&tag)[5]) {
        for (int i = 0; i < 4; ++i) bytes_[at_++] = static_cast<uint8_t>(tag[i]);
    }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
    size_t at_ = 0;
};

}  // namespace

std::vector<int16_t> ToneSynth::EffectSamples(int32_t index) {
    // 7 semitones a step walks all 36 pitches of three octaves before one repeats; the timbre
    // changes with every round of 36, so the first 108 indices all differ.
    const uint32_t n = static_cast<uint32_t>(std::max(index, 0));
    const float frequency = SemitonesAbove(262.0f, static_cast<int32_t>((n * 7) % 36));
    const Wave wave = static_cast<Wave>((n / 36) % 3);
    const float seconds = 0.07f + 0.03f * static_cast<float>(n % 4);
    std::vector<float> mix(Samples(seconds), 0.0f);
    AddNote(mix, 0, mix.size(), frequency, wave, 0.35f);
    // A second, higher blip for odd indices: a two-note figure is told apart from a single one.
    if (n % 2 == 1) AddNote(mix, mix.size() / 2, mix.size() / 2, frequency * 1.5f, wave, 0.25f);
    return ToPcm(mix);
}

std::vector<int16_t> ToneSynth::MusicSamples(int32_t index) {
    // Sixteen notes of a pentatonic scale over a bass note, drawn from a source seeded by the
    // index: four seconds that loop.
    static constexpr int32_t kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    Random random(static_cast<uint32_t>(0x6d75u + std::max(index, 0)));
    const float root = SemitonesAbove(196.0f, static_cast<int32_t>(std::max(index, 0) % 7));
    const size_t note = Samples(0.25f);
    std::vector<float> mix(note * 16, 0.0f);
    for (size_t i = 0; i < 16; ++i) {
        int32_t step = kScale[random.Range(0, static_cast<int32_t>(std::size(kScale)))];
        AddNote(mix, i * note, note, SemitonesAbove(root * 2, step), Wave::Triangle, 0.22f);
        if (i % 4 == 0) AddNote(mix, i * note, note * 4, root / 2, Wave::Sine, 0.18f);
    }
    return ToPcm(mix);
}

std::vector<uint8_t> ToneSynth::ToWav(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    WavWriter out(44 + dataBytes);
    out.Tag("RIFF");
    out.Put(36 + dataBytes, 4);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.Put(16, 4);  // size of the format block
    out.Put(1, 2);   // PCM
    out.Put(1, 2);   // mono
    out.Put(kSampleRate, 4);
    out.Put(kSampleRate * 2, 4);  // bytes per second
    out.Put(2, 2);                // bytes per frame
    out.Put(16, 2);               // bits per sample
    out.Tag("data");
    out.Put(dataBytes, 4);
    for (int16_t s : samples) out.Put(static_cast<uint16_t>(s), 2);
    return out.Take();
}

}  // namespace engine
