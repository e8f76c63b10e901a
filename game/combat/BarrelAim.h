#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace game {

class Cannon;
class Turret;

// Turns the barrel of a turret or a cannon where it shoots: a turret along its firing angle, a
// cannon toward the character it lobs its shells at.
class BarrelAim : public engine::Component {
  public:
    engine::Node* barrel = nullptr;

    void Awake() override;
    void LateUpdate(float dt) override;

  private:
    Turret* turret_ = nullptr;
    Cannon* cannon_ = nullptr;
};

}  // namespace game
