/*
 * Stores pointer, key and joystick state as events set it, and works out the joystick's direction
 * when asked. The stored state stays until another call changes it, so a held key or pointer keeps
 * steering without further events.
 */
#include "engine/input/Input.h"

#include <cmath>
#include <utility>

#include "engine/render/ServiceOf.h"

namespace engine {

namespace {

Vec2 Normalised(Vec2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0 ? Vec2{v.x / length, v.y / length} : Vec2{};
}

}  // namespace

Input& Input::Of(Scene& scene) {
    return ServiceOf<Input>(scene);
}

void Input::PointerDown(Vec2 canvas) {
    pointerHeld_ = true;
    pointer_ = press_ = canvas;
}

void Input::PointerMove(Vec2 canvas) {
    pointer_ = canvas;
}

void Input::PointerUp(Vec2 canvas) {
    pointer_ = canvas;
    pointerHeld_ = false;
}

void Input::SetKey(Key key, bool down) {
    // Count stands for an unused key and would index past the arrays.
    if (key == Key::Count) return;
    const auto k = static_cast<size_t>(key);
    // Only a change from up to down counts, so key repeat adds no presses, and a key released
    // before the read is still reported.
    if (down && !keys_[k]) presses_[k] = true;
    keys_[k] = down;
}

bool Input::TakePress(Key key) {
    if (key == Key::Count) return false;
    return std::exchange(presses_[static_cast<size_t>(key)], false);
}

void Input::ReleaseAll() {
    keys_.fill(false);
    pointerHeld_ = false;
}

void Input::HoldJoystick(Vec2 direction) {
    held_ = Normalised(direction);
}

void Input::ReleaseJoystick() {
    held_.reset();
}

JoystickState Input::joystick() const {
    if (held_) return {true, *held_};
    // A press at (100, 500) dragged to (100, 440) gives (0, 60), normalised to (0, 1), which is
    // up.
    if (pointerHeld_) return {true, Normalised({pointer_.x - press_.x, press_.y - pointer_.y})};
    return KeyJoystick();
}

JoystickState Input::KeyJoystick() const {
    auto down = [this](Key a, Key b) { return IsKeyDown(a) || IsKeyDown(b); };
    bool left = down(Key::Left, Key::A), right = down(Key::Right, Key::D);
    bool up = down(Key::Up, Key::W), dn = down(Key::Down, Key::S);
    Vec2 v{static_cast<float>(right) - static_cast<float>(left),
           static_cast<float>(up) - static_cast<float>(dn)};
    // Left and right together count as held with a zero direction.
    return {left || right || up || dn, Normalised(v)};
}

}  // namespace engine
