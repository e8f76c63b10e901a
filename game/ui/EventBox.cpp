/*
 * Builds a plain titled window, unless the singleton registration is refused.
 */
#include "game/ui/EventBox.h"

namespace game {

void EventBox::Awake() {
    if (!RegisterSingleton()) return;
    MakeWindow("이벤트");
}

}  // namespace game
