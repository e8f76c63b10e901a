#pragma once

#include <cstdint>

#include "game/combat/BoxBase.h"

namespace game {

// The gamble box: either three good weapons or an explosion.
class RandomBox : public BoxBase {
  public:
    bool Setting(int32_t level);
    void Die() override;

  protected:
    bool IsBroken() const override { return curHealth <= 0; }
};

}  // namespace game
