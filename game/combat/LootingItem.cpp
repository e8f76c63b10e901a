/*
 * Covers a loot piece's stay in the field: Setting lists it with the character and throws it out,
 * GainDelay opens it to the magnet, and Finish takes it off the list and deactivates it.
 */
#include "game/combat/LootingItem.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"

namespace game {

void LootingItem::Setting(engine::Vec3 pos, EnumEquip equip_, int32_t grade_, int64_t value_) {
    // Listed before it can be collected; PullLoot passes over it until isMagnet is set, 0.7 s
    // later.
    GameManager::instance->player->lootingItemList.push_back(this);
    isMagnet = false;
    node().transform.position = pos;
    equip = equip_;
    grade = grade_;
    value = value_;
    engine::Random& random = scene().random();
    float u = random.Range(-1.2f, 1.2f);
    float v = random.Range(-1.2f, 1.2f);
    engine::Tweener::Of(node()).MoveTo({pos.x + u, pos.y + v, 0}, kFlyTime);
    Invoke([this] { GainDelay(); }, kGainDelay);
}

void LootingItem::GainDelay() {
    if (node().activeInHierarchy()) isMagnet = true;
}

void LootingItem::RemoveLootingItemList() {
    GameManager::instance->player->RemoveLootingItem(this);
}

void LootingItem::Finish() {
    RemoveLootingItemList();
    node().SetActive(false);
}

}  // namespace game
