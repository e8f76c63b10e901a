#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/scene/PhaseList.h"
#include "engine/time/Routine.h"

namespace engine {

class Node;
class Scene;

// Behaviour attached to a node. The scene calls the lifecycle hooks; a component only overrides
// the ones it needs. The base versions of FixedUpdate, Update and LateUpdate tell the scene the
// hook is not overridden (so it is never called again); an override must not call them.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& node() const { return *node_; }
    Scene& scene() const;

    virtual void Awake() {}      // right after AddComponent (a template adds, then configures)
    virtual void Start() {}      // before the first FixedUpdate or Update it gets, once
    virtual void OnEnable() {}   // the node became active in the hierarchy (also after Awake)
    virtual void OnDisable() {}  // the node stopped being active (also before OnDestroy)
    virtual void OnDestroy() {}
    virtual void FixedUpdate();  // each 0.02 s physics step, before the world steps
    virtual void Update(float dt);
    virtual void LateUpdate(float dt);
    virtual void OnTriggerEnter(Node& other) {}  // delivered after the physics step
    virtual void OnTriggerExit(Node& other) {}

    // Routines owned by this component: stopped when its node is switched off or destroyed.
    // An inactive node starts nothing (the handle comes back empty).
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    RoutineHandle Invoke(std::function<void()> fn, float delaySeconds);  // a delayed call

  private:
    friend class Node;
    friend class Scene;
    friend class PhaseList;
    void SkipPhase(Phase phase);

    Node* node_ = nullptr;
    bool started_ = false;
    std::array<bool, static_cast<size_t>(Phase::Count)> skipped_{};  // hook found not overridden
    std::array<int32_t, static_cast<size_t>(Phase::Count)> slots_{-1, -1, -1, -1};
};

}  // namespace engine
