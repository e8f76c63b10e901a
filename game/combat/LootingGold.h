#pragma once

#include "game/combat/LootingItem.h"

namespace game {

// A gold piece worth `value`.
class LootingGold : public LootingItem {
  public:
    void Getting() override;
};

}  // namespace game
