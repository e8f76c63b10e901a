#pragma once

#include "game/combat/SkillObject.h"

namespace game {

// "냉각파동": timed; a wave around the character that always shows, hitting everything in range.
class SkillObject6 : public SkillObject {
  protected:
    engine::Routine SettingCor() override { return TimedLoop(); }
    engine::Routine TimedStrike() override;
};

}  // namespace game
