#pragma once

#include <vector>

#include "engine/scene/Transform.h"
#include "game/combat/Hazard.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Bullet;

// Fires a bullet every `fireTime` seconds, in a fixed direction or at the character; a bullet
// that comes within 0.5 units of the character hits it.
class Turret : public Hazard {
  public:
    static constexpr float kCheck = 0.1f;
    static constexpr float kBulletLife = 18.0f;
    static constexpr float kBulletReach = 50.0f;
    static constexpr float kHitDistance = 0.5f;

    engine::SpriteRenderer* spr1 = nullptr;  // the base
    engine::SpriteRenderer* spr2 = nullptr;  // the barrel
    float timer = 0;
    float angle = 0;
    engine::Vec3 startPos{};
    std::vector<Bullet*> bulletList;
    float fireTime = 0;
    bool isPlayerTargetDir = false;

    void Awake() override;
    void Setting(bool isPlayerTargetDir, float fireTime, bool isRandomDir, float angle);

  private:
    engine::Routine TurretCor();
    void Fire();
    void CheckHit();
};

}  // namespace game
