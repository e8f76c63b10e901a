#pragma once

#include <cstdint>

#include "game/combat/BoxBase.h"
#include "game/combat/BoxName.h"

namespace game {

// An ordinary box (level 1 to 48) or a treasure chest (level 1 to 3).
class Box : public BoxBase {
  public:
    BoxName boxName = BoxName::BOX;

    // The box must already stand at its final position. False when there is no sprite for the
    // name and level.
    bool Setting(BoxName name, int32_t level);
    void Die() override;

  private:
    void DieBox();
    void DieUnderground();
    void DieTreasure();
    void DropWeapon(int32_t grade);
};

}  // namespace game
