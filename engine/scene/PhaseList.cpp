/*
 * Stores each component's index in its own slots_ entry for the phase, so adding, testing and
 * removing need no search. Removal only nulls the array entry, which keeps the other indices
 * valid.
 */
#include "engine/scene/PhaseList.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace engine {

void PhaseList::Add(Component* c) {
    auto p = static_cast<size_t>(phase_);
    if (c->slots_[p] >= 0 || c->skipped_[p]) return;
    c->slots_[p] = static_cast<int32_t>(items_.size());
    items_.push_back(c);
}

void PhaseList::Remove(Component* c) {
    auto p = static_cast<size_t>(phase_);
    if (c->slots_[p] < 0) return;
    items_[static_cast<size_t>(c->slots_[p])] = nullptr;
    c->slots_[p] = -1;
    holes_ = true;
}

bool PhaseList::Contains(const Component* c) const {
    return c->slots_[static_cast<size_t>(phase_)] >= 0;
}

void PhaseList::Compact() {
    if (!holes_) return;
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    auto p = static_cast<size_t>(phase_);
    // Closing a hole shifts what follows, so stored indices are rewritten: in [a, null, b], b
    // moves from 2 to 1.
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->slots_[p] = static_cast<int32_t>(i);
    holes_ = false;
}

}  // namespace engine
