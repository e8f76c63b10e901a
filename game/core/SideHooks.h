#pragma once
// What the side content (the rail and the check-in) hears of the area moves, the boxes and the
// daily reset. The side screens install these from their Awake, since the hub includes none of
// them; an empty hook is skipped.

#include <functional>

namespace game {

class Box;

struct SideHooks {
    std::function<void()> onTrainingRoomEnter;
    // The lobby-return dialog's button, pressed in the training room.
    std::function<void()> onTrainingRoomLeave;
    // Every move's clearing of the field.
    std::function<void()> onFieldCleared;
    // A box broke in the training room.
    std::function<void(Box*)> onTrainingBoxBroken;
    // The first start of a day.
    std::function<void()> onDaily;
};

}  // namespace game
