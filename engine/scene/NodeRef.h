#pragma once

#include <cstdint>

namespace engine {

class Node;

// A handle to a node that can tell when it went stale: the node was destroyed, or it went back
// to its pool (was switched off) after the handle was taken. Must not outlive the scene.
class NodeRef {
  public:
    NodeRef() = default;
    NodeRef(Node* node);  // NOLINT: a ref is taken from a node implicitly
    Node* Get() const;    // nullptr when empty or stale
    explicit operator bool() const { return Get() != nullptr; }

  private:
    Node* node_ = nullptr;
    uint32_t generation_ = 0;
};

}  // namespace engine
