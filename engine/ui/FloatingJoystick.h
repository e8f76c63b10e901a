#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// Shows the thumb on the joystick: a base where the press went down and a knob that follows the
// drag within `radius`, both fading out over `fadeSeconds` once the thumb lifts. A hold without
// a thumb (the direction keys, the console) shows the base at `restPoint` and the knob pushed to
// the radius in the held direction. It only draws what the scene's Input holds; the walking is
// read from Input as before. It catches no pointer, so it may cover the whole screen.
class FloatingJoystick : public Widget {
  public:
    std::string baseSprite, knobSprite;
    float radius = 70;     // pixels from the base's centre to the knob's at most
    float baseSide = 160;  // pixels
    float knobSide = 76;   // pixels
    float fadeSeconds = 0.25f;
    Vec2 restPoint{270, 780};  // picture pixels: the base of a hold without a thumb

    void Update(float dt) override;
    void Draw(UiDrawContext& ctx, const RectF& rect) override;

    float opacity() const { return opacity_; }  // 1 while held, falling to 0 after
    Vec2 base() const { return base_; }         // centre, picture pixels
    Vec2 knob() const { return knob_; }

  private:
    float opacity_ = 0;
    Vec2 base_, knob_;
};

}  // namespace engine::ui
