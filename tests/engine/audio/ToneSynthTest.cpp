/*
 * Checks the generated fallback sounds as raw 16-bit samples, then the WAV wrapping that turns
 * such samples into a file image. Effects are tested for length, loudness, difference and
 * repeatability, and music for a quiet loop point. Peak() measures loudness, while ReadLe() picks
 * header fields out of the bytes.
 */
#include "engine/audio/ToneSynth.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace engine {
namespace {

// Joins bytes with the lowest first, as WAV stores numbers: 0x10 0x00 reads as 16.
uint32_t ReadLe(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

int32_t Peak(const std::vector<int16_t>& s) {
    int32_t peak = 0;
    // Widened before abs, since the magnitude of -32768 does not fit in an int16_t.
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int32_t>(v)));
    return peak;
}

TEST(ToneSynthTest, EveryEffectIndexIsAudibleAndDifferent) {
    std::set<std::vector<int16_t>> seen;
    for (int32_t i = 0; i < 108; ++i) {
        std::vector<int16_t> s = ToneSynth::EffectSamples(i);
        EXPECT_GE(s.size(), static_cast<size_t>(ToneSynth::kSampleRate / 20)) << i;  // >= 50 ms
        EXPECT_LE(s.size(), static_cast<size_t>(ToneSynth::kSampleRate / 2)) << i;
        EXPECT_GT(Peak(s), 3000) << i;
        // insert() reports false when an identical sample vector is already in the set.
        EXPECT_TRUE(seen.insert(s).second) << "effect " << i << " sounds like an earlier one";
        EXPECT_EQ(s, ToneSynth::EffectSamples(i));  // the same every time
    }
}

TEST(ToneSynthTest, MusicLoopsWithoutAClick) {
    for (int32_t i : {0, 1, 2}) {
        std::vector<int16_t> s = ToneSynth::MusicSamples(i);
        EXPECT_GE(s.size(), static_cast<size_t>(ToneSynth::kSampleRate * 2)) << i;
        EXPECT_GT(Peak(s), 3000) << i;
        // Both ends are near silence, so the loop point does not jump.
        EXPECT_LT(std::abs(s.front()), 200) << i;
        EXPECT_LT(std::abs(s.back()), 200) << i;
    }
    EXPECT_NE(ToneSynth::MusicSamples(0), ToneSynth::MusicSamples(1));
}

TEST(ToneSynthTest, WavHeaderDescribesTheSamples) {
    std::vector<int16_t> samples{0, 1, -1, 32767, -32768};
    std::vector<uint8_t> wav = ToneSynth::ToWav(samples);
    // A 44-byte header, then five samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 10u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out the tag and the size field itself: 54 - 8 = 46.
    EXPECT_EQ(ReadLe(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(ReadLe(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(ReadLe(wav, 22, 2), 1u);  // mono
    EXPECT_EQ(ReadLe(wav, 24, 4), static_cast<uint32_t>(ToneSynth::kSampleRate));
    EXPECT_EQ(ReadLe(wav, 34, 2), 16u);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(ReadLe(wav, 40, 4), 10u);
    EXPECT_EQ(static_cast<int16_t>(ReadLe(wav, 44 + 6, 2)), 32767);
    // The narrowing cast brings the sign back: 0x8000 becomes -32768.
    EXPECT_EQ(static_cast<int16_t>(ReadLe(wav, 44 + 8, 2)), -32768);
}

}  // namespace
}  // namespace engine
