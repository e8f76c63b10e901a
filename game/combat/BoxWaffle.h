#pragma once

#include <cstdint>

#include "game/combat/BoxBase.h"

namespace game {

// The waffle box of the high floors: pays gold and a waffle material.
class BoxWaffle : public BoxBase {
  public:
    bool Setting(int32_t level);
    void Die() override;
};

}  // namespace game
