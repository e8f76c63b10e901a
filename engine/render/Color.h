/*
 * Holds a colour as four floats, opaque white by default, and converts each channel to a byte for
 * code that stores or draws pixels.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // "#RRGGBB" or "#RRGGBBAA"; nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
    static Color Lerp(Color a, Color b, float t);

    uint8_t R8() const { return ToByte(r); }
    uint8_t G8() const { return ToByte(g); }
    uint8_t B8() const { return ToByte(b); }
    uint8_t A8() const { return ToByte(a); }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies channel by channel, alpha included, so tinting with white changes nothing and a
    // tint alpha of 0.5 halves the opacity.
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

  private:
    static uint8_t ToByte(float v);
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
