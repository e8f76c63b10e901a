#pragma once

#include "game/combat/SkillObject.h"

namespace game {

// "전압": on a critical attack cycle, a barrage on the nearest target.
class SkillObject11 : public SkillObject {
  public:
    static constexpr float kReach = 8.0f;

    bool isAttack = false;

  protected:
    engine::Routine SettingCor() override;

  private:
    void Attack();
    engine::Routine Attack_();
};

}  // namespace game
