#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/combat/Event.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Everything in the field that can be hit. Health beyond 64 bits is kept as whole stacks of 10^12
// (`healthStack`) plus the remainder (`curHealth`); a hit says in which unit it counts.
class Target : public engine::Component {
  public:
    static constexpr int64_t kStack = 1'000'000'000'000;

    int64_t maxHealth = 0;
    int64_t curHealth = 0;
    int64_t healthStack = 0;
    // Raised after every change of health (health bars listen).
    Event<> OnNeverSetHealth;
    // The running hit flash, so that a new hit restarts it.
    engine::RoutineHandle IEnumHitEffect;

    virtual void AnyDamage(int64_t damage, bool isStackDamage, bool isCritical, bool isCriticalUp) {
    }

    // Heals, never above maxHealth.
    void AddHealth(int64_t damage);
    void SubHealth(bool isStackDamage, int64_t damage);

  protected:
    // Restarts the hit flash: `layer`'s "HITEFFECT_ON" for `seconds`.
    void FlashHit(engine::SpriteRenderer* layer, float seconds);

  private:
    engine::Routine HitEffectCor(engine::SpriteRenderer* layer, float seconds);
};

}  // namespace game
