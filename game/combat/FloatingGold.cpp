/*
 * Shows collected gold as a small rising text in the game's gold colour.
 */
#include "game/combat/FloatingGold.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"

namespace game {

void FloatingGold::Setting(engine::Vec3 pos, int64_t gold) {
    float u = scene().random().Range(-0.05f, 0.05f);
    GameManager& gm = *GameManager::instance;
    const auto& c = gm.goldColor;
    // Rises 0.3 in 0.3 s and hides at 0.4 s, quicker than a damage number.
    Show({pos.x + u, pos.y, pos.z}, "+" + gm.ToSimpleString(gold),
         engine::Color{c[0], c[1], c[2], c[3]}, 0.35f, 0.3f, 0.3f, 0.4f);
}

}  // namespace game
