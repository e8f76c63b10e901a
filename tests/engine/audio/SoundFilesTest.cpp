// The game's sounds are the files that set-up renders from assets/sounds.tsv, not generated tones:
// every effect clip (0 … 81) and both music loops, each a sound of a fitting length.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kEffects = 82;  // the game's effect clips, 0 … 81

struct Wav {
    double seconds = 0;
    int32_t peak = 0;  // of the 16-bit samples
};

// A 16-bit mono PCM file as set-up writes it; zero seconds when it is not one.
Wav Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    Wav wav;
    if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF") return wav;
    const auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<uint8_t>(bytes[at + k]);
        return v;
    };
    const uint32_t rate = u32(24), data = u32(40);
    if (rate == 0 || 44 + data > bytes.size()) return wav;
    wav.seconds = static_cast<double>(data) / 2 / rate;
    for (size_t at = 44; at + 1 < 44 + data; at += 2) {
        const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) |
                                                 static_cast<uint8_t>(bytes[at + 1]) << 8);
        wav.peak = std::max<int32_t>(wav.peak, std::abs(static_cast<int32_t>(sample)));
    }
    return wav;
}

TEST(SoundFiles, EveryEffectAndBothMusicLoopsAreRenderedFiles) {
    const fs::path assets = fs::path(CHANGGO_SOURCE_DIR) / "assets";
    ASSERT_TRUE(fs::exists(assets / AssetLibrary::kGenerated / "Sound"))
        << "the sounds are made at set-up: run scripts/setup (or scripts/assets/make-assets)";
    const SoundBank bank(assets.string());
    for (int32_t i = 0; i < kEffects; ++i) {
        SCOPED_TRACE("effect " + std::to_string(i));
        const SoundBank::Source source = bank.Effect(i);
        ASSERT_FALSE(source.file.empty());
        const Wav wav = Read(source.file);
        EXPECT_GT(wav.seconds, 0.03);
        EXPECT_LT(wav.seconds, 3.0) << "an effect stays short";
        EXPECT_GT(wav.peak, 8000) << "and is heard";
    }
    for (int32_t i : {0, 1}) {
        SCOPED_TRACE("music " + std::to_string(i));
        const SoundBank::Source source = bank.Music(i);
        ASSERT_FALSE(source.file.empty());
        const Wav wav = Read(source.file);
        EXPECT_GT(wav.seconds, 6.0) << "a loop, not a jingle";
        EXPECT_GT(wav.peak, 8000);
    }
}

}  // namespace
}  // namespace engine
