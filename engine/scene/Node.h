#pragma once

// API note: SetParent takes an optional worldPositionStays (default true, the node keeps its
// world place). `layer` and `id()` were added; generation() also bumps when the node is switched
// off, since a pool takes an object back by switching it off.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// An object of the scene: a place in the tree, a transform, an active flag and components.
// Nodes are made by Scene::CreateNode / Scene::Instantiate and owned by the scene.
class Node {
  public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    std::string name;
    std::string tag;      // "" when untagged; trigger callbacks compare it ("Player")
    int32_t layer = 0;    // 0..15, the physics layer a probe mask selects
    Transform transform;  // relative to the parent

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    // Moves the node under `parent` (nullptr: a root). With worldPositionStays the node keeps its
    // place in the world, as when dragging it in an editor; otherwise it keeps its local transform.
    void SetParent(Node* parent, bool worldPositionStays = true);
    // Moves the node to the end of its parent's children (drawn last, placed last by layouts).
    void SetAsLastSibling();

    // Switching off hides the node and its children, stops their routines, takes their bodies out
    // of physics and calls OnDisable; switching on reverses it (OnEnable, bodies back).
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    template <class T, class... A>
    T& AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    // This node first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A descendant by names separated by '/' ("Panel/Button"); inactive nodes are found too.
    Node* Find(std::string_view childPath) const;

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    float WorldRotation() const;  // degrees
    Vec3 WorldScale() const;
    // All three in one walk up the tree.
    struct Pose {
        Vec3 position;
        float rotation = 0;
        Vec3 scale{1, 1, 1};
    };
    Pose WorldPose() const;

    Scene& scene() const { return *scene_; }
    // Marks the node and its children for destruction at the end of the frame; they get no more
    // updates, then OnDisable and OnDestroy.
    void Destroy();
    bool destroyed() const { return pendingDestroy_ || dead_; }  // Destroy was called

    // Bumped when the node is switched off (back to its pool) or destroyed; see NodeRef.
    uint32_t generation() const { return generation_; }
    // Unique for the scene's lifetime, never reused.
    uint64_t id() const { return id_; }

  private:
    friend class Scene;
    friend class NodeRef;
    Node() = default;

    void AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    T* FindInSubtree(bool includeInactive) const;
    void RefreshActiveInHierarchy();
    bool IsAncestorOf(const Node* other) const;

    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t id_ = 0;
    uint32_t generation_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool dead_ = false;  // destroyed; the slot waits in the scene's free list
};

template <class T, class... A>
T& Node::AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
}

template <class T>
T* Node::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    return FindInSubtree<T>(includeInactive);
}

template <class T>
T* Node::FindInSubtree(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Node* child : children_)
        if (auto* t = child->FindInSubtree<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace engine
