/*
 * Prepares the text, colour and place of a damage number or dodge word and hands them to
 * FloatingText::Show.
 */
#include "game/combat/FloatingDamage.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"

namespace game {

void FloatingDamage::Setting(engine::Vec3 pos, int64_t damage, bool isStackDamage,
                             engine::Color color_, float size_) {
    std::string t = isStackDamage ? std::to_string(damage) + "T"
                                  : GameManager::instance->ToSimpleString(damage);
    Place(pos, std::move(t), color_, size_);
}

void FloatingDamage::DodgeSetting(engine::Vec3 pos) {
    Place(pos, "회피", engine::Color{1, 1, 1, 1}, 0.4f);
}

void FloatingDamage::Place(engine::Vec3 pos, std::string t, engine::Color color_, float size_) {
    // The random sideways shift keeps quick hits on one target from covering each other.
    float u = scene().random().Range(-0.2f, 0.2f);
    // Rises 0.8 in 0.5 s and hides after 0.6 s, so it rests 0.1 s at the top.
    Show({pos.x + u, pos.y + 0.5f, pos.z}, std::move(t), color_, size_, 0.8f, 0.5f, 0.6f);
}

}  // namespace game
