/*
 * Walks the UTF-8 text one code point at a time, refuses it at the first forbidden one, and
 * measures the length in UTF-16 code units rather than bytes.
 */
#include "cloud/rules/NicknameRule.h"

#include <string>

namespace cloud {

namespace {

bool IsForbidden(char32_t c) {
    static constexpr std::u32string_view kSigns = U"~!@#$%^&*()=+|\\/:;?\"<>',. ";
    return kSigns.find(c) != std::u32string_view::npos || (c >= 0x5F && c <= 0x20A9) || c < 0x20 ||
           c == 0x7F || c == '[' || c == ']';
}

}  // namespace

bool NicknameRule::Allows(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + length > text.size()) return false;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (IsForbidden(c)) return false;
        // A code point from U+10000 up takes a surrogate pair in UTF-16, so four of them already
        // reach the limit of 8.
        units += c >= 0x10000 ? 2 : 1;
        i += length;
    }
    return units >= 2 && units <= 8;
}

}  // namespace cloud
