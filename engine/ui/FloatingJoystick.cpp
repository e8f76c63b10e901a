/*
 * Update turns the scene's joystick state into an opacity and two centres, and Draw paints the
 * base and then the knob over it from those stored values.
 */
#include "engine/ui/FloatingJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetLibrary.h"
#include "engine/input/Input.h"

namespace engine::ui {

void FloatingJoystick::Update(float dt) {
    const Input& input = Input::Of(scene());
    const JoystickState stick = input.joystick();
    if (!stick.held) {
        // The centres are left alone, so the stick fades where it was last held. With fadeSeconds
        // 0.25, a dt of 0.05 takes off 0.2; a zero fade hides it at once and avoids the division.
        opacity_ = fadeSeconds > 0 ? std::max(0.f, opacity_ - dt / fadeSeconds) : 0;
        return;
    }
    opacity_ = 1;
    if (!input.pointerHeld()) {  // keys or the console: the direction, y up, at full push
        base_ = restPoint;
        // Picture y grows downward, hence the minus on the y-up direction.
        knob_ = base_ + Vec2{stick.direction.x * radius, -stick.direction.y * radius};
        return;
    }
    base_ = input.pressPosition();
    Vec2 pull = input.pointerPosition() - base_;
    const float length = std::sqrt(pull.x * pull.x + pull.y * pull.y);
    // Shortens a long pull without turning it: with radius 70, a pull of (60, 80) has length 100
    // and becomes (42, 56).
    if (length > radius) pull = Vec2{pull.x / length * radius, pull.y / length * radius};
    knob_ = base_ + pull;
}

void FloatingJoystick::Draw(UiDrawContext& ctx, const RectF&) {
    if (opacity_ <= 0) return;
    const Color tint{1, 1, 1, opacity_};
    auto place = [&](const std::string& sprite, Vec2 centre, float side) {
        if (auto picture = ctx.assets.Sprite(sprite))
            ctx.graphics.Draw(*picture, {centre.x - side / 2, centre.y - side / 2, side, side},
                              tint);
    };
    place(baseSprite, base_, baseSide);
    place(knobSprite, knob_, knobSide);
}

}  // namespace engine::ui
