/*
 * Passes a body's state to the scene's physics: enabling and disabling attach and detach it, and a
 * new velocity goes through at once if the node is active.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace engine {

void Rigidbody::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (node().activeInHierarchy()) scene().physics().ApplyVelocity(*this);
}

void Rigidbody::MovePosition(Vec2 position) {
    // Only recorded here; hasTarget_ marks the target as set.
    target_ = position;
    hasTarget_ = true;
}

void Rigidbody::OnEnable() {
    scene().physics().Attach(*this);
}

void Rigidbody::OnDisable() {
    scene().physics().Detach(*this);
}

Rigidbody::~Rigidbody() {
    scene().physics().Detach(*this);
}

}  // namespace engine
