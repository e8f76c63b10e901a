#pragma once
// What the training room's dummies and the sandbag share: two sprite layers whose keywords are
// their materials, and a short hit flash. Neither ever loses health.

#include <cstdint>
#include <string>

#include "game/combat/Target.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PracticeTarget : public Target {
  public:
    static constexpr float kHitFlash = 0.1f;

    // The node's own renderer and that of its first child.
    void Awake() override;

    engine::SpriteRenderer* spr1 = nullptr;
    engine::SpriteRenderer* spr2 = nullptr;

  protected:
    // Drawing order from the position (`offset1` lifts the first layer) and both layers' flash
    // and outline off.
    void PrepareLayers(int32_t offset1);
};

}  // namespace game
