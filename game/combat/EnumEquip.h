#pragma once

#include <cstdint>

namespace game {

// What kind of equipment a loot piece carries.
enum class EnumEquip : int32_t { NONE = 0, WEAPON = 1, NECKLACE = 2, RING = 3 };

}  // namespace game
