/*
 * Tests the two layers that cover the game while it waits, the loading overlay and the travel
 * screen. Each can be shown with or without a time limit, keeps its own timer, and makes the
 * joystick let go when it appears. The newest call for a layer decides how long it stays.
 */
#include "game/ui/Loading.h"

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/combat/PlayerJoystick.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

class LoadingTest : public UiFixture {
  protected:
    Loading& loading() { return *Loading::instance; }
};

TEST_F(LoadingTest, BothLayersStartHiddenAndTheOverlayTakesItsOpacity) {
    EXPECT_FALSE(loading().isLoadingShown());
    EXPECT_FALSE(loading().isTravelShown());
    loading().LoadingSetting(0.31f);
    EXPECT_TRUE(loading().isLoadingShown());
    EXPECT_FLOAT_EQ(loading().loading->color.a, 0.31f);
    EXPECT_EQ(loading().loading->color.r, 0);
    loading().LoadingSetting(0);
    EXPECT_TRUE(loading().loading->raycastTarget) << "a clear overlay still blocks touches";
    loading().DisableLoading();
    EXPECT_FALSE(loading().isLoadingShown());
}

TEST_F(LoadingTest, EitherLayerLetsGoOfTheJoystick) {
    PlayerJoystick& joystick = *PlayerJoystick::instance;
    joystick.isTouch = true;
    loading().LoadingSetting(0);
    EXPECT_FALSE(joystick.isTouch);
    // Pressed again, because the overlay has already released it and the travel screen has to do
    // so on its own.
    joystick.isTouch = true;
    loading().TravelTimerSetting(1.5f);
    EXPECT_FALSE(joystick.isTouch);
}

TEST_F(LoadingTest, TimedLayersHideAfterTheirDuration) {
    loading().LoadingTimerSetting(2, 0.31f);
    loading().TravelTimerSetting(1.5f);
    // The checks fall at 1.45, 1.55 and 2.05 seconds, just around the limits of 1.5 and 2, so
    // frame steps do not matter.
    scene_.RunFor(1.45f);
    EXPECT_TRUE(loading().isTravelShown());
    scene_.RunFor(0.1f);
    EXPECT_FALSE(loading().isTravelShown());
    EXPECT_TRUE(loading().isLoadingShown());
    scene_.RunFor(0.5f);
    EXPECT_FALSE(loading().isLoadingShown());
}

TEST_F(LoadingTest, ANewerCallOwnsTheLayer) {
    // An old timer must not hide an overlay shown again without one, nor cut a longer new one.
    loading().LoadingTimerSetting(1, 0);
    loading().LoadingSetting(0.31f);
    loading().TravelTimerSetting(1.5f);
    scene_.RunFor(1);
    // Restarted at 1 second, the travel screen now ends at 2.5. At 2 seconds the first timer, due
    // at 1.5, would already have hidden it; at 2.6 it is gone.
    loading().TravelTimerSetting(1.5f);
    scene_.RunFor(1);
    EXPECT_TRUE(loading().isLoadingShown());
    EXPECT_TRUE(loading().isTravelShown());
    scene_.RunFor(0.6f);
    EXPECT_FALSE(loading().isTravelShown());
    // Shown without a limit after a timed run, it must stay until it is dismissed.
    loading().TravelSetting();
    scene_.RunFor(5);
    EXPECT_TRUE(loading().isTravelShown()) << "no timer";
    loading().DisableTravel();
    EXPECT_FALSE(loading().isTravelShown());
}

}  // namespace
}  // namespace game
