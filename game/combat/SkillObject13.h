#pragma once

#include "game/combat/SkillObject.h"

namespace game {

// "덩쿨": timed; vines on the nearest target in range, which may leave a health piece.
class SkillObject13 : public SkillObject {
  protected:
    engine::Routine SettingCor() override { return TimedLoop(); }
    engine::Routine TimedStrike() override;
};

}  // namespace game
