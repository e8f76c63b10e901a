#pragma once

#include "game/combat/Hazard.h"

namespace game {

// Pulses every 8 s after a random start; a character within 3 units is slowed for 15 s.
class Trap : public Hazard {
  public:
    static constexpr float kRange = 3.0f;
    static constexpr float kSlowTime = 15.0f;
    static constexpr float kPulse = 8.0f;

    void Setting();

  private:
    engine::Routine TrapCor();
};

}  // namespace game
