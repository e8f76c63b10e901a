#pragma once

#include "game/combat/SkillObject.h"

namespace game {

// "가호": each hit the character takes makes it immortal for `value` seconds.
class SkillObject12 : public SkillObject {
  protected:
    engine::Routine SettingCor() override;

  private:
    void Attack();
};

}  // namespace game
