#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// A picture path of the game's art, "Sprite/<folder>/<name>", with the name split into its stem
// and trailing number ("Beacon14": "Beacon", 14).
struct ArtPath {
    std::string_view folder, name, stem;
    int32_t number = -1;  // -1 when the name ends in no digits

    static std::optional<ArtPath> Of(std::string_view path);
};

}  // namespace game
