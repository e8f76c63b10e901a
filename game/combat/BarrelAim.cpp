/*
 * Points the barrel once per late update; when the node has both a turret and a cannon, the
 * turret's angle wins.
 */
#include "game/combat/BarrelAim.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "game/combat/Cannon.h"
#include "game/combat/Player.h"
#include "game/combat/Turret.h"
#include "game/core/GameManager.h"

namespace game {

void BarrelAim::Awake() {
    turret_ = node().GetComponent<Turret>();
    cannon_ = node().GetComponent<Cannon>();
}

void BarrelAim::LateUpdate(float) {
    if (!barrel) return;
    if (turret_) {
        barrel->transform.rotation = turret_->angle;
        return;
    }
    const GameManager* gm = GameManager::instance;
    if (!cannon_ || !gm || !gm->player) return;
    const engine::Vec3 d = gm->player->node().WorldPosition() - node().WorldPosition();
    // atan2 gives radians, turned into degrees here: d = (0, 3) gives 90. With no offset there is
    // no direction, so the barrel keeps its rotation.
    if (d.x != 0 || d.y != 0) barrel->transform.rotation = std::atan2(d.y, d.x) * 57.29578f;
}

}  // namespace game
