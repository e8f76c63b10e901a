#pragma once

#include <vector>

#include "game/combat/SkillObject.h"

namespace game {

// "불회오리": on an attack cycle, with `chance`, a fan of whirls flies in the facing direction.
class SkillObject3 : public SkillObject {
  public:
    bool isAttack = false;
    std::vector<engine::Node*> list;

  protected:
    engine::Routine SettingCor() override;

  private:
    void Attack();
    engine::Routine Attack_();
};

}  // namespace game
