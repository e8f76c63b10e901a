/*
 * Drives the black screen cover that mutes the game until its handle is dragged past the top.
 * Btn_EnableBox starts it, switching off sound and pooled effects and fading the image in;
 * Btn_Down, Btn_Drag and Btn_Up then move dummyPos, the handle's position. Passing the top clears
 * isEnable at once, but the node stays up for another half second, and only then do the sounds and
 * effects return, read from the stored settings. The scene has to be run for the fade and for that
 * delay.
 */
#include "game/ui/ScreenProtection.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/combat/PoolManager.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

class ScreenProtectionTest : public UiFixture {
  protected:
    ScreenProtection& saver() { return *ScreenProtection::instance; }
    engine::Audio& sound() { return engine::Audio::Of(scene_); }

    // Drags from the press upwards, one event at a time, until the handle passes maxY.
    int32_t DragPastTheTop() {
        saver().Btn_Down({270, 800});
        int32_t events = 0;
        // The bound makes a handle that never reaches the top fail the test's checks instead of
        // looping forever.
        while (saver().isEnable && events < 10000) {
            // Screen y grows downwards, so going from 800 to 740 is a move up, 60 pixels to one
            // world unit. The handle advances per event, even when the pointer position repeats.
            saver().Btn_Drag({270, 740});  // one world unit above the press
            ++events;
        }
        return events;
    }
};

TEST_F(ScreenProtectionTest, EnablingSilencesTheGameAndFadesToBlack) {
    sound().PlayMusic(0);
    saver().Btn_EnableBox(true);
    EXPECT_TRUE(saver().node().activeSelf());
    EXPECT_TRUE(saver().isEnable);
    EXPECT_FALSE(sound().effectsOn());
    EXPECT_EQ(sound().music(), -1);
    EXPECT_FALSE(PoolManager::instance->isFloatingT);
    EXPECT_FALSE(PoolManager::instance->isEffectT);
    EXPECT_FLOAT_EQ(saver().dummyPos.y, -15);
    // The image starts out clear and is only partly black after 0.5 seconds; the 1.1 seconds run
    // in total complete the fade.
    EXPECT_LT(saver().protectionImg->color.a, 0.01f);
    scene_.RunFor(0.5f);
    EXPECT_GT(saver().protectionImg->color.a, 0.1f);
    EXPECT_LT(saver().protectionImg->color.a, 1);
    scene_.RunFor(0.6f);
    EXPECT_FLOAT_EQ(saver().protectionImg->color.a, 1);
}

TEST_F(ScreenProtectionTest, DraggingPastTheTopEndsItHalfASecondLater) {
    saver().Btn_EnableBox(true);
    MarkSounds();
    int32_t events = DragPastTheTop();
    EXPECT_GT(events, 1) << "the first event cannot end it";
    EXPECT_FALSE(saver().isDrag);
    EXPECT_TRUE(saver().node().activeSelf());
    // 0.45 and 0.1 seconds, 0.55 together, bracket the half-second delay.
    scene_.RunFor(0.45f);
    EXPECT_TRUE(saver().node().activeSelf());
    EXPECT_TRUE(Effects().empty());
    scene_.RunFor(0.1f);
    EXPECT_FALSE(saver().node().activeSelf());
    EXPECT_TRUE(sound().effectsOn()) << "back to the stored setting";
    EXPECT_TRUE(PoolManager::instance->isFloatingT);
    EXPECT_TRUE(PoolManager::instance->isEffectT);
    EXPECT_EQ(Effects(), (std::vector<int32_t>{64}));
    EXPECT_EQ(sound().music(), -1) << "music waits for the next area change";
}

TEST_F(ScreenProtectionTest, EffectsStayOffWhenTheOptionsHaveThemOff) {
    // Saved straight to the settings, which the cover reads back when it ends. The effect toggle
    // is left on, so the last check shows that each switch is restored by itself.
    gm_->SaveIsEffectSound(false);
    gm_->SaveFloatingToggle(false);
    saver().Btn_EnableBox(true);
    DragPastTheTop();
    scene_.RunFor(0.6f);
    EXPECT_FALSE(sound().effectsOn());
    EXPECT_FALSE(PoolManager::instance->isFloatingT);
    EXPECT_TRUE(PoolManager::instance->isEffectT);
    EXPECT_FALSE(saver().node().activeSelf());
}

TEST_F(ScreenProtectionTest, ReleasingOrDraggingDownPutsTheHandleBack) {
    saver().Btn_EnableBox(true);
    saver().Btn_Down({270, 800});
    saver().Btn_Drag({270, 740});
    saver().Btn_Drag({270, 740});
    EXPECT_GT(saver().dummyPos.y, -15);
    saver().Btn_Up();
    EXPECT_FLOAT_EQ(saver().dummyPos.y, -15);
    EXPECT_FALSE(saver().isDrag);
    saver().Btn_Down({270, 500});
    // A move down the screen from the press; the handle stops at its rest of -15.
    saver().Btn_Drag({270, 900});
    EXPECT_FLOAT_EQ(saver().dummyPos.y, -15) << "never below the rest";
    saver().Btn_Up();
    EXPECT_TRUE(saver().isEnable);
}

TEST_F(ScreenProtectionTest, ItIgnoresThePointerWhileDisabled) {
    saver().Btn_Down({270, 800});
    saver().Btn_Drag({270, 100});
    EXPECT_FALSE(saver().isDrag);
    // Enabling is what places the handle at -15, so 0 means that neither the press nor the drag
    // moved it.
    EXPECT_FLOAT_EQ(saver().dummyPos.y, 0);
    saver().Btn_EnableBox(true);
    saver().Btn_EnableBox(false);
    // A direct disable hides the node at once, without the delay that follows a drag.
    EXPECT_FALSE(saver().node().activeSelf());
}

}  // namespace
}  // namespace game
