#pragma once

#include "game/combat/Target.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// An obstacle with a collider, nothing else.
class Block : public Target {
  public:
    engine::SpriteRenderer* spr = nullptr;

    void Awake() override;
    void Setting();
};

}  // namespace game
