/*
 * Turns a box kind into text; a value other than TREASURE reads "BOX".
 */
#pragma once

#include <cstdint>

namespace game {

enum class BoxName : int32_t { BOX = 0, TREASURE = 1 };

inline const char* BoxNameText(BoxName name) {
    return name == BoxName::TREASURE ? "TREASURE" : "BOX";
}

}  // namespace game
