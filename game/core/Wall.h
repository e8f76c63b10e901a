#pragma once
// One block of the ring of walls around the stage field.

#include "engine/scene/Component.h"

namespace engine {
class Templates;
}

namespace game {

class Wall : public engine::Component {};

// "Prefabs/Wall": a unit square the character cannot walk through.
void RegisterWallTemplate(engine::Templates& templates);

}  // namespace game
