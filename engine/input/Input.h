#pragma once

#include <array>
#include <optional>

#include "engine/input/Key.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// The joystick as the game reads it. `held` is a thumb on the joystick (or a direction key down,
// or the console holding it); `direction` is a unit vector in world orientation (x right, y up),
// or zero while held without a direction (a press that has not moved yet).
struct JoystickState {
    bool held = false;
    Vec2 direction;
};

// What the player does with the pointer and the keys, as state the game reads during a frame.
// The window host fills it from its events before the frame: the interface (ui::UiSystem) gets
// every press first, and only a press no widget took goes here, in canvas pixels (540 x 960,
// y down). Keys are not sent while an input field has the focus (typing "wasd" must not walk).
// The headless console holds the joystick directly.
class Input {
  public:
    static Input& Of(Scene& scene);  // made on first use

    // The window host.
    void PointerDown(Vec2 canvas);
    void PointerMove(Vec2 canvas);  // also moves without a press (the pointer's last place)
    void PointerUp(Vec2 canvas);
    void SetKey(Key key, bool down);
    void ReleaseAll();  // the window lost focus: no press or key stays held

    // The console: holds the joystick in `direction` (normalised; zero holds it still) until
    // released. It wins over the pointer and the keys.
    void HoldJoystick(Vec2 direction);
    void ReleaseJoystick();

    bool pointerHeld() const { return pointerHeld_; }
    Vec2 pointerPosition() const { return pointer_; }  // canvas pixels
    Vec2 pressPosition() const { return press_; }      // where the current or last press began
    bool IsKeyDown(Key key) const { return keys_[static_cast<size_t>(key)]; }
    // Whether the key went down since the last call for it (a press read once, however short).
    bool TakePress(Key key);

    // The console's hold, else a press (from its start to the pointer, y flipped), else the
    // arrow keys and WASD (opposite keys cancel).
    JoystickState joystick() const;

  private:
    JoystickState KeyJoystick() const;

    std::array<bool, static_cast<size_t>(Key::Count)> keys_{};
    std::array<bool, static_cast<size_t>(Key::Count)> presses_{};
    std::optional<Vec2> held_;  // the console's hold
    Vec2 pointer_, press_;
    bool pointerHeld_ = false;
};

}  // namespace engine
