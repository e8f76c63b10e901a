#pragma once

#include "game/combat/SkillObject.h"

namespace game {

// "발도": on each attack cycle, with `chance`, a sweep around the character.
class SkillObject2 : public SkillObject {
  protected:
    engine::Routine SettingCor() override;

  private:
    void Attack();
};

}  // namespace game
