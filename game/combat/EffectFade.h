#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Effect;

// Plays an effect's still picture: it swells and fades over the effect's playing time, or
// pulses while an effect without an end plays. Only the picture's size and opacity change, so
// whoever moves or scales the effect is not disturbed.
class EffectFade : public engine::Component {
  public:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;

  private:
    Effect* effect_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
    engine::Vec2 size_;
    float alpha_ = 1;
    float time_ = 0;
};

}  // namespace game
