#pragma once

#include <cstdint>

#include "game/combat/LootingItem.h"

namespace game {

// One experience point: `expIndex` 1 the first kind, 2 the second.
class LootingExp : public LootingItem {
  public:
    int32_t expIndex = 1;

    void Setting(engine::Vec3 pos, EnumEquip equip, int32_t grade, int64_t value) override;
    void Getting() override;
};

}  // namespace game
