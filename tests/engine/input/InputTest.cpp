/*
 * Checks how keys, a pointer press and a held joystick combine into one JoystickState. The
 * expectations fix an order of precedence: a console hold beats the press, and a press beats the
 * keys, even while its direction is zero. Whichever source wins, its direction has length 1 or is
 * zero, and held tells a resting thumb from no input at all. Each source keeps its own state, so
 * releasing one brings back the next.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// One over the square root of two: two keys at right angles still give length 1.
constexpr float kDiagonal = 0.70710678f;

void ExpectDirection(const JoystickState& j, Vec2 want) {
    EXPECT_NEAR(j.direction.x, want.x, 1e-6f);
    EXPECT_NEAR(j.direction.y, want.y, 1e-6f);
}

TEST(InputTest, ArrowsAndWasdMakeAUnitJoystick) {
    struct Case {
        std::vector<Key> keys;
        bool held;
        Vec2 direction;
    } cases[] = {
        {{}, false, {0, 0}},
        {{Key::Right}, true, {1, 0}},
        {{Key::A}, true, {-1, 0}},
        {{Key::W}, true, {0, 1}},
        {{Key::Down}, true, {0, -1}},
        {{Key::Up, Key::D}, true, {kDiagonal, kDiagonal}},
        {{Key::S, Key::Left}, true, {-kDiagonal, -kDiagonal}},
        {{Key::Left, Key::Right}, true, {0, 0}},  // held, going nowhere
        {{Key::Left, Key::A}, true, {-1, 0}},     // the same way twice is not faster
        {{Key::Escape}, false, {0, 0}},
    };
    for (const auto& c : cases) {
        Input input;
        for (Key k : c.keys) input.SetKey(k, true);
        JoystickState j = input.joystick();
        EXPECT_EQ(j.held, c.held) << c.keys.size();
        ExpectDirection(j, c.direction);
    }
}

TEST(InputTest, KeyUpAndFocusLossRelease) {
    Input input;
    input.SetKey(Key::W, true);
    input.SetKey(Key::D, true);
    input.SetKey(Key::W, false);
    ExpectDirection(input.joystick(), {1, 0});
    input.PointerDown({10, 10});
    // D is still down and the pointer still pressed here, so one call has to clear both.
    input.ReleaseAll();
    EXPECT_FALSE(input.joystick().held);
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_FALSE(input.IsKeyDown(Key::D));
}

TEST(InputTest, PressDragsFromWhereItBeganWithYUp) {
    Input input;
    input.SetKey(Key::Left, true);
    input.PointerDown({100, 500});
    JoystickState j = input.joystick();
    EXPECT_TRUE(j.held);
    ExpectDirection(j, {0, 0});     // pressed, not moved: the thumb wins over the key
    input.PointerMove({130, 460});  // right 30, up 40 on the screen
    // The drag (30, 40) has length 50, giving (0.6, 0.8); screen y grows downwards, so 500 to 460
    // counts as up.
    ExpectDirection(input.joystick(), {0.6f, 0.8f});
    EXPECT_EQ(input.pressPosition(), (Vec2{100, 500}));
    input.PointerUp({130, 460});
    EXPECT_FALSE(input.pointerHeld());
    ExpectDirection(input.joystick(), {-1, 0});  // the key again
    input.PointerMove({5, 5});                   // hovering is not a press
    EXPECT_EQ(input.pointerPosition(), (Vec2{5, 5}));
    EXPECT_TRUE(input.joystick().held);
}

TEST(InputTest, ConsoleHoldWinsUntilReleased) {
    Scene scene;
    Input& input = Input::Of(scene);
    EXPECT_EQ(&Input::Of(scene), &input);
    input.PointerDown({0, 0});
    input.PointerMove({0, 50});
    input.HoldJoystick({3, 4});
    ExpectDirection(input.joystick(), {0.6f, 0.8f});
    // A hold of zero is still a hold: it hides the press, which would give (0, -1).
    input.HoldJoystick({0, 0});
    EXPECT_TRUE(input.joystick().held);
    ExpectDirection(input.joystick(), {0, 0});
    input.ReleaseJoystick();
    ExpectDirection(input.joystick(), {0, -1});  // back to the press, dragged down
    input.PointerUp({0, 50});
    EXPECT_FALSE(input.joystick().held);
}

}  // namespace
}  // namespace engine
