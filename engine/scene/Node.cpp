/*
 * Keeps the node tree consistent: links between parents and children, active flags, and the
 * conversion between local and world places. Two walks do the main work. WorldPose climbs to the
 * root and composes transforms on the way back, while RefreshActiveInHierarchy goes down and tells
 * the scene which components to enable or disable. Nodes hold plain pointers to each other, since
 * the scene owns them, so Destroy only queues a node and the scene frees it later.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// A parent scaled to zero has no inverse; answering 0 keeps infinities and NaN out of local
// transforms.
float SafeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace

Node::~Node() = default;

// The rotation shifts the later siblings forward by one and keeps their order: moving A in [A, B,
// C] gives [B, C, A]. A root has no sibling list here and stays where it is.
void Node::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto at = std::find(siblings.begin(), siblings.end(), this);
    std::rotate(at, at + 1, siblings.end());
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == parent_ || dead_) return;
    // Checked before any link changes, so a refused move leaves the tree as it was. A cycle would
    // make the walks up the tree endless.
    if (parent == this || (parent && IsAncestorOf(parent)))
        throw std::invalid_argument("SetParent would put \"" + name + "\" under itself");
    // Taken while the old parent is still linked; after the relinking this would give a different
    // pose.
    Pose world = WorldPose();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        scene_->RemoveRoot(*this);
    }
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        scene_->roots_.push_back(this);
    if (worldPositionStays) {
        Pose base = parent_ ? parent_->WorldPose() : Pose{};
        // Works against the new parent, so parent_ must already be set. Rotation and scale are
        // then undone the same way: world scale 6 under a parent of scale 2 becomes local scale 3.
        SetWorldPosition(world.position);
        transform.rotation = world.rotation - base.rotation;
        transform.scale = {SafeDivide(world.scale.x, base.scale.x),
                           SafeDivide(world.scale.y, base.scale.y),
                           SafeDivide(world.scale.z, base.scale.z)};
    }
    // The new parent may differ in activity from the old one, so the move itself can enable or
    // disable this subtree.
    RefreshActiveInHierarchy();
}

void Node::SetActive(bool active) {
    if (dead_ || activeSelf_ == active) return;
    activeSelf_ = active;
    // Makes existing NodeRefs to this node stale. Children that go inactive only through this node
    // keep their own generation.
    if (!active) ++generation_;
    RefreshActiveInHierarchy();
}

// Recomputes the flag from the node's own switch and its parent's cached result, so the parent
// must be up to date first. When the result is unchanged the subtree is unchanged too, and the
// walk ends here.
void Node::RefreshActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (size_t i = 0; i < components_.size(); ++i) {
        // A hook may flip this node again; the nested call has then done the rest.
        if (activeInHierarchy_ != now) return;
        if (now)
            scene_->OnComponentEnabled(*components_[i]);
        else
            scene_->OnComponentDisabled(*components_[i]);
    }
    // Hooks may add, remove or reparent children, so the walk uses a copy and passes over a child
    // that has since moved elsewhere.
    std::vector<Node*> kids = children_;
    for (Node* kid : kids)
        if (kid->parent_ == this) kid->RefreshActiveInHierarchy();
}

bool Node::IsAncestorOf(const Node* other) const {
    // Starts at the parent of other, so a node is not its own ancestor; SetParent tests that case
    // separately.
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->node_ = this;
    components_.push_back(std::move(component));
    // The component is linked and listed by now, so Awake can reach its node and siblings. Awake
    // runs on inactive nodes too, while OnEnable waits for the node to be active.
    scene_->Guard("Awake", [c] { c->Awake(); });
    if (activeInHierarchy_ && !dead_) scene_->OnComponentEnabled(*c);
}

Node* Node::Find(std::string_view childPath) const {
    const Node* at = this;
    while (!childPath.empty()) {
        // For "Panel/Button" the first round takes "Panel" and leaves "Button"; the second finds
        // no slash, takes the rest and ends the loop. Among siblings of one name the first is
        // followed, without trying the others later.
        size_t slash = childPath.find('/');
        std::string_view part = childPath.substr(0, slash);
        childPath =
            slash == std::string_view::npos ? std::string_view{} : childPath.substr(slash + 1);
        auto it = std::find_if(at->children_.begin(), at->children_.end(),
                               [part](const Node* n) { return n->name == part; });
        if (it == at->children_.end()) return nullptr;
        at = *it;
    }
    // An empty path never leaves this node and gives nullptr.
    return at == this ? nullptr : const_cast<Node*>(at);
}

Node::Pose Node::WorldPose() const {
    if (!parent_) return {transform.position, transform.rotation, transform.scale};
    Pose base = parent_->WorldPose();
    // The parent's scale applies first, then its rotation, then its position. Under a parent at
    // (10, 0) with scale 2 and rotation 90, local (1, 0) becomes (2, 0), then (0, 2), then (10,
    // 2). Rotation is in the xy plane, so z is only scaled and shifted.
    float lx = transform.position.x * base.scale.x;
    float ly = transform.position.y * base.scale.y;
    float c = 1, s = 0;
    if (base.rotation != 0) {
        c = std::cos(base.rotation * kDegToRad);
        s = std::sin(base.rotation * kDegToRad);
    }
    Pose world;
    world.position = {base.position.x + (lx * c - ly * s), base.position.y + (lx * s + ly * c),
                      base.position.z + transform.position.z * base.scale.z};
    world.rotation = base.rotation + transform.rotation;
    world.scale = {base.scale.x * transform.scale.x, base.scale.y * transform.scale.y,
                   base.scale.z * transform.scale.z};
    return world;
}

Vec3 Node::WorldPosition() const {
    return WorldPose().position;
}

float Node::WorldRotation() const {
    return WorldPose().rotation;
}

Vec3 Node::WorldScale() const {
    return WorldPose().scale;
}

void Node::SetWorldPosition(Vec3 world) {
    if (!parent_) {
        transform.position = world;
        return;
    }
    Pose base = parent_->WorldPose();
    // Undoes WorldPose in reverse order: subtract the position, rotate back, divide by the scale.
    // With the same parent, world (10, 2) gives (0, 2), then (2, 0), then local (1, 0).
    Vec3 d = world - base.position;
    float c = 1, s = 0;
    if (base.rotation != 0) {
        c = std::cos(-base.rotation * kDegToRad);
        s = std::sin(-base.rotation * kDegToRad);
    }
    transform.position = {SafeDivide(d.x * c - d.y * s, base.scale.x),
                          SafeDivide(d.x * s + d.y * c, base.scale.y),
                          SafeDivide(d.z, base.scale.z)};
}

void Node::Destroy() {
    if (destroyed()) return;
    pendingDestroy_ = true;
    // The id goes along because the slot may be freed and reused before the queue is flushed; a
    // mismatch then drops the entry.
    scene_->pendingDestroy_.emplace_back(this, id_);
}

}  // namespace engine
