#pragma once
// Draws lower objects in front: each time its node is switched on, the sorting group's order
// becomes minus the node's height, cut toward zero.

#include "engine/scene/Component.h"

namespace engine {
class SortingGroup;
}

namespace game {

class SortingOrderSetting : public engine::Component {
  public:
    void OnEnable() override;

    engine::SortingGroup* sortingGroup = nullptr;  // the node's own when not set
};

}  // namespace game
