#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

// Makes every drawable under this node sort as one unit at `sortingOrder`; inside the group
// their own orders apply.
class SortingGroup : public Component {
  public:
    int32_t sortingOrder = 0;
};

}  // namespace engine
