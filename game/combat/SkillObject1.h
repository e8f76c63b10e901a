#pragma once

#include "game/combat/SkillObject.h"

namespace game {

// "낙뢰": timed; lightning on up to `count` random targets in range, each hitting around it.
class SkillObject1 : public SkillObject {
  protected:
    engine::Routine SettingCor() override { return TimedLoop(); }
    engine::Routine TimedStrike() override;
};

}  // namespace game
