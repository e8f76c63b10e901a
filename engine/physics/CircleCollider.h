#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
  public:
    float radius = 0.5f;  // before scale (the larger of the node's x and y scale)
};

}  // namespace engine
