/*
 * Escapes and unescapes text for addresses and forms. FormEncode joins fields whose names and
 * values have been through UrlEncode, so a "&" or "=" inside a value cannot be taken for a
 * separator.
 */
#include "engine/http/UrlEncoding.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // A plain char may be signed; without the cast, a byte such as 0xC3 could give a negative
        // index into kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::optional<std::string> UrlDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie within the text: "%41" gives 4 * 16 + 1 = 65, "A", while "%4"
            // is refused.
            const int hi = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
            const int lo = hi >= 0 ? HexValue(text[i + 2]) : -1;
            if (lo < 0) return std::nullopt;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string FormEncode(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each field adds at least "=", so out is empty for the first field only.
        if (!out.empty()) out.push_back('&');
        out += UrlEncode(name);
        out.push_back('=');
        out += UrlEncode(value);
    }
    return out;
}

}  // namespace engine
