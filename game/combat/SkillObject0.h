#pragma once

#include "game/combat/SkillObject.h"

namespace game {

// "마찰전기": every 0.5 s up to `count` random targets in range get three pulses of one amount.
class SkillObject0 : public SkillObject {
  protected:
    engine::Routine SettingCor() override;
};

}  // namespace game
