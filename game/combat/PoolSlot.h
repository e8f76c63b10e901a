#pragma once

#include <cstddef>

#include "engine/scene/Component.h"

namespace game {

class PoolListBase;

// Tells a pool list when its object went back (was deactivated), so that spawning need not walk
// the busy part of the list again.
class PoolSlot : public engine::Component {
  public:
    PoolListBase* list = nullptr;
    size_t index = 0;

    void OnDisable() override;
};

class PoolListBase {
  public:
    virtual ~PoolListBase() = default;
    void MarkFree(size_t index) {
        if (index < firstFree_) firstFree_ = index;
    }

  protected:
    // Every entry before it is known to be busy.
    size_t firstFree_ = 0;
};

inline void PoolSlot::OnDisable() {
    if (list) list->MarkFree(index);
}

}  // namespace game
