/*
 * Times a bullet's life and moves it. Setting stops any flight, so it must be called before Fly.
 */
#include "game/combat/Bullet.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"

namespace game {

void Bullet::Setting(float duration) {
    // A timer left from the last shot would switch the reused bullet off too early.
    durationCor.Stop();
    flight_.Stop();
    durationCor = Invoke(
        [this] {
            node().SetActive(false);
            RemoveFromList();
        },
        duration);
}

void Bullet::RemoveFromList() {
    if (list) std::erase(*list, this);
    list = nullptr;
}

void Bullet::Fly(engine::Vec3 to, float seconds) {
    flight_ = engine::Tweener::Of(node()).MoveTo(to, seconds, engine::Ease::Linear);
}

}  // namespace game
