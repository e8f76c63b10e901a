/*
 * Hands out the objects that come and go during play from stocks made in advance, so that spawning
 * mostly reuses a copy instead of building one. Awake fills the stocks; after that each spawn
 * method takes a copy from its list, which places and activates it, and passes the spawn's values
 * to the copy's Setting where it has one. A copy goes back to its stock by being deactivated. A
 * stock that may not grow can run dry, so spawns that return a pointer can return nullptr. Two
 * switches, isFloatingT and isEffectT, hold back floating texts and some of the effects.
 */
#include "game/combat/PoolManager.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Block.h"
#include "game/combat/Boom.h"
#include "game/combat/Boss_dungeonB.h"
#include "game/combat/Box.h"
#include "game/combat/BoxMoney.h"
#include "game/combat/BoxWaffle.h"
#include "game/combat/Bullet.h"
#include "game/combat/Cannon.h"
#include "game/combat/Dummy.h"
#include "game/combat/Effect.h"
#include "game/combat/FloatingDamage.h"
#include "game/combat/FloatingGold.h"
#include "game/combat/LootingCoin.h"
#include "game/combat/LootingEquip.h"
#include "game/combat/LootingExp.h"
#include "game/combat/LootingGold.h"
#include "game/combat/LootingHealth.h"
#include "game/combat/RandomBox.h"
#include "game/combat/Sand.h"
#include "game/combat/Trap.h"
#include "game/combat/Tunnel.h"
#include "game/combat/Turret.h"
#include "game/core/GameManager.h"

