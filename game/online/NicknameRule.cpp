/*
 * Decides whether a nickname is acceptable and supplies the Korean text for a refusal. Check
 * decodes the UTF-8 once, measures it in UTF-16 units, then tests each character, and the first
 * failure decides the result. There is no state, so calls may come in any order.
 */
#include "game/online/NicknameRule.h"

#include <cstdint>
#include <vector>

namespace game {

namespace {

// Decodes UTF-8; false when the bytes are not well-formed.
bool Decode(std::string_view s, std::vector<char32_t>& out) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length, and the mask below keeps its payload. For "가"
        // (EA B0 80) the length is 3, the payload 0x0A, and the two following bytes bring it to
        // 0xAC00.
        size_t len = b < 0x80           ? 1
                     : (b >> 5) == 0x6  ? 2
                     : (b >> 4) == 0xE  ? 3
                     : (b >> 3) == 0x1E ? 4
                                        : 0;
        if (len == 0 || i + len > s.size()) return false;
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont & 0xC0) != 0x80) return false;
            c = (c << 6) | (cont & 0x3F);
        }
        // The smallest value each length may carry. Without it C0 AF would decode to '/', giving
        // one character two spellings.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        out.push_back(c);
        i += len;
    }
    return true;
}

}  // namespace

int32_t NicknameRule::Utf16Length(std::string_view utf8) {
    std::vector<char32_t> chars;
    if (!Decode(utf8, chars)) return -1;
    int32_t n = 0;
    // Characters from 0x10000 up take a surrogate pair, so four emoji already fill the limit of 8.
    for (char32_t c : chars) n += c >= 0x10000 ? 2 : 1;
    return n;
}

bool NicknameRule::IsForbidden(char32_t c) {
    static constexpr std::u32string_view kSigns = U"~!@#$%^&*()=+|\\/:;?\"<>',. ";
    if (kSigns.find(c) != std::u32string_view::npos) return true;
    // The range also takes in lowercase a to z; digits, capitals and Hangul syllables lie outside
    // it.
    if (c >= 0x5F && c <= 0x20A9) return true;  // underscore up to the won sign
    // Control characters and the brackets cannot be part of a database key, which a nickname is.
    return c < 0x20 || c == 0x7F || c == '[' || c == ']';
}

NicknameRule::EnumResult NicknameRule::Check(std::string_view nicknameUtf8) {
    std::vector<char32_t> chars;
    // Malformed text leaves here, so the length below cannot be -1 and be reported as too short.
    if (!Decode(nicknameUtf8, chars)) return EnumResult::FORBIDDEN;
    const int32_t length = Utf16Length(nicknameUtf8);
    if (length < 2) return EnumResult::TOO_SHORT;
    if (length > 8) return EnumResult::TOO_LONG;
    for (char32_t c : chars) {
        if (IsForbidden(c)) return EnumResult::FORBIDDEN;
    }
    return EnumResult::OK;
}

std::string NicknameRule::Message(EnumResult result) {
    switch (result) {
        case EnumResult::TOO_SHORT:
            return "이름이 너무 짧습니다";
        case EnumResult::TOO_LONG:
            return "이름이 너무 깁니다";
        case EnumResult::FORBIDDEN:
            return "특수문자는 사용할 수 없습니다";
        case EnumResult::OK:
            break;
    }
    return "";
}

}  // namespace game
