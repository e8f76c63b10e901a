/*
 * Builds the training dummy's node and runs its behaviour. BuildDummy assembles the parts, Awake
 * finds the level text among them, and Setting fixes level and gold before hits arrive. AnyDamage
 * then shows the damage and pays out, without taking any health.
 */
#include "game/combat/Dummy.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/PoolManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLayout.h"

namespace game {

namespace {
constexpr float kLevelHeight = 0.3f;
constexpr float kLevelAbove = 0.85f;
}  // namespace

void BuildDummy(engine::Node& node) {
    engine::Scene& s = node.scene();
    node.layer = SceneLayout::kFieldLayer;
    node.AddComponent<engine::SpriteRenderer>("Sprite/Training/Dummy", engine::Vec2{1, 1.4f});
    engine::Node& base = s.CreateNode("spr2", &node);
    base.transform.position = {0, -0.55f, 0};
    base.AddComponent<engine::SpriteRenderer>("Sprite/Training/DummyBase", engine::Vec2{1, 0.4f});
    engine::Node& level = s.CreateNode("levelTxt", &node);
    level.transform.position = {0, kLevelAbove, 0};
    level.AddComponent<engine::TextSprite>().height = kLevelHeight;
    auto& body = node.AddComponent<engine::BoxCollider>();
    body.size = {0.8f, 0.8f};
    body.isStatic = true;  // placed while switched off; nothing moves a dummy
    node.AddComponent<Dummy>();
}

void Dummy::Awake() {
    // The base class sets itself up first; the level text is this class's own addition.
    PracticeTarget::Awake();
    levelTxt = node().GetComponentInChildren<engine::TextSprite>(true);
}

void Dummy::Setting() {
    GameManager& gm = *GameManager::instance;
    // Stage 1 gives level 1, stage 2 level 5 and stage 6 level 21.
    boxLevel = 4 * gm.curStage - 3;
    // Worked out once per placing, so hits keep paying this amount until Setting runs again.
    value = gm.GetDropGold(boxLevel);
    if (levelTxt) levelTxt->text = "Lv. " + std::to_string(boxLevel);
    PrepareLayers(1);
}

void Dummy::AnyDamage(int64_t damage, bool isStackDamage, bool isCritical, bool isCriticalUp) {
    // A dummy that is switched off, itself or through a parent, shows and pays nothing.
    if (!node().activeInHierarchy()) return;
    const engine::Vec3 pos = node().transform.position;
    PoolManager& pool = *PoolManager::instance;
    pool.SpawnHitDamage(pos, damage, isStackDamage, isCritical, isCriticalUp);
    FlashHit(spr1, kHitFlash);
    pool.SpawnLootingGold(pos, value);
    // The level is tested before the chance is rolled. Stage 5 gives level 17 and stage 6 level
    // 21, so experience starts at stage 6.
    if (boxLevel > kExpLevel && GameManager::instance->GetChance(kExpChance))
        pool.SpawnLootingExp(pos, 1);
}

}  // namespace game