namespace game {

// A manager that fails to register returns before building a second set of stocks. The box sprites
// are declared before the box copies are made.
void PoolManager::Awake() {
    if (!RegisterSingleton()) return;
    DeclareBoxSprites(engine::Renderer::Of(scene()).assets());
    Stock();
}

// Meant to run once: PoolList::Stock appends, so a second run would add another full set. A new
// list has to be added here, since an unstocked list that may not grow would spawn nothing.
void PoolManager::Stock() {
    engine::Scene& s = scene();
    boxList.Stock(s);
    boxMoneyList.Stock(s);
    boxWaffleList.Stock(s);
    Boss_dungeonBList.Stock(s);
    blockList.Stock(s);
    boomList.Stock(s);
    trapList.Stock(s);
    turretList.Stock(s);
    cannonList.Stock(s);
    tunnelList.Stock(s);
    randomBoxList.Stock(s);
    dummyList.Stock(s);
    sandList.Stock(s);
    floatingDamageList.Stock(s);
    floatingGoldList.Stock(s);
    lootingExpList.Stock(s);
    lootingExp2List.Stock(s);
    lootingGoldList.Stock(s);
    lootingCoinList.Stock(s);
    lootingEquipList.Stock(s);
    lootingHealthList.Stock(s);
    hitEffectList.Stock(s);
    destroyBoxEffectList.Stock(s);
    destroyBoomEffectList.Stock(s);
    diePlayerEffectList.Stock(s);
    addHealthEffectList.Stock(s);
    trapEffectList.Stock(s);
    addTreasureEffectList.Stock(s);
    fireworkEffectList.Stock(s);
    attackExploreList.Stock(s);
    attackExploreList2.Stock(s);
    criticalExplore1.Stock(s);
    criticalExplore2.Stock(s);
    coolSkillExplore.Stock(s);
    bulletList.Stock(s);
}

// Take has already activated the copy when Setting refuses it, so it is deactivated again;
// otherwise an object without valid settings would stay in the scene and its copy would stay busy.
// The pointer must not be null, which is why callers test it first.
template <class T>
T* PoolManager::Checked(T* obj, bool ok) {
    if (ok) return obj;
    obj->node().SetActive(false);
    return nullptr;
}

// nullptr has two causes here: no free copy, or a name and level that Setting refuses.
Box* PoolManager::SpawnBox(BoxName name, engine::Vec3 pos, int32_t level) {
    Box* b = boxList.Take(scene(), pos);
    return b ? Checked(b, b->Setting(name, level)) : nullptr;
}

BoxMoney* PoolManager::SpawnBoxMoney(engine::Vec3 pos, int32_t level) {
    BoxMoney* b = boxMoneyList.Take(scene(), pos);
    return b ? Checked(b, b->Setting(level)) : nullptr;
}

BoxWaffle* PoolManager::SpawnBoxWaffle(engine::Vec3 pos, int32_t level) {
    BoxWaffle* b = boxWaffleList.Take(scene(), pos);
    return b ? Checked(b, b->Setting(level)) : nullptr;
}

Boss_dungeonB* PoolManager::SpawnBoss_dungeonB(engine::Vec3 pos, int32_t grade) {
    Boss_dungeonB* b = Boss_dungeonBList.Take(scene(), pos);
    return b ? Checked(b, b->Setting(grade)) : nullptr;
}

// Setting reports no failure here, so nullptr means just that the stock is used up. It runs on
// each spawn because a reused copy still carries the state of its last use.
Block* PoolManager::SpawnBlock(engine::Vec3 pos) {
    Block* b = blockList.Take(scene(), pos);
    if (b) b->Setting();
    return b;
}

Boom* PoolManager::SpawnBoom(BoxName name, engine::Vec3 pos, int32_t level) {
    Boom* b = boomList.Take(scene(), pos);
    if (b) b->Setting(name, level);
    return b;
}

Trap* PoolManager::SpawnTrap(engine::Vec3 pos) {
    Trap* t = trapList.Take(scene(), pos);
    if (t) t->Setting();
    return t;
}

Turret* PoolManager::SpawnTurret(engine::Vec3 pos, bool isPlayerTargetDir, float fireTime,
                                 bool isRandomDir, float angle) {
    Turret* t = turretList.Take(scene(), pos);
    if (t) t->Setting(isPlayerTargetDir, fireTime, isRandomDir, angle);
    return t;
}

Cannon* PoolManager::SpawnCannon(engine::Vec3 pos, float fireTime, float attackRange) {
    Cannon* c = cannonList.Take(scene(), pos);
    if (c) c->Setting(fireTime, attackRange);
    return c;
}

Tunnel* PoolManager::SpawnTunnel(engine::Vec3 pos) {
    Tunnel* t = tunnelList.Take(scene(), pos);
    if (t) t->Setting();
    return t;
}

RandomBox* PoolManager::SpawnRandomBox(engine::Vec3 pos, int32_t level) {
    RandomBox* b = randomBoxList.Take(scene(), pos);
    return b ? Checked(b, b->Setting(level)) : nullptr;
}

// The bullet gets its duration alone; its place comes from Take.
Bullet* PoolManager::SpawnBullet(engine::Vec3 pos, float duration) {
    Bullet* b = bulletList.Take(scene(), pos);
    if (b) b->Setting(duration);
    return b;
}

Dummy* PoolManager::SpawnDummy(engine::Vec3 pos) {
    Dummy* d = dummyList.Take(scene(), pos);
    if (d) d->Setting();
    return d;
}

Sand* PoolManager::SpawnSand(engine::Vec3 pos) {
    Sand* s = sandList.Take(scene(), pos);
    if (s) s->Setting();
    return s;
}

void PoolManager::SpawnFloatingDamage(engine::Vec3 pos, int64_t damage, bool isStackDamage,
                                      engine::Color color, float size) {
    // Tested before Take, so switched-off texts do not use up copies.
    if (!isFloatingT) return;
    if (FloatingDamage* f = floatingDamageList.Take(scene(), pos))
        f->Setting(pos, damage, isStackDamage, color, size);
}

void PoolManager::SpawnHitDamage(engine::Vec3 pos, int64_t damage, bool isStackDamage,
                                 bool isCritical, bool isCriticalUp) {
    // The stronger critical is tested first and wins when both flags are set. Red at 0.5, magenta
    // at 0.45 and white at 0.35 tell the three kinds of hit apart.
    if (isCriticalUp) {
        SpawnFloatingDamage(pos, damage, isStackDamage, engine::Color{1, 0, 0, 1}, 0.5f);
    } else if (isCritical) {
        SpawnFloatingDamage(pos, damage, isStackDamage, engine::Color{1, 0, 1, 1}, 0.45f);
    } else {
        SpawnFloatingDamage(pos, damage, isStackDamage, engine::Color{1, 1, 1, 1}, 0.35f);
    }
}

// Shares its stock with the damage numbers, so the two compete for the same copies.
void PoolManager::SpawnFloatingDodge(engine::Vec3 pos) {
    if (!isFloatingT) return;
    if (FloatingDamage* f = floatingDamageList.Take(scene(), pos)) f->DodgeSetting(pos);
}

void PoolManager::SpawnFloatingGold(engine::Vec3 pos, int64_t gold) {
    if (!isFloatingT) return;
    if (FloatingGold* f = floatingGoldList.Take(scene(), pos)) f->Setting(pos, gold);
}

// The third argument, 1 here and 2 in SpawnLootingExp2, tells the two kinds of experience apart:
// both use the LootingExp type but have stocks of their own.
void PoolManager::SpawnLootingExp(engine::Vec3 pos, int64_t value) {
    if (LootingExp* l = lootingExpList.Take(scene(), pos))
        l->Setting(pos, EnumEquip::NONE, 1, value);
}

void PoolManager::SpawnLootingExp2(engine::Vec3 pos, int64_t value) {
    if (LootingExp* l = lootingExp2List.Take(scene(), pos))
        l->Setting(pos, EnumEquip::NONE, 2, value);
}

void PoolManager::SpawnLootingGold(engine::Vec3 pos, int64_t value) {
    if (LootingGold* l = lootingGoldList.Take(scene(), pos))
        l->Setting(pos, EnumEquip::NONE, 0, value);
}

// A coin carries no amount: its value is passed as 0.
void PoolManager::SpawnLootingCoin(engine::Vec3 pos) {
    if (LootingCoin* l = lootingCoinList.Take(scene(), pos)) l->Setting(pos, EnumEquip::NONE, 0, 0);
}

void PoolManager::SpawnEquip(engine::Vec3 pos, EnumEquip equip, int32_t grade, int64_t level) {
    LootingEquip* l = lootingEquipList.Take(scene(), pos);
    if (!l) return;
    // Grade 0 asks for a random grade, which needs a GameManager. It is drawn after a copy has
    // been found, so a spawn that fails uses no draw.
    if (grade == 0) grade = GameManager::instance->GetRandomGrade();
    l->Setting(pos, equip, grade, level);
}

// Takes the level before the grade, the reverse of SpawnLootingNecklace and SpawnEquip. Both are
// integers, so swapped arguments would still compile.
void PoolManager::SpawnLootingWeapon(engine::Vec3 pos, int64_t boxLevel, int32_t grade) {
    SpawnEquip(pos, EnumEquip::WEAPON, grade, boxLevel);
}

void PoolManager::SpawnLootingNecklace(engine::Vec3 pos, int32_t grade, int64_t level) {
    SpawnEquip(pos, EnumEquip::NECKLACE, grade, level);
}

void PoolManager::SpawnLootingHealth(engine::Vec3 pos) {
    if (LootingHealth* l = lootingHealthList.Take(scene(), pos))
        l->Setting(pos, EnumEquip::NONE, 0, 0);
}

// Activating the copy is the whole spawn: effects get no Setting call. A dry stock simply shows
// nothing.
void PoolManager::SpawnHitEffect(engine::Vec3 pos) {
    if (isEffectT) hitEffectList.Take(scene(), pos);
}

void PoolManager::SpawnDestroyBoxEffect(engine::Vec3 pos) {
    if (isEffectT) destroyBoxEffectList.Take(scene(), pos);
}

// Not tied to isEffectT, so it shows with the effects switched off. That switch covers the hit,
// box destruction and treasure effects.
void PoolManager::SpawnDestroyBoomEffect(engine::Vec3 pos) {
    destroyBoomEffectList.Take(scene(), pos);
}

void PoolManager::SpawnDiePlayerEffect(engine::Vec3 pos) {
    diePlayerEffectList.Take(scene(), pos);
}

void PoolManager::SpawnAddHealthEffect(engine::Vec3 pos, engine::Node* parent) {
    Effect* e = addHealthEffectList.Take(scene(), pos);
    if (!e || !parent) return;
    e->node().SetParent(parent);
    // Set again after SetParent, in world space, so that the effect sits at pos whatever the
    // parent's own place. Without a parent the position from Take stands.
    e->node().SetWorldPosition(pos);
}

void PoolManager::SpawnTrapEffect(engine::Vec3 pos) {
    trapEffectList.Take(scene(), pos);
}

void PoolManager::SpawnAddTreasureEffect(engine::Vec3 pos) {
    if (isEffectT) addTreasureEffectList.Take(scene(), pos);
}

void PoolManager::SpawnFireworkEffect(engine::Vec3 pos) {
    fireworkEffectList.Take(scene(), pos);
}

// The two attack effects have separate stocks, so using up one leaves the other available.
void PoolManager::SpawnAttackExploreEffect(engine::Vec3 pos) {
    attackExploreList.Take(scene(), pos);
}

void PoolManager::SpawnAttackExploreEffect2(engine::Vec3 pos) {
    attackExploreList2.Take(scene(), pos);
}

void PoolManager::SpawnCriticalExplore1(engine::Vec3 pos) {
    criticalExplore1.Take(scene(), pos);
}

void PoolManager::SpawnCriticalExplore2(engine::Vec3 pos) {
    criticalExplore2.Take(scene(), pos);
}

void PoolManager::SpawnCoolSkillExplore(engine::Vec3 pos) {
    coolSkillExplore.Take(scene(), pos);
}

}  // namespace game
