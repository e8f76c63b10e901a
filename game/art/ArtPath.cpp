/*
 * Splits a picture path into views of the caller's string, which must outlive the result.
 */
#include "game/art/ArtPath.h"

#include <cctype>

namespace game {

std::optional<ArtPath> ArtPath::Of(std::string_view path) {
    constexpr std::string_view kRoot = "Sprite/";
    if (!path.starts_with(kRoot)) return std::nullopt;
    path.remove_prefix(kRoot.size());
    const size_t slash = path.find('/');
    // Exactly one slash may follow the root.
    if (slash == std::string_view::npos || path.find('/', slash + 1) != std::string_view::npos)
        return std::nullopt;
    ArtPath art;
    art.folder = path.substr(0, slash);
    art.name = path.substr(slash + 1);
    size_t digits = art.name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(art.name[digits - 1]))) --digits;
    art.stem = art.name.substr(0, digits);
    const std::string_view tail = art.name.substr(digits);
    // "Crack02" gives 2. A tail of over six digits leaves number at -1, which avoids overflow,
    // though the stem is still cut.
    if (!tail.empty() && tail.size() <= 6) {
        art.number = 0;
        for (char c : tail) art.number = art.number * 10 + (c - '0');
    }
    return art;
}

}  // namespace game
