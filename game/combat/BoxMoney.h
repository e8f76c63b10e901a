#pragma once

#include <cstdint>

#include "game/combat/BoxBase.h"

namespace game {

// The gold box: three times the health of a box of its level, pays out a heap of gold.
class BoxMoney : public BoxBase {
  public:
    bool Setting(int32_t level);
    void Die() override;
};

// Health of the gold and waffle boxes: `factor` times a box of the level, with a maximum that
// never shows more than twelve digits (the excess becomes one more stack).
void SetUpgradedBoxHealth(BoxBase& box, int32_t factor);

}  // namespace game
