#pragma once

// API note: Probe takes an optional layer mask and includeTriggers (default true: sensors count,
// as in the host engine's point queries). The shapes are components of their own headers
// (BoxCollider.h, CircleCollider.h, Rigidbody.h), all included here.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace engine {

class Node;

// The 2D physics world of a scene (Box2D inside, never visible here). Bodies are made from the
// collider and rigidbody components of active nodes; a node switched off leaves the world and
// comes back when switched on. Sensor contacts are collected during a step and delivered by the
// scene after it, as OnTriggerEnter/Exit(other) on the components of both nodes.
class Physics {
  public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    // A trigger contact began or ended between two nodes; ids tell whether they still exist.
    struct TriggerEvent {
        Node* a;
        uint64_t aId;
        Node* b;
        uint64_t bId;
        bool enter;
    };

    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The collider covering (x, y) whose node's layer is in the mask, or nullptr. Sensors count
    // unless includeTriggers is false. Of several, the one made first. Bodies switched on or
    // changed since the last step are seen.
    Node* Probe(float x, float y, uint32_t layerMask = kAllLayers, bool includeTriggers = true);
    // Probe's yes or no at the centre of every cell of a grid of unit cells, from one query over
    // the grid's area instead of one per cell. Cell (row, column) is centred at
    // (left + column, top - row); the answer is row by row, 1 where Probe would find a collider.
    std::vector<uint8_t> ProbeGrid(float left, float top, int32_t columns, int32_t rows,
                                   uint32_t layerMask = kAllLayers, bool includeTriggers = true);
    // Pushes transforms moved by code to their bodies now rather than at the next step.
    void SyncTransforms();

    // Scene use: one fixed step, then the trigger events it produced (and those from bodies
    // that left the world since).
    void Step(float dt);
    std::vector<TriggerEvent> TakeTriggerEvents();

    // Component use.
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Attach(Rigidbody& body);
    void Detach(Rigidbody& body);
    void ApplyVelocity(Rigidbody& body);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
