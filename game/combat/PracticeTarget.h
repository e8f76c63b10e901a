#pragma once
// What the training room's dummies and the sandbag share: two sprite layers whose keywords are
// their materials, the hit number in the box colours, and a short hit flash. Neither ever loses
// health.

#include <cstdint>
#include <string>

#include "engine/time/Routine.h"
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
    // The number over the target: red at 0.5 boosted, magenta at 0.45 critical, white at 0.35.
    void FloatHit(int64_t damage, bool isStackDamage, bool isCritical, bool isCriticalUp);
    // Restarts the flash on `layer`.
    void FlashHit(engine::SpriteRenderer* layer);

  private:
    engine::Routine HitEffectCor(engine::SpriteRenderer* layer);
};

}  // namespace game
