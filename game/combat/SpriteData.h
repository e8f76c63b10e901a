#pragma once

#include <cstdint>
#include <string>

namespace game {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// What a sprite renderer of a field object shows: kept as plain data so that the headless game
// needs no picture; the renderer draws from it.
struct SpriteData {
    std::string path;
    Color color;
    int32_t sortingOrder = 0;
    bool visible = true;
    // Shader keywords of the sprite's material.
    bool hitEffect = false;     // "HITEFFECT_ON"
    bool innerOutline = false;  // "INNEROUTLINE_ON"
    bool negative = false;      // "NEGATIVE_ON"
};

}  // namespace game
