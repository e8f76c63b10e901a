/*
 * Checks how Audio passes the game's requests on to its backend, using the silent NullAudioBackend
 * that the scene's audio has here. Calls go in through audio_, and played() shows what arrived:
 * counts, the current music and a bounded list of recent calls. Times come from the scene's clock,
 * which a test moves with RunFor.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
  protected:
    // The unchecked cast holds as long as no test in this fixture opens a device, which could put
    // another backend in place.
    NullAudioBackend& played() { return static_cast<NullAudioBackend&>(audio_.backend()); }

    Scene scene_;
    // Must stay below scene_: members are initialised in the order of declaration, and this one
    // needs the scene.
    Audio& audio_ = Audio::Of(scene_);
};

TEST_F(AudioTest, SceneAudioRecordsEffectsOnTheSceneClock) {
    EXPECT_EQ(&Audio::Of(scene_), &audio_);  // one per scene
    scene_.RunFor(1.5);
    audio_.PlayEffect(11);
    audio_.PlayEffect(11);
    audio_.PlayEffect(7);
    audio_.PlayEffect(-1);  // no such sound
    EXPECT_EQ(played().EffectCount(11), 2);
    EXPECT_EQ(played().EffectCount(7), 1);
    EXPECT_EQ(played().effectTotal(), 3);
    ASSERT_EQ(played().recent().size(), 3u);
    EXPECT_EQ(played().recent().back().index, 7);
    EXPECT_EQ(played().recent().back().timeMicros, 1500000);
}

TEST_F(AudioTest, EffectsSwitchedOffAreDropped) {
    audio_.SetEffectsOn(false);
    audio_.PlayEffect(0);
    EXPECT_EQ(played().effectTotal(), 0);
    audio_.SetEffectsOn(true);
    audio_.PlayEffect(0);
    // One, not two: the effect dropped while the switch was off is not made up for later.
    EXPECT_EQ(played().EffectCount(0), 1);
}

TEST_F(AudioTest, MusicSwitchStopsAndRefusesButNeverRestartsByItself) {
    audio_.PlayMusic(1);
    EXPECT_EQ(audio_.music(), 1);
    EXPECT_EQ(played().music(), 1);
    audio_.PlayMusic(0);  // replaces
    EXPECT_EQ(played().music(), 0);
    audio_.SetMusicOn(false);
    // -1 stands for no music, both here and in the backend.
    EXPECT_EQ(audio_.music(), -1);
    EXPECT_EQ(played().music(), -1);
    audio_.PlayMusic(1);  // asked while off: not played, not remembered
    EXPECT_EQ(played().music(), -1);
    audio_.SetMusicOn(true);
    EXPECT_EQ(played().music(), -1);
    audio_.PlayMusic(1);
    EXPECT_EQ(played().music(), 1);
    audio_.StopMusic();
    EXPECT_EQ(audio_.music(), -1);
    EXPECT_EQ(played().recent().back().kind, NullAudioBackend::Kind::StopMusic);
}

TEST_F(AudioTest, VolumesAreClampedAndReachTheBackend) {
    struct Case {
        float asked, kept;
    } cases[] = {{0.5f, 0.5f}, {-2, 0}, {7, 1}, {0, 0}};
    for (const auto& c : cases) {
        audio_.SetMusicVolume(c.asked);
        audio_.SetEffectsVolume(c.asked);
        EXPECT_EQ(audio_.musicVolume(), c.kept);
        EXPECT_EQ(played().musicVolume(), c.kept);
        // The effects volume reaches the backend with each effect, so one has to be played before
        // it can be seen.
        audio_.PlayEffect(3);
        EXPECT_EQ(played().recent().back().volume, c.kept);
    }
}

TEST_F(AudioTest, RecentListIsBoundedButCountsAreNot) {
    const int64_t plays = NullAudioBackend::kRecentLimit + 250;
    for (int64_t i = 0; i < plays; ++i) audio_.PlayEffect(static_cast<int32_t>(i % 5));
    EXPECT_EQ(played().recent().size(), NullAudioBackend::kRecentLimit);
    EXPECT_EQ(played().effectTotal(), plays);
    // The newest call is at the back, so it is the oldest ones that are dropped once the list is
    // full.
    EXPECT_EQ(played().recent().back().index, static_cast<int32_t>((plays - 1) % 5));
}

}  // namespace
}  // namespace engine
