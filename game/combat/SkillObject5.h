#pragma once

#include <vector>

#include "game/combat/SkillObject.h"

namespace game {

// "화염구": `count` fireballs circle the character and burn what they touch.
class SkillObject5 : public SkillObject {
  public:
    static constexpr float kOrbitRadius = 2.0f;
    static constexpr float kTick = 0.2f;

    std::vector<engine::Node*> list;

  protected:
    engine::Routine SettingCor() override;

  private:
    void PlaceOrbit();
    void Place();
    void Turn();
    void Burn();

    std::vector<float> angles_;
    float timer_ = 0;
};

}  // namespace game
