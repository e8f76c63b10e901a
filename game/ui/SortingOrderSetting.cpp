/*
 * Takes the drawing order from the world height at the moment of enabling: 3.7 gives -3 and -2.5
 * gives 2; later movement does not update it.
 */
#include "game/ui/SortingOrderSetting.h"

#include <cstdint>

#include "engine/render/SortingGroup.h"
#include "engine/scene/Node.h"

namespace game {

void SortingOrderSetting::OnEnable() {
    if (!sortingGroup) sortingGroup = node().GetComponent<engine::SortingGroup>();
    if (!sortingGroup) return;
    sortingGroup->sortingOrder = -static_cast<int32_t>(node().WorldPosition().y);
}

}  // namespace game
