#pragma once

#include "game/combat/SkillObject.h"

namespace game {

// "얼음가시": timed; a line of `count` spikes in the facing direction.
class SkillObject8 : public SkillObject {
  protected:
    engine::Routine SettingCor() override { return TimedLoop(); }
    engine::Routine TimedStrike() override;
};

}  // namespace game
