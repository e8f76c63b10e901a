#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/ErrorHandler.h"
#include "engine/scene/Node.h"
#include "engine/scene/PhaseList.h"
#include "engine/scene/Transform.h"

namespace engine {

class MainThreadQueue;
class Physics;
class Prefs;
class Random;
class Scheduler;
class Templates;

struct SceneOptions {
    uint32_t seed = 0;
    std::string prefsPath;  // "" keeps the store in memory
};

// Everything of one running game: the node tree, the clock and scheduler, physics, the prefs
// store and the services. Game time moves only through Tick.
class Scene {
  public:
    static constexpr int64_t kFixedStepMicros = 20000;  // 0.02 s physics step

    explicit Scene(SceneOptions options = {});  // throws PrefsError when the store cannot open
    ~Scene();  // destroys every node (OnDisable, OnDestroy), then the services
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& CreateNode(std::string name, Node* parent = nullptr);
    // A node named after the path's last part, placed at `position` (world), then built by the
    // template. Throws std::out_of_range for an unknown path.
    Node& Instantiate(std::string_view templatePath, Node* parent = nullptr, Vec3 position = {});
    Templates& templates() { return *templates_; }

    // One frame of `dt` seconds (the sub-microsecond rest carries to the next Tick, so frames
    // add up exactly): drain the main-thread queue; as many 0.02 s fixed steps as fit (FixedUpdate,
    // physics step, trigger events); Update; due routines; LateUpdate; deferred destroys.
    void Tick(float dt);
    // Virtual time: frames of `frameDt` until exactly `seconds` more have passed (to the
    // microsecond). Frame ends sit at whole multiples of `frameDt` from the start, rounded, so
    // 1/60 s frames do not drift even though 1/60 s is no whole number of microseconds.
    void RunFor(double seconds, double frameDt = 1 / 60.0);
    // As RunFor, but checks `done` before each frame and stops once it holds (or the game asked
    // to quit); returns whether `done` held.
    bool RunUntil(const std::function<bool()>& done, double timeoutSeconds,
                  double frameDt = 1 / 60.0);

    double time() const { return static_cast<double>(nowMicros_) / 1e6; }
    int64_t timeMicros() const { return nowMicros_; }
    float deltaTime() const { return deltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    // Frames that moved the clock. Frames of no time (a wait for the network's answer polls in
    // them) are left out, so that a replay's count does not depend on how fast answers came.
    uint64_t timedFrameCount() const { return timedFrameCount_; }

    Random& random() { return *random_; }
    Scheduler& scheduler() { return *scheduler_; }
    Physics& physics() { return *physics_; }
    Prefs& prefs() { return *prefs_; }
    MainThreadQueue& queue() { return *queue_; }

    // First active node of that name / every active node with that tag, in tree order.
    Node* FindByName(std::string_view name) const;
    std::vector<Node*> FindWithTag(std::string_view tag) const;
    const std::vector<Node*>& roots() const { return roots_; }

    void Quit() { quitRequested_ = true; }  // asks the app to end after this frame
    bool quitRequested() const { return quitRequested_; }

    // Failures caught at the scene's boundaries (a throwing component hook or routine, a failed
    // store write) go here; the default prints them.
    void SetErrorHandler(ErrorHandler handler);
    void ReportError(std::string_view message) const { onError_(message); }

    // Services (render, audio, http, input ...), set by the app or left unset (nullptr).
    template <class S>
    S* service() const;
    template <class S>
    void setService(std::unique_ptr<S> service);

  private:
    friend class Node;
    friend class Component;

    void* FindService(std::type_index type) const;
    void PutService(std::type_index type, std::shared_ptr<void> service);

    void AdvanceFrame(int64_t dtMicros);
    void RunStarts();
    void RunPhase(Phase phase, float dt);
    // Still the node of that id: not freed, even if switched off or being destroyed.
    static bool Exists(const Node* node, uint64_t id);
    void DeliverTriggerEvents();
    void DeliverTrigger(Node& to, Node& other, bool enter);
    void FlushDestroyed();
    // Destruction in three passes over a set of nodes, so no OnDestroy meets a freed neighbour:
    // switch off (OnDisable), OnDestroy on every node, then free.
    void DestroyNodes(std::vector<Node*> nodes);
    void CallOnDestroy(Node& node);
    void ReleaseNode(Node& node);

    // Called by Node and Component.
    void OnComponentEnabled(Component& c);
    void OnComponentDisabled(Component& c);
    void RemoveRoot(Node& node);
    template <class F>
    void Guard(const char* hook, F&& call);

    // Declared first so the services go last.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    ErrorHandler onError_ = ReportToStderr;
    std::unique_ptr<MainThreadQueue> queue_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Templates> templates_;

    std::vector<std::unique_ptr<Node>> nodeStore_;  // slots are reused, never freed before the end
    std::vector<Node*> freeNodes_;
    std::vector<Node*> roots_;
    std::vector<std::pair<Node*, uint64_t>> pendingDestroy_;  // node and its id at the time
    PhaseList phases_[static_cast<size_t>(Phase::Count)] = {
        PhaseList(Phase::Start), PhaseList(Phase::FixedUpdate), PhaseList(Phase::Update),
        PhaseList(Phase::LateUpdate)};

    int64_t nowMicros_ = 0;
    int64_t fixedAccumulator_ = 0;
    double tickRemainderMicros_ = 0;  // what Tick's rounding to microseconds left over, -0.5..0.5
    float deltaTime_ = 0;
    uint64_t frameCount_ = 0;
    uint64_t timedFrameCount_ = 0;
    uint64_t nextNodeId_ = 0;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
};

template <class F>
void Scene::Guard(const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        onError_(std::string(hook) + " threw: " + e.what());
    } catch (...) {
        onError_(std::string(hook) + " threw a non-standard exception");
    }
}

template <class S>
S* Scene::service() const {
    return static_cast<S*>(FindService(typeid(S)));
}

template <class S>
void Scene::setService(std::unique_ptr<S> service) {
    PutService(typeid(S), std::shared_ptr<void>(std::move(service)));
}

}  // namespace engine
