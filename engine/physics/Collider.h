#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

// Base of the shapes. A node with colliders and no Rigidbody is a static body; with a Rigidbody
// the colliders move with it. Fields may change at any time: the change reaches the physics
// world at the next step, probe or Physics::SyncTransforms(). The world shape follows the node's
// world position, rotation and scale.
class Collider : public Component {
public:
    Vec2 offset;             // centre relative to the node, before scale
    bool isTrigger = false;  // a sensor: reports enter/exit, blocks nothing

    void OnEnable() override;
    void OnDisable() override;
    ~Collider() override;
};

}  // namespace engine
