#pragma once

#include <string_view>

#include "game/ui/EnumWidget.h"

namespace engine {
class Scene;
}

namespace game {

class GameManager;

// The lobby for the eye, laid over the scene's layout once it is built: the floors (the
// house's planks, the yard's grass with a stone path to the garden door, the garden), every
// beacon's name under its pad, the board behind the motto, a doormat with the lobby's name and
// bushes in the corners; the flowerpot and the pedestals draw by their depth.
class LobbyLook {
  public:
    // What a beacon of the widget switch opens, as its label reads ("가방").
    static std::string_view BeaconName(EnumWidget widget);

    static void Decorate(engine::Scene& scene, GameManager& gm);
};

}  // namespace game
