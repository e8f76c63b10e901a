/*
 * Feeds pointer, key and console input to a joystick on a canvas, ticks the scene, and checks the
 * stick's reported base, knob and opacity as well as the pixels it leaves. With a thumb down the
 * base sits at the touch and the knob follows up to the radius; with a hold from a key or the
 * console the base sits at the rest point. The stick takes in new input on a Tick, so one comes
 * between the input and the checks.
 */
#include "engine/ui/FloatingJoystick.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/ServiceOf.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

class FloatingJoystickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Node& canvas = scene_.CreateNode("Hud");
        canvas.AddComponent<Canvas>();
        stick_ = &MakeFill(canvas, "joystick").AddComponent<FloatingJoystick>();
        stick_->baseSprite = "Sprite/UI/JoystickBase";
        stick_->knobSprite = "Sprite/UI/JoystickKnob";
        // The base is painted plain blue and the knob plain red, so one colour channel of a pixel
        // tells which of them was drawn there.
        ServiceOf<AssetLibrary>(scene_).SetPainter([](std::string_view path) {
            return std::optional<Picture>(
                Picture(8, 8, path.ends_with("Base") ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1}));
        });
    }
    Input& input() { return Input::Of(scene_); }
    // The picture is cleared to black first, so a channel of 0 means nothing added that colour
    // there.
    Picture Frame() {
        auto graphics = Graphics::CreateSoftware(540, 960);
        graphics->Clear(Color{0, 0, 0, 1});
        UiSystem::Of(scene_).Draw(*graphics, ServiceOf<TextRenderer>(scene_),
                                  ServiceOf<AssetLibrary>(scene_));
        return graphics->ReadPixels();
    }

    Scene scene_;
    FloatingJoystick* stick_ = nullptr;
};

TEST_F(FloatingJoystickTest, TheBaseSitsWhereTheThumbWentDownAndTheKnobFollowsWithinTheRadius) {
    EXPECT_EQ(stick_->opacity(), 0);
    input().PointerDown({100, 700});
    input().PointerMove({130, 660});  // 50 pixels: inside the radius
    scene_.Tick(0.02f);
    EXPECT_EQ(stick_->opacity(), 1);
    EXPECT_FLOAT_EQ(stick_->base().x, 100);
    EXPECT_FLOAT_EQ(stick_->knob().x, 130);
    EXPECT_FLOAT_EQ(stick_->knob().y, 660);

    input().PointerMove({400, 700});  // far to the right: the knob stops at the radius
    scene_.Tick(0.02f);
    EXPECT_FLOAT_EQ(stick_->knob().x, 100 + stick_->radius);
    EXPECT_FLOAT_EQ(stick_->knob().y, 700);
    // The walk still follows the whole drag's direction.
    EXPECT_TRUE(input().joystick().held);
    EXPECT_NEAR(input().joystick().direction.x, 1, 1e-5);

    const Picture held = Frame();
    // Four pixels in from the base's left edge, on the side away from the knob, so the red does
    // not hide the blue.
    EXPECT_GT(held.At(100 - static_cast<int>(stick_->baseSide / 2) + 4, 700).b, 200);  // base
    EXPECT_GT(held.At(100 + static_cast<int>(stick_->radius), 700).r, 200);            // knob
    EXPECT_EQ(held.At(400, 300).b, 0);
}

TEST_F(FloatingJoystickTest, BothFadeOutOnceTheThumbLifts) {
    input().PointerDown({300, 800});
    scene_.Tick(0.02f);
    input().PointerUp({300, 800});
    scene_.Tick(stick_->fadeSeconds / 2);
    EXPECT_NEAR(stick_->opacity(), 0.5f, 0.1f);
    const int faded = Frame().At(300, 800).r;
    // The limits are loose: they tell a half-faded knob from a full or vanished one.
    EXPECT_GT(faded, 40);
    EXPECT_LT(faded, 220);
    // The ticks now add up to one and a half fade times, so opacity must stop at 0 and not go
    // below.
    scene_.Tick(stick_->fadeSeconds);
    EXPECT_EQ(stick_->opacity(), 0);
    EXPECT_EQ(Frame().At(300, 800).r, 0);
    EXPECT_FALSE(input().joystick().held);
}

TEST_F(FloatingJoystickTest, AHoldWithoutAThumbPushesTheKnobFromTheRestPoint) {
    input().SetKey(Key::Up, true);
    scene_.Tick(0.02f);
    EXPECT_EQ(stick_->opacity(), 1);
    EXPECT_FLOAT_EQ(stick_->base().x, stick_->restPoint.x);
    EXPECT_FLOAT_EQ(stick_->knob().x, stick_->restPoint.x);
    EXPECT_FLOAT_EQ(stick_->knob().y, stick_->restPoint.y - stick_->radius);  // up the screen
    // The key is let go first, so that the hold to the left alone decides the direction.
    input().SetKey(Key::Up, false);
    input().HoldJoystick({-1, 0});  // the console, to the left
    scene_.Tick(0.02f);
    EXPECT_FLOAT_EQ(stick_->knob().x, stick_->restPoint.x - stick_->radius);
    EXPECT_FLOAT_EQ(stick_->knob().y, stick_->restPoint.y);
    input().ReleaseJoystick();
    scene_.Tick(stick_->fadeSeconds * 2);
    EXPECT_EQ(stick_->opacity(), 0);
}

}  // namespace
}  // namespace engine::ui
