#pragma once

#include "game/combat/SkillObject.h"

namespace game {

// "신속장화": more moving speed while worn, and every cooldown an end to stun and slowness.
class SkillObject9 : public SkillObject {
  protected:
    engine::Routine SettingCor() override;
};

}  // namespace game
