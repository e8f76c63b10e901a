/*
 * Converts colours between float channels, bytes and hex text, and interpolates them.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

std::optional<Color> Color::FromHex(std::string_view hex) {
    // The two accepted lengths leave an even number of digits after '#', so hex[i + 1] below stays
    // in range.
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    // Alpha starts opaque and is overwritten only by the nine-character form.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1, k = 0; i < hex.size(); i += 2, ++k) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128.
        bytes[k] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

uint8_t Color::ToByte(float v) {
    // Clamping comes first so the cast cannot wrap; rounding returns the byte that FromBytes
    // started from.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

}  // namespace engine
