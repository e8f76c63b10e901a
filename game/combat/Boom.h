#pragma once

#include <cstdint>

#include "engine/render/Color.h"
#include "game/combat/BoxName.h"
#include "game/combat/Hazard.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A bomb that looks like a box: once the character comes near it turns red and explodes 2 s later.
class Boom : public Hazard {
  public:
    static constexpr float kTriggerDistance = 2.0f;
    static constexpr float kBlastDistance = 2.7f;

    engine::SpriteRenderer* spr = nullptr;

    void Awake() override;
    void Setting(BoxName name, int32_t level);

  private:
    engine::Routine BoomCor();
    void Explode();
};

}  // namespace game
