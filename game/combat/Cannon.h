#pragma once

#include <string>

#include "engine/scene/Transform.h"
#include "game/combat/Hazard.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Lobs a shell at where the character stands when it fires; the shell lands 3 s later.
class Cannon : public Hazard {
  public:
    static constexpr float kBlastDistance = 2.7f;
    static constexpr float kMarkerGrowTime = 3.0f;

    engine::SpriteRenderer* spr1 = nullptr;
    engine::SpriteRenderer* spr2 = nullptr;
    engine::Node* fireEffect = nullptr;
    engine::SpriteRenderer* ballShadowSpr = nullptr;  // the landing marker
    std::string anim;                                 // the animation last played
    engine::Vec3 startPos{};
    engine::Vec3 ballShadowSize{0.43f, 0.43f, 1};
    float attackRange = 0;
    float fireTime = 0;

    void Awake() override;
    void Setting(float fireTime, float attackRange);

  private:
    engine::Routine CannonCor();
    engine::Routine FireCor();
    void ShowMarker(bool shown);
};

}  // namespace game
