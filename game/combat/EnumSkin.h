#pragma once

#include <cstdint>

namespace game {

// Skin layers of the character rig.
enum class EnumSkin : int32_t {
    HAIR = 0,
    HELMET = 1,
    EYE = 2,
    MUSTACHE = 3,
    CLOTH = 4,
    PANT = 5,
    ARMOR = 6,
    BACK = 7,
    WEAPON_L = 8,
    WEAPON_R = 9,
};

}  // namespace game
