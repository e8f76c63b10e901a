#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/ToneSynth.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs SDL_mixer on SDL's dummy output, which plays in real time into nothing: no sound card
// needed, but voices are busy for as long as their sound lasts.
class SdlAudioBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        root_ = fs::path(CHANGGO_BINARY_DIR) / "test-audio" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root_);
        fs::create_directories(root_ / "Sound" / "Effect");
        fs::create_directories(root_ / "Sound" / "Music");
    }
    void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) {
        std::ofstream out(root_ / relative, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    std::unique_ptr<SdlAudioBackend> Open(int32_t voices) {
        return SdlAudioBackend::Open(SoundBank(root_.string()), voices,
                                     [this](std::string_view m) { errors_.emplace_back(m); });
    }

    fs::path root_;
    std::vector<std::string> errors_;
};

TEST_F(SdlAudioBackendTest, FilesWinOverTonesByIndex) {
    WriteFile("Sound/Effect/3.wav", ToneSynth::ToWav(ToneSynth::EffectSamples(40)));
    WriteFile("Sound/Music/1.ogg", {1, 2, 3});
    SoundBank bank(root_.string());
    EXPECT_EQ(bank.Effect(3).file, (root_ / "Sound/Effect/3.wav").string());
    EXPECT_TRUE(bank.Effect(3).wav.empty());
    EXPECT_TRUE(bank.Effect(4).file.empty());
    EXPECT_EQ(bank.Effect(4).wav, ToneSynth::ToWav(ToneSynth::EffectSamples(4)));
    EXPECT_EQ(bank.Music(1).file, (root_ / "Sound/Music/1.ogg").string());
    EXPECT_TRUE(bank.Music(0).file.empty());
}

TEST_F(SdlAudioBackendTest, PlaysFilesAndTonesAndDropsWhenVoicesRunOut) {
    WriteFile("Sound/Effect/3.wav", ToneSynth::ToWav(ToneSynth::EffectSamples(40)));
    auto backend = Open(2);
    ASSERT_TRUE(backend) << (errors_.empty() ? "" : errors_.front());
    EXPECT_TRUE(backend->PlayEffect(3, 1));   // from the file
    EXPECT_TRUE(backend->PlayEffect(12, 1));  // a generated tone
    // Both last 70 ms or more of real time, so both voices are still busy.
    EXPECT_EQ(backend->effectsPlaying(), 2);
    EXPECT_FALSE(backend->PlayEffect(5, 1));
    backend->PlayMusic(0, 0.5f);
    backend->PlayMusic(1, 0.5f);  // replaces, generated
    backend->SetMusicVolume(0.2f);
    backend->StopMusic();
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(SdlAudioBackendTest, FileThatWillNotDecodeFallsBackToTheTone) {
    WriteFile("Sound/Effect/9.wav", std::vector<uint8_t>(64, 0x5a));
    WriteFile("Sound/Music/0.ogg", std::vector<uint8_t>(64, 0x5a));
    auto backend = Open(4);
    ASSERT_TRUE(backend);
    EXPECT_TRUE(backend->PlayEffect(9, 1));
    EXPECT_TRUE(backend->PlayEffect(9, 1));  // reported once: the tone is kept for the index
    backend->PlayMusic(0, 1);
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_NE(errors_[0].find("9.wav"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[1].find("0.ogg"), std::string::npos) << errors_[1];
}

TEST_F(SdlAudioBackendTest, WindowAudioFallsBackToTheSilentOneWithoutADevice) {
    {
        Scene scene;
        Audio& early = Audio::Of(scene);  // the game may reach for it before the window opens it
        early.PlayMusic(0);
        Audio& audio = Audio::OpenDevice(scene, root_.string());
        EXPECT_EQ(&audio, &early);
        EXPECT_NE(dynamic_cast<SdlAudioBackend*>(&audio.backend()), nullptr);
        EXPECT_EQ(audio.music(), 0);  // the music carries over
        audio.PlayEffect(0);
    }  // the device closes with the scene, so the next one can open it
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Scene scene;
    scene.SetErrorHandler([this](std::string_view m) { errors_.emplace_back(m); });
    Audio& audio = Audio::OpenDevice(scene, root_.string());
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&audio.backend()), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("no sound"), std::string::npos) << errors_[0];
}

}  // namespace
}  // namespace engine
