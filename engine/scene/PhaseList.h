#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The per-frame phases a component may take part in.
enum class Phase : uint8_t { Start, FixedUpdate, Update, LateUpdate, Count };

// The components that take part in one phase, in the order they joined. Removal leaves a hole
// that Compact() closes at the end of the frame, so a phase may switch components on and off
// while it runs.
class PhaseList {
  public:
    explicit PhaseList(Phase phase) : phase_(phase) {}

    void Add(Component* c);
    void Remove(Component* c);
    bool Contains(const Component* c) const;
    void Compact();
    size_t size() const { return items_.size(); }
    Component* at(size_t i) const { return items_[i]; }  // nullptr for a hole

  private:
    Phase phase_;
    std::vector<Component*> items_;
    bool holes_ = false;
};

}  // namespace engine
