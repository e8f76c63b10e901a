/*
 * Registers a collider with its scene's physics while enabled, and detaches it when disabled or
 * destroyed.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace engine {

void Collider::OnEnable() {
    scene().physics().Attach(*this);
}

void Collider::OnDisable() {
    scene().physics().Detach(*this);
}

Collider::~Collider() {
    // The scene and its physics must still exist when a collider is destroyed.
    scene().physics().Detach(*this);
}

}  // namespace engine
