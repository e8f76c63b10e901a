/*
 * Keeps stocks of reusable game objects in typed PoolLists and declares the Spawn methods that
 * take objects from them. Callers such as RandomBox, Sand and SkillObject reach it through the
 * singleton instance. It declares no release method: deactivating an object runs
 * PoolSlot::OnDisable, which reports the entry's index to its list. Because an object is used
 * again, its setting-up has to overwrite whatever the last use left behind, as Sand::Setting does
 * with its score, shield and dodge chance.
 */
#pragma once

#include <cstdint>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Transform.h"
#include "game/combat/BoxName.h"
#include "game/combat/EnumEquip.h"
#include "game/combat/PoolList.h"

namespace game {

// Forward declarations are enough here, since these types appear below just as pointers and
// template arguments.
class Block;
class Boom;
class Boss_dungeonB;
class Box;
class BoxMoney;
class BoxWaffle;
class Bullet;
class Cannon;
class Dummy;
class Effect;
class FloatingDamage;
class FloatingGold;
class LootingCoin;
class LootingEquip;
class LootingExp;
class LootingGold;
class LootingHealth;
class RandomBox;
class Sand;
class Trap;
class Tunnel;
class Turret;

// The one object pool: a fixed stock of every field object, loot piece, floating text and effect,
// made when the game starts and handed out again and again. An object goes back by being
// deactivated.
class PoolManager : public engine::Component, public engine::Singleton<PoolManager> {
  public:
    bool isFloatingT = true;
    // SkillObject::SpawnSkillEffect reads this flag: while it is false that method returns nullptr
    // unless its caller passes neverSpawn as true.
    bool isEffectT = true;

    // MarkFree can only lower a list's first-free mark. With the mark at 12, giving back entry 5
    // moves it to 5, and giving back entry 9 afterwards leaves it at 5. The mark is therefore
    // where a search may start, not a count of busy entries: free entries can lie beyond it.
    PoolList<Box> boxList{"Prefabs/Box", 400, true};
    PoolList<BoxMoney> boxMoneyList{"Prefabs/BoxMoney", 10, true};
    PoolList<BoxWaffle> boxWaffleList{"Prefabs/BoxWaffle", 10, true};
    PoolList<Boss_dungeonB> Boss_dungeonBList{"Prefabs/Boss_dungeonB", 1, true};
    PoolList<Block> blockList{"Prefabs/Block", 50, true};
    PoolList<Boom> boomList{"Prefabs/Boom", 10, true};
    PoolList<Trap> trapList{"Prefabs/Trap", 10, true};
    PoolList<Turret> turretList{"Prefabs/Turret", 10, true};
    PoolList<Cannon> cannonList{"Prefabs/Cannon", 10, true};
    PoolList<Tunnel> tunnelList{"Prefabs/Tunnel", 5, true};
    // RandomBox::Die gives its object back by deactivating the node as its last step.
    PoolList<RandomBox> randomBoxList{"Prefabs/RandomBox", 1, true};
    PoolList<Dummy> dummyList{"Prefabs/Dummy", 2, true};
    PoolList<Sand> sandList{"Prefabs/Sand", 1, true};
    PoolList<FloatingDamage> floatingDamageList{"Prefabs/FloatingDamage", 100, false};
    PoolList<FloatingGold> floatingGoldList{"Prefabs/FloatingGold", 15, false};
    // This list and the next hold the same component type and differ in their prefab, so the list
    // an object came from decides how it looks, not its class.
    PoolList<LootingExp> lootingExpList{"Prefabs/LootingExp", 30, false};
    PoolList<LootingExp> lootingExp2List{"Prefabs/LootingExp2", 30, false};
    PoolList<LootingGold> lootingGoldList{"Prefabs/LootingGold", 1200, false};
    PoolList<LootingCoin> lootingCoinList{"Prefabs/LootingCoin", 10, false};
    PoolList<LootingEquip> lootingEquipList{"Prefabs/LootingEquip", 20, true};
    PoolList<LootingHealth> lootingHealthList{"Prefabs/LootingHealth", 5, true};
    // The lists from here to coolSkillExplore share the Effect component and are told apart by
    // prefab and stock size.
    PoolList<Effect> hitEffectList{"Prefabs/Effect/Hit", 30, false};
    PoolList<Effect> destroyBoxEffectList{"Prefabs/Effect/DestroyBox", 20, false};
    PoolList<Effect> destroyBoomEffectList{"Prefabs/Effect/DestroyBoom", 5, true};
    PoolList<Effect> diePlayerEffectList{"Prefabs/Effect/DiePlayer", 1, true};
    PoolList<Effect> addHealthEffectList{"Prefabs/Effect/AddHealth", 5, true};
    PoolList<Effect> trapEffectList{"Prefabs/Effect/Trap", 5, true};
    PoolList<Effect> addTreasureEffectList{"Prefabs/Effect/AddTreasure", 5, true};
    PoolList<Effect> fireworkEffectList{"Prefabs/Effect/Firework", 1, true};
    PoolList<Effect> attackExploreList{"Prefabs/Effect/AttackExplore", 10, false};
    PoolList<Effect> attackExploreList2{"Prefabs/Effect/AttackExplore2", 20, false};
    PoolList<Effect> criticalExplore1{"Prefabs/Effect/CriticalExplore1", 15, false};
    PoolList<Effect> criticalExplore2{"Prefabs/Effect/CriticalExplore2", 10, false};
    // SkillObject::StartJob3Skill3 takes one of these for each target it picks, so a splash on six
    // targets uses six of the 50 at once.
    PoolList<Effect> coolSkillExplore{"Prefabs/Effect/CoolSkillExplore", 50, false};
    PoolList<Bullet> bulletList{"Prefabs/Bullet", 20, true};

