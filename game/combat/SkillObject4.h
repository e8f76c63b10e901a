#pragma once

#include <cstdint>

#include "engine/scene/NodeRef.h"
#include "game/combat/SkillObject.h"

namespace game {

// "연타": every 0.8 s the nearest target in range; consecutive strikes on one target grow stronger.
class SkillObject4 : public SkillObject {
  public:
    static constexpr int32_t kMaxStreak = 100;

    // Consecutive strikes on the same target, 0 for a new one.
    int32_t streak = 0;

  protected:
    engine::Routine SettingCor() override;

  private:
    void Strike();

    engine::NodeRef lastTarget_;
};

}  // namespace game
