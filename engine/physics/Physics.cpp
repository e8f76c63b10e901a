#include "engine/physics/Physics.h"

// UNFINISHED: placeholder until the Box2D world lands (next commit). Bodies are not simulated,
// no trigger events are produced and Probe finds nothing.

namespace engine {

struct Physics::Impl {};

Physics::Physics() : impl_(std::make_unique<Impl>()) {}
Physics::~Physics() = default;

Node* Physics::Probe(float, float, uint32_t, bool) { return nullptr; }
void Physics::SyncTransforms() {}
void Physics::Step(float) {}
std::vector<Physics::TriggerEvent> Physics::TakeTriggerEvents() { return {}; }
void Physics::Attach(Collider&) {}
void Physics::Detach(Collider&) {}
void Physics::Attach(Rigidbody&) {}
void Physics::Detach(Rigidbody&) {}
void Physics::ApplyVelocity(Rigidbody&) {}

}  // namespace engine
