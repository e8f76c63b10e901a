#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vec2 size{1, 1};  // full width and height, before scale
};

}  // namespace engine
