#pragma once
// The pictures of the training room and the sandbag challenge: the dummy on its stand, the
// sandbag on its chain, its shield, and the conveyor rail.

#include <optional>

#include "engine/render/Picture.h"

namespace game {

struct ArtPath;

class TrainingArt {
  public:
    // "Sprite/Training/..." pictures; nullopt for any other path.
    static std::optional<engine::Picture> Paint(const ArtPath& art);
};

}  // namespace game
