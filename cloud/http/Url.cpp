/*
 * Splits a request target at its first '?' into a decoded path and ordered name/value pairs, and
 * looks values up by name. ParseForm keeps repeated names; Find rejects one only when that name is
 * asked for.
 */
#include "cloud/http/Url.h"

#include "cloud/HttpError.h"
#include "engine/http/UrlEncoding.h"

namespace cloud {

namespace {

std::string Decode(std::string_view text, bool plusIsSpace) {
    auto decoded = engine::UrlDecode(text, plusIsSpace);
    if (!decoded) throw HttpError::BadRequest("Invalid escape in URL");
    return std::move(*decoded);
}

}  // namespace

Url::Params Url::ParseForm(std::string_view text) {
    Params params;
    size_t start = 0;
    while (start <= text.size()) {
        // Pieces are cut before decoding, so an escaped & or = stays part of its name or value.
        // "a=1&&b" gives (a, "1") and (b, ""): the empty piece is skipped, and a missing = means
        // an empty value.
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
    // A + in the path stays a plus; only in the query does it mean a space.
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
