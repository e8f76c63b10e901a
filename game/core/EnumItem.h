#pragma once

#include <cstdint>

namespace game {

// The kinds of things the player picks up; the pickup notices name them.
enum class EnumItem : int32_t {
    WEAPON = 0,
    NECKLACE = 1,
    ETC = 2,
    TREASURE = 3,
};

}  // namespace game
