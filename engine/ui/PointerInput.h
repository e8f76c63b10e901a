#pragma once

#include "engine/scene/Transform.h"

namespace engine {
class Scene;
}

namespace engine::ui {

// The one pointer (mouse or touch) in picture pixels, as the window host or the console
// reports it. Each press is offered to the interface first; a press no widget takes goes,
// until it is released, to the game's Input (the joystick area). Input sees every move, so it
// always knows where the pointer is.
class PointerInput {
  public:
    static PointerInput& Of(Scene& scene);
    explicit PointerInput(Scene& scene) : scene_(scene) {}

    void Down(Vec2 p);
    void Move(Vec2 p);
    void Up(Vec2 p);
    void Wheel(float amount);  // lines; positive scrolls up
    void Cancel();             // the window lost focus: the press ends where it is

    bool isDown() const { return down_; }
    bool worldPress() const { return worldPress_; }  // the current press went to Input

  private:
    Scene& scene_;
    bool down_ = false, worldPress_ = false;
    Vec2 position_;
};

}  // namespace engine::ui
