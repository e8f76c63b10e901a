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
    // A promise that nothing moves, turns or scales the node nor changes this collider while the
    // node is in the physics world (it is placed while switched off). The world then builds the
    // shape when the node joins and spares it the look for changes that every step gives the
    // others: a room holds a thousand such boxes and walls. No effect with a Rigidbody.
    bool isStatic = false;

    void OnEnable() override;
    void OnDisable() override;
    ~Collider() override;
};

}  // namespace engine
