#include "cloud/http/Url.h"

#include "cloud/HttpError.h"

namespace cloud {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string Url::Decode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            int hi = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
            int lo = hi >= 0 ? HexValue(text[i + 2]) : -1;
            if (hi < 0 || lo < 0) throw HttpError::BadRequest("Invalid escape in URL");
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string Url::Encode(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 0xF];
        }
    }
    return out;
}

Url::Params Url::ParseForm(std::string_view text) {
    Params params;
    size_t start = 0;
    while (start <= text.size()) {
        size_t amp = text.find('&', start);
        std::string_view pair = text.substr(
            start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            std::string name = Decode(pair.substr(0, eq), true);
            std::string value =
                eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1), true);
            params.emplace_back(std::move(name), std::move(value));
        }
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    return params;
}

Url Url::Parse(std::string_view target) {
    Url url;
    size_t question = target.find('?');
    url.path_ = Decode(target.substr(0, question), false);
    if (question != std::string_view::npos) url.params_ = ParseForm(target.substr(question + 1));
    return url;
}

std::optional<std::string> Url::Find(const Params& params, const std::string& name) {
    std::optional<std::string> found;
    for (const auto& [key, value] : params) {
        if (key != name) continue;
        if (found) throw HttpError::BadRequest("Parameter " + name + " given more than once");
        found = value;
    }
    return found;
}

}  // namespace cloud
