/*
 * Cuts a joined list at its underscores in one pass from left to right, keeping empty parts: "a_"
 * gives {"a", ""}.
 */
#include "game/core/Split.h"

namespace game {

std::vector<std::string> SplitUnderscores(const std::string& joined) {
    std::vector<std::string> parts;
    if (joined.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t cut = joined.find('_', start);
        parts.push_back(joined.substr(start, cut == std::string::npos ? cut : cut - start));
        if (cut == std::string::npos) return parts;
        start = cut + 1;
    }
}

}  // namespace game
