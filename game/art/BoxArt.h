#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Picture.h"

namespace game {

struct ArtPath;

// The ordinary boxes as crates of their warehouse: box n (1 … 48) is level (n - 1) % 4 of the
// family (n - 1) / 4, one family a floor, each with its own colour, outline and markings; and
// the cracks laid over a box as its health falls.
class BoxArt {
  public:
    static constexpr int32_t kFamilies = 12;
    static constexpr int32_t kLevels = 4;
    static constexpr int32_t kCrackStages = 3;

    static engine::Picture Crate(int32_t family, int32_t level);
    // Stage 1 … kCrackStages: more cracks for less health; 0 is an empty picture.
    static engine::Picture Cracks(int32_t stage);
    // "Sprite/Box/BOX17" and ".../Box17" (the ordinary boxes and the box book's pictures),
    // ".../Crack1" … "Crack3"; nullopt for other paths.
    static std::optional<engine::Picture> Paint(const ArtPath& art);
};

}  // namespace game
