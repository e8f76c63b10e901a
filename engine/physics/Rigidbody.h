#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

// Makes the node's colliders a moving body. There is no gravity; rotation is fixed.
// Dynamic: moved by its velocity and pushed out of static and kinematic bodies (the character).
// Kinematic: moved by its velocity or MovePosition, pushed by nothing.
// The node's transform follows the body after each step; moving the node by code moves the body.
class Rigidbody : public Component {
  public:
    enum class Type { Dynamic, Kinematic };

    Type type = Type::Dynamic;

    Vec2 velocity() const { return velocity_; }  // units per second
    void SetVelocity(Vec2 velocity);
    // Reach `position` (world) by the end of the next physics step, moving (not jumping) there so
    // dynamic bodies in the way are pushed.
    void MovePosition(Vec2 position);

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody() override;

  private:
    friend class Physics;
    Vec2 velocity_;
    Vec2 target_;
    bool hasTarget_ = false;
};

}  // namespace engine
