#pragma once

#include <optional>

#include "engine/render/Picture.h"

namespace game {

struct ArtPath;

// Pictures of the field's objects: portal, teleport, tunnel, trap, block, turret, cannon, bullet
// and landing marker; the loot pieces; the effects.
class FieldArt {
public:
    static std::optional<engine::Picture> Paint(const ArtPath& art);
};

}  // namespace game
