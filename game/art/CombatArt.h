#pragma once

#include <optional>

#include "engine/render/Picture.h"

namespace game {

struct ArtPath;

// Pictures of the field's objects: portal, teleport, tunnel, trap, block, turret, cannon, bullet
// and landing marker; the gold, waffle and gamble boxes and the treasure chests (the ordinary
// boxes keep their labelled placeholders); the loot pieces and the status bars' icons of the same
// things; the effects.
class CombatArt {
  public:
    static std::optional<engine::Picture> Paint(const ArtPath& art);
};

}  // namespace game
