#pragma once

#include <cstdint>

namespace game {

// The kind of place the character is in; every area change goes through a GameManager::Move...
enum class EnumArea : int32_t {
    LOBBY = 0,
    STAGE = 1,
    DUNGEON_A = 2,
    TRAININGROOM = 3,
    DUNGEON_B = 4,
    SANDBAG = 5,
};

}  // namespace game
