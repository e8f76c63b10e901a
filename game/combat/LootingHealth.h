#pragma once

#include "game/combat/LootingItem.h"

namespace game {

// One health point for the character.
class LootingHealth : public LootingItem {
  public:
    void Getting() override;
};

}  // namespace game
