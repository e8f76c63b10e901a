/*
 * Counts each activation and, when the duration is positive, schedules the switch-off; flights run
 * as a tween on the node.
 */
#include "game/combat/Effect.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"

namespace game {

void Effect::OnEnable() {
    ++playCount;
    if (duration > 0) Invoke([this] { node().SetActive(false); }, duration);
}

void Effect::Fly(engine::Vec3 to, float seconds) {
    engine::Tweener::Of(node()).MoveTo(to, seconds, engine::Ease::Linear);
}

}  // namespace game
