#pragma once

#include "game/combat/LootingItem.h"

namespace game {

// One gold bar.
class LootingCoin : public LootingItem {
  public:
    void Getting() override;
};

}  // namespace game
