#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Color.h"
#include "engine/render/Picture.h"

namespace game {

struct ArtPath;

// Pictures of the lobby: floor tiles of the house, the yard and its path, the beacons' pads,
// the flowerpot, the pedestals, the boards, the bushes and the rank badges.
class LobbyArt {
  public:
    static constexpr float kTileUnits = 2;  // the floor tiles' side in world units

    static std::optional<engine::Picture> Paint(const ArtPath& art);
    // The colour of the beacon pad of a menu (by its widget number); its label uses it too.
    static engine::Color BeaconColor(int32_t widget);
};

}  // namespace game
