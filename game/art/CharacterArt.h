#pragma once

#include <optional>

#include "engine/render/Picture.h"
#include "engine/scene/Transform.h"

namespace game {

struct ArtPath;

// Pictures of the character: its body, the costumes and weapons its rig wears, the range ring
// and the direction arrows. The body is one unit square; the parts below are where the rig's
// slots sit on it, in world units from the body's centre.
class CharacterArt {
  public:
    static constexpr engine::Vec2 kHead{0, 0.19f};
    static constexpr float kHeadRadius = 0.23f;
    static constexpr engine::Vec2 kTorso{0, -0.15f};
    static constexpr engine::Vec2 kTorsoSize{0.42f, 0.3f};
    static constexpr engine::Vec2 kHandRight{0.27f, -0.13f};
    static constexpr engine::Vec2 kHandLeft{-0.27f, -0.13f};
    static constexpr float kFeetY = -0.38f;

    static std::optional<engine::Picture> Paint(const ArtPath& art);
};

}  // namespace game