    void Awake() override;

    // Field objects: the object, or nullptr when none is free or its setting-up failed.
    Box* SpawnBox(BoxName name, engine::Vec3 pos, int32_t level);
    BoxMoney* SpawnBoxMoney(engine::Vec3 pos, int32_t level);
    BoxWaffle* SpawnBoxWaffle(engine::Vec3 pos, int32_t level);
    Boss_dungeonB* SpawnBoss_dungeonB(engine::Vec3 pos, int32_t grade);
    Block* SpawnBlock(engine::Vec3 pos);
    Boom* SpawnBoom(BoxName name, engine::Vec3 pos, int32_t level);
    Trap* SpawnTrap(engine::Vec3 pos);
    Turret* SpawnTurret(engine::Vec3 pos, bool isPlayerTargetDir, float fireTime, bool isRandomDir,
                        float angle);
    Cannon* SpawnCannon(engine::Vec3 pos, float fireTime, float attackRange);
    Tunnel* SpawnTunnel(engine::Vec3 pos);
    RandomBox* SpawnRandomBox(engine::Vec3 pos, int32_t level);
    Bullet* SpawnBullet(engine::Vec3 pos, float duration);
    Dummy* SpawnDummy(engine::Vec3 pos);
    // Sand::Setting clears the score, so a spawned sandbag starts its attempt from zero.
    Sand* SpawnSand(engine::Vec3 pos);

    // The amount is 64 bits wide because a sandbag score can reach 8,000,000,000,000,000,000, just
    // under the int64_t limit of about 9.22 quintillion.
    void SpawnFloatingDamage(engine::Vec3 pos, int64_t damage, bool isStackDamage,
                             engine::Color color, float size);
    // The number over a hit box or practice target: red at 0.5 for a boosted critical, magenta
    // at 0.45 for a critical, white at 0.35 otherwise.
    void SpawnHitDamage(engine::Vec3 pos, int64_t damage, bool isStackDamage, bool isCritical,
                        bool isCriticalUp);
    // Sand::AnyDamage shows this in place of a number when a hit is dodged, and adds nothing to
    // the score.
    void SpawnFloatingDodge(engine::Vec3 pos);
    void SpawnFloatingGold(engine::Vec3 pos, int64_t gold);

    void SpawnLootingExp(engine::Vec3 pos, int64_t value);
    void SpawnLootingExp2(engine::Vec3 pos, int64_t value);
    void SpawnLootingGold(engine::Vec3 pos, int64_t value);
    void SpawnLootingCoin(engine::Vec3 pos);
    // Here the level comes before the grade, while SpawnLootingNecklace takes the grade first.
    // Both are integers that convert silently, so swapped arguments still compile.
    void SpawnLootingWeapon(engine::Vec3 pos, int64_t boxLevel, int32_t grade);
    void SpawnLootingNecklace(engine::Vec3 pos, int32_t grade, int64_t level);
    void SpawnLootingHealth(engine::Vec3 pos);

    void SpawnHitEffect(engine::Vec3 pos);
    void SpawnDestroyBoxEffect(engine::Vec3 pos);
    // Also used by RandomBox::Die when the gamble ends in an explosion.
    void SpawnDestroyBoomEffect(engine::Vec3 pos);
    void SpawnDiePlayerEffect(engine::Vec3 pos);
    // Attached to `parent` so that it moves with it.
    void SpawnAddHealthEffect(engine::Vec3 pos, engine::Node* parent);
    void SpawnTrapEffect(engine::Vec3 pos);
    void SpawnAddTreasureEffect(engine::Vec3 pos);
    void SpawnFireworkEffect(engine::Vec3 pos);
    void SpawnAttackExploreEffect(engine::Vec3 pos);
    void SpawnAttackExploreEffect2(engine::Vec3 pos);
    void SpawnCriticalExplore1(engine::Vec3 pos);
    void SpawnCriticalExplore2(engine::Vec3 pos);
    void SpawnCoolSkillExplore(engine::Vec3 pos);

  private:
    void Stock();
    // Puts the object back when its setting-up failed.
    template <class T>
    T* Checked(T* obj, bool ok);
    // Takes the grade before the level, the reverse of SpawnLootingWeapon.
    void SpawnEquip(engine::Vec3 pos, EnumEquip equip, int32_t grade, int64_t level);
};

}  // namespace game
