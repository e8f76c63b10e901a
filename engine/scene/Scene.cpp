/*
 * Runs the game frame by frame and manages the life of its nodes. Tick, RunFor and RunUntil all
 * end in AdvanceFrame, which moves the clock and then runs queued work, fixed steps, updates,
 * routines and deferred destruction in a fixed order. Components enter and leave the phase lists
 * as their nodes switch on and off, and hooks run through Guard, so a throwing one is reported and
 * the frame goes on. Node slots are recycled, so a stored node pointer is paired with an id and
 * checked by Exists before use.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"
#include "engine/store/Prefs.h"
#include "engine/time/Scheduler.h"

namespace engine {

namespace {

PhaseList& ListOf(PhaseList* lists, Phase phase) {
    return lists[static_cast<size_t>(phase)];
}

}  // namespace

Scene::Scene(SceneOptions options)
    : queue_(std::make_unique<MainThreadQueue>()),
      random_(std::make_unique<Random>(options.seed)),
      prefs_(std::make_unique<Prefs>(options.prefsPath)),
      scheduler_(std::make_unique<Scheduler>()),
      physics_(std::make_unique<Physics>()),
      templates_(std::make_unique<Templates>()) {}

Scene::~Scene() {
    // Makes DestroyNodes skip trigger callbacks during teardown. The loop below repeats because a
    // hook may create new roots while the old ones are being destroyed.
    tearingDown_ = true;
    while (!roots_.empty()) DestroyNodes(roots_);
    scheduler_->StopAll();
    // Services outlive the nodes but not the queue: the http worker posts to it until joined.
    services_.clear();
}

void Scene::SetErrorHandler(ErrorHandler handler) {
    onError_ = handler;
    scheduler_->SetErrorHandler(handler);
    queue_->SetErrorHandler(handler);
    prefs_->SetErrorHandler(std::move(handler));
}

// Reuses a freed slot when there is one. The generation is deliberately not reset, so a NodeRef
// taken from the slot's former node stays stale.
Node& Scene::CreateNode(std::string name, Node* parent) {
    Node* node;
    if (!freeNodes_.empty()) {
        node = freeNodes_.back();
        freeNodes_.pop_back();
    } else {
        nodeStore_.push_back(std::unique_ptr<Node>(new Node()));
        node = nodeStore_.back().get();
    }
    node->scene_ = this;
    // Ids start at 1 and grow even when a slot is reused, which lets Exists tell the new node from
    // the old one.
    node->id_ = ++nextNodeId_;
    node->name = std::move(name);
    node->tag.clear();
    node->layer = 0;
    node->transform = {};
    node->activeSelf_ = true;
    node->pendingDestroy_ = false;
    node->dead_ = false;
    node->parent_ = parent;
    if (parent)
        parent->children_.push_back(node);
    else
        roots_.push_back(node);
    // Set directly, without hooks, as the node has no components yet.
    node->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    return *node;
}

Node& Scene::Instantiate(std::string_view templatePath, Node* parent, Vec3 position) {
    // Looked up before the node is made, so an unknown path throws without leaving an empty node
    // behind.
    const Templates::Factory& factory = templates_->Get(templatePath);
    size_t slash = templatePath.rfind('/');
    std::string name(slash == std::string_view::npos ? templatePath
                                                     : templatePath.substr(slash + 1));
    Node& node = CreateNode(std::move(name), parent);
    // Placed before the template runs, so Awake and OnEnable hooks fired while it builds already
    // see the position.
    node.SetWorldPosition(position);
    factory(node);
    node.SetWorldPosition(position);  // the caller's position wins over the template's
    return node;
}

void Scene::Tick(float dt) {
    // The clock counts whole microseconds; the fraction is carried to the next frame, so sixty
    // frames of 1/60 s make one second rather than 1.00002.
    double exact = std::max(0.0, static_cast<double>(dt) * 1e6) + tickRemainderMicros_;
    // At 60 frames a second the exact length is about 16666.67. The first frame rounds to 16667
    // and carries -0.33, the second gives 16666 and carries 0.33, the third gives 16667: 50000 in
    // all.
    int64_t micros = std::llround(exact);
    tickRemainderMicros_ = exact - static_cast<double>(micros);
    AdvanceFrame(micros);
}

// An empty condition never holds, so this ends when the time is up, or earlier if the game asks to
// quit.
void Scene::RunFor(double seconds, double frameDt) {
    RunUntil({}, seconds, frameDt);
}

bool Scene::RunUntil(const std::function<bool()>& done, double timeoutSeconds, double frameDt) {
    const int64_t start = nowMicros_;
    const int64_t end = start + std::max<int64_t>(0, SecondsToMicros(timeoutSeconds));
    // At least one microsecond per frame, so each round moves the clock and the loop ends.
    const double frameMicros = std::max(1.0, frameDt * 1e6);
    for (int64_t i = 1; nowMicros_ < end; ++i) {
        if (done && done()) return true;
        if (quitRequested_) return false;
        // Measured from the start rather than from the last frame, so rounding does not add up:
        // 1/60 s frames end at 16667, 33333 and 50000. The last frame is cut short to land on the
        // end.
        int64_t next =
            std::min<int64_t>(end, start + std::llround(static_cast<double>(i) * frameMicros));
        AdvanceFrame(next - nowMicros_);
    }
    // Asked once more so that a condition met by the final frame still counts.
    return done && done();
}

void Scene::AdvanceFrame(int64_t dtMicros) {
    ++frameCount_;
    if (dtMicros > 0) ++timedFrameCount_;
    // The clock moves before any work, so queued tasks, hooks and all fixed steps of this frame
    // read the time at its end.
    nowMicros_ += dtMicros;
    deltaTime_ = static_cast<float>(dtMicros) / 1e6f;
    scheduler_->BeginFrame(frameCount_, nowMicros_);
    queue_->Drain();
    fixedAccumulator_ += dtMicros;
    // Time short of a full step waits for later frames: a 50 ms frame runs two steps and keeps 10
    // ms.
    while (fixedAccumulator_ >= kFixedStepMicros) {
        fixedAccumulator_ -= kFixedStepMicros;
        // Repeated before every step and again before Update, since a phase may enable new
        // components and RunPhase passes over those not yet started.
        RunStarts();
        RunPhase(Phase::FixedUpdate, static_cast<float>(kFixedStepMicros) / 1e6f);
        physics_->Step(static_cast<float>(kFixedStepMicros) / 1e6f);
        DeliverTriggerEvents();
    }
    RunStarts();
    RunPhase(Phase::Update, deltaTime_);
    scheduler_->RunDue();
    RunPhase(Phase::LateUpdate, deltaTime_);
    // Comes before the compaction, so the holes left by freed components are closed in the same
    // frame.
    FlushDestroyed();
    for (auto& list : phases_) list.Compact();
}

void Scene::RunStarts() {
    PhaseList& starts = ListOf(phases_, Phase::Start);
    // Components switched on by a Start get theirs in the same pass.
    for (size_t i = 0; i < starts.size(); ++i) {
        Component* c = starts.at(i);
        if (!c) continue;
        // Left and marked before the call, so a Start that throws is not retried, and one that
        // switches its node off and on does not queue itself again.
        starts.Remove(c);
        c->started_ = true;
        Guard("Start", [c] { c->Start(); });
    }
    starts.Compact();
}

void Scene::RunPhase(Phase phase, float dt) {
    PhaseList& list = ListOf(phases_, phase);
    // Components that join during the phase wait for the next frame.
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.at(i);
        // Skips holes, components whose Start has not run, and nodes marked by Destroy earlier in
        // the frame.
        if (!c || !c->started_ || c->node_->pendingDestroy_) continue;
        switch (phase) {
            case Phase::FixedUpdate:
                Guard("FixedUpdate", [c] { c->FixedUpdate(); });
                break;
            case Phase::Update:
                Guard("Update", [c, dt] { c->Update(dt); });
                break;
            case Phase::LateUpdate:
                Guard("LateUpdate", [c, dt] { c->LateUpdate(dt); });
                break;
            default:
                break;
        }
    }
}

void Scene::DeliverTriggerEvents() {
    // Callbacks that switch nodes off make exit events of their own; deliver those too.
    for (auto events = physics_->TakeTriggerEvents(); !events.empty();
         events = physics_->TakeTriggerEvents()) {
        for (const auto& e : events) {
            // Each side hears about the other. The ids recorded with the event drop it when a slot
            // was freed or reused in the meantime, and the second line asks again because the
            // first callback ran in between.
            if (Exists(e.a, e.aId) && Exists(e.b, e.bId)) DeliverTrigger(*e.a, *e.b, e.enter);
            if (Exists(e.a, e.aId) && Exists(e.b, e.bId)) DeliverTrigger(*e.b, *e.a, e.enter);
        }
    }
}

bool Scene::Exists(const Node* node, uint64_t id) {
    // The id alone is not enough: a freed slot keeps its old id until CreateNode hands it out
    // again.
    return node->id() == id && !node->dead_;
}

void Scene::DeliverTrigger(Node& to, Node& other, bool enter) {
    // Size and activity are read anew each round, as a callback may add components or switch the
    // node off, which ends the delivery.
    for (size_t i = 0; i < to.components_.size() && to.activeInHierarchy(); ++i) {
        Component* c = to.components_[i].get();
        if (enter)
            Guard("OnTriggerEnter", [c, &other] { c->OnTriggerEnter(other); });
        else
            Guard("OnTriggerExit", [c, &other] { c->OnTriggerExit(other); });
    }
}

void Scene::FlushDestroyed() {
    while (!pendingDestroy_.empty()) {
        std::vector<Node*> batch;
        for (auto [node, id] : pendingDestroy_)
            if (Exists(node, id)) batch.push_back(node);
        // Cleared before destroying, so that nodes marked by OnDisable or OnDestroy hooks collect
        // here for the next round.
        pendingDestroy_.clear();
        DestroyNodes(batch);
    }
}

// The set is taken by value because callers may pass roots_, which shrinks as nodes are released.
// If it holds both a panel and a button inside it, only the panel is kept, and the button is freed
// once, through it.
void Scene::DestroyNodes(std::vector<Node*> nodes) {
    // A node whose ancestor is in the set goes with that ancestor.
    std::vector<std::pair<Node*, uint64_t>> live;
    for (Node* n : nodes) {
        bool underAnother = false;
        for (Node* p = n->parent_; p && !underAnother; p = p->parent_)
            underAnother = std::find(nodes.begin(), nodes.end(), p) != nodes.end();
        if (!underAnother) live.emplace_back(n, n->id());
    }
    auto alive = [](const std::pair<Node*, uint64_t>& p) { return Exists(p.first, p.second); };
    for (auto& p : live)
        if (alive(p)) p.first->SetActive(false);
    // Switching off can produce exit events; they go out now, while both nodes still exist.
    if (!tearingDown_) DeliverTriggerEvents();
    for (auto& p : live)
        if (alive(p)) CallOnDestroy(*p.first);
    for (auto& p : live)
        if (alive(p)) ReleaseNode(*p.first);
}

void Scene::CallOnDestroy(Node& node) {
    // Marks descendants too, so a Destroy called on one of them from a hook does nothing. Parents
    // get OnDestroy before their children.
    node.pendingDestroy_ = true;
    for (size_t i = 0; i < node.components_.size(); ++i) {
        Component* c = node.components_[i].get();
        Guard("OnDestroy", [c] { c->OnDestroy(); });
    }
    std::vector<Node*> kids = node.children_;
    for (Node* kid : kids) CallOnDestroy(*kid);
}

void Scene::ReleaseNode(Node& node) {
    // A copy, because each released child erases itself from children_.
    std::vector<Node*> kids = node.children_;
    for (Node* kid : kids) ReleaseNode(*kid);
    for (auto& c : node.components_) {
        // Hooks run since the switch-off may have started routines or rejoined phases; a pointer
        // left in either would dangle once the component is freed.
        scheduler_->StopOwner(c.get());
        for (auto& list : phases_) list.Remove(c.get());
    }
    if (node.parent_) {
        auto& siblings = node.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &node));
    } else {
        RemoveRoot(node);
    }
    // Freed while the node is still whole: destructors may look at it (colliders leave physics).
    while (!node.components_.empty()) node.components_.pop_back();
    node.children_.clear();
    node.parent_ = nullptr;
    node.dead_ = true;
    node.pendingDestroy_ = false;
    // Turns NodeRefs to this node stale. The memory stays in nodeStore_, so they can still read
    // the generation.
    ++node.generation_;
    freeNodes_.push_back(&node);
}

void Scene::RemoveRoot(Node& node) {
    auto it = std::find(roots_.begin(), roots_.end(), &node);
    if (it != roots_.end()) roots_.erase(it);
}

void Scene::OnComponentEnabled(Component& c) {
    // Start is due once in a component's life; later activations only rejoin the other phases.
    if (!c.started_) ListOf(phases_, Phase::Start).Add(&c);
    for (Phase p : {Phase::FixedUpdate, Phase::Update, Phase::LateUpdate})
        ListOf(phases_, p).Add(&c);
    // Called after joining the lists, so an OnEnable that switches the node off again finds the
    // entries and removes them.
    Guard("OnEnable", [&c] { c.OnEnable(); });
}

void Scene::OnComponentDisabled(Component& c) {
    // Leaves the Start list as well, so a component switched off before its Start gets it after
    // the next activation. Entries go before OnDisable, so a hook that switches the node back on
    // keeps its fresh ones.
    for (auto& list : phases_) list.Remove(&c);
    scheduler_->StopOwner(&c);
    Guard("OnDisable", [&c] { c.OnDisable(); });
}

Node* Scene::FindByName(std::string_view name) const {
    // Pushed in reverse so the first root is popped first; children go on top the same way, which
    // gives tree order, parents before children.
    std::vector<Node*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Skips the whole subtree, since its children are not pushed.
        if (!n->activeInHierarchy() || n->destroyed()) continue;
        if (n->name == name) return n;
        stack.insert(stack.end(), n->children_.rbegin(), n->children_.rend());
    }
    return nullptr;
}

std::vector<Node*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<Node*> found;
    std::vector<Node*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (!n->activeInHierarchy() || n->destroyed()) continue;
        if (n->tag == tag) found.push_back(n);
        stack.insert(stack.end(), n->children_.rbegin(), n->children_.rend());
    }
    return found;
}

void* Scene::FindService(std::type_index type) const {
    for (auto& [t, s] : services_)
        if (t == type) return s.get();
    return nullptr;
}

// The key is the exact type given to setService, so a service stored under a derived type is not
// found by its base. A second service of one type replaces the first in place.
void Scene::PutService(std::type_index type, std::shared_ptr<void> service) {
    for (auto& [t, s] : services_)
        if (t == type) {
            s = std::move(service);
            return;
        }
    services_.emplace_back(type, std::move(service));
}

}  // namespace engine
