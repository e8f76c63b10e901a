// The boss arena: the hazards each boss grade places over time (the arena spans x 191 to 209,
// y 90 to 110).
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "game/combat/Boss_dungeonB.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLayout.h"

namespace game {

namespace {

// Runs the boss fight: SpawnDungeonBBox places the boss and starts one coroutine for the grade,
// which sets out turrets, cannons, traps and blocks with waits in between. Each routine runs
// through once and then ends, while what it has placed stays in the pools until they are cleared.
// The handle is kept in iEnumDungeonRoutine, through which StopDungeonRoutine can break off the
// sequence when the fight is left. Positions are fixed world coordinates, so moving the arena
// means changing them all.
struct Spot {
    float x, y;
};

engine::Vec3 At(Spot s) {
    return {s.x, s.y, 0};
}

PoolManager& Pool() {
    return *PoolManager::instance;
}

// Fires along a set angle. The angles used below point inward from each wall: 270 from the top,
// 180 from the right, 90 from the bottom, 0 from the left.
void FixedTurret(Spot s, float fireTime, float angle) {
    Pool().SpawnTurret(At(s), false, fireTime, false, angle);
}

void AimedTurret(Spot s, float fireTime) {
    Pool().SpawnTurret(At(s), true, fireTime, true, 0);
}

void PlaceCannon(Spot s, float fireTime) {
    Pool().SpawnCannon(At(s), fireTime, 100);
}

void Blocks(const std::vector<Spot>& spots) {
    for (Spot s : spots) Pool().SpawnBlock(At(s));
}

const Spot kTop{200, 110};
// The four corners and the middles of the top, bottom and left walls; the right wall has none in
// its middle.
const std::vector<Spot> kSevenTurrets{{191, 109}, {200, 109}, {209, 109}, {209, 90},
                                      {200, 90},  {191, 90},  {191, 100}};
// Eight blocks around the arena's centre, with the corners and one more cell on each side left
// open.
const std::vector<Spot> kInnerRing{{200, 102}, {201, 102}, {202, 100}, {202, 99},
                                   {200, 98},  {199, 98},  {198, 100}, {198, 101}};
// The same ring with its four corners filled, so only one gap per side is left: (199, 102), (202,
// 101), (201, 98) and (198, 99).
const std::vector<Spot> kOuterRing{{200, 102}, {201, 102}, {202, 102}, {202, 100},
                                   {202, 99},  {202, 98},  {200, 98},  {199, 98},
                                   {198, 98},  {198, 100}, {198, 101}, {198, 102}};

// One side of the first grade: a turret on every other candidate cell. The switch carries over
// from side to side.
void TurretSide(bool& on, bool alongX, float fixed, int32_t from, int32_t to, float angle) {
    for (int32_t v = from; v <= to; ++v) {
        if (on)
            FixedTurret(
                alongX ? Spot{static_cast<float>(v), fixed} : Spot{fixed, static_cast<float>(v)},
                20, angle);
        // Flipped on every cell, used or not. The 13 cells of the top side start on and give 7
        // turrets, so the right side starts off and its first turret stands at 94, not 93.
        on = !on;
    }
}

}  // namespace

// Expects emptied pools, so MoveDungeonB calls it after EnterArea. The boss becomes a target only
// if the pool supplied one.
void GameManager::SpawnDungeonBBox(int32_t grade) {
    const engine::Vec3 bossPoint =
        pointArr[static_cast<size_t>(SceneLayout::kBossPoint)]->WorldPosition();
    if (Boss_dungeonB* boss = Pool().SpawnBoss_dungeonB(bossPoint, grade))
        player->targetList.push_back(boss);
    // Must precede the new start: overwriting the handle would leave an older routine with no way
    // to stop it.
    StopDungeonRoutine();
    switch (grade) {
        case 1:
            iEnumDungeonRoutine = StartRoutine(DungeonBRoutine1());
            break;
        case 2:
            iEnumDungeonRoutine = StartRoutine(DungeonBRoutine2());
            break;
        case 3:
            iEnumDungeonRoutine = StartRoutine(DungeonBRoutine3());
            break;
        case 4:
            iEnumDungeonRoutine = StartRoutine(DungeonBRoutine4());
            break;
        // Grade 5 and any value outside 1 to 4 get the hardest sequence.
        default:
            iEnumDungeonRoutine = StartRoutine(DungeonBRoutine5());
            break;
    }
}

// One wall is armed every 5. The switch lives in the coroutine and so keeps its state across the
// waits.
engine::Routine GameManager::DungeonBRoutine1() {
    bool on = true;
    co_await engine::Wait(5);
    TurretSide(on, true, 109, 194, 206, 270);
    co_await engine::Wait(5);
    TurretSide(on, false, 209, 93, 106, 180);
    co_await engine::Wait(5);
    TurretSide(on, true, 90, 194, 206, 90);
    co_await engine::Wait(5);
    TurretSide(on, false, 191, 93, 106, 0);
}

engine::Routine GameManager::DungeonBRoutine2() {
    co_await engine::Wait(3);
    for (Spot s : {Spot{191, 109}, Spot{209, 109}, Spot{209, 90}, Spot{191, 90}}) AimedTurret(s, 3);
    // All six cannons share one corner and differ only in fire time; the last five are 0.5 apart.
    for (float fireTime : {5.0f, 40.0f, 40.5f, 41.0f, 41.5f, 42.0f})
        PlaceCannon({191, 90}, fireTime);
}

// Arms all four walls together, one turret on each per step, with the top and bottom rows running
// in opposite directions.
engine::Routine GameManager::DungeonBRoutine3() {
    for (int32_t i = 0; i <= 12; ++i) {
        float d = static_cast<float>(i);
        FixedTurret({194 + d, 109}, 15, 270);
        FixedTurret({206 - d, 90}, 15, 90);
        FixedTurret({209, 93 + d}, 15, 180);
        FixedTurret({191, 106 - d}, 15, 0);
        co_await engine::Wait(1);
    }
    // The side walls have 14 cells, 93 to 106, but the loop makes only 13 steps, so the last cell
    // of each is filled here.
    FixedTurret({209, 106}, 15, 180);
    FixedTurret({191, 93}, 15, 0);
    co_await engine::Wait(1);
    // Six turrets on the same spot, placed 0.3 apart so that their equal fire times do not
    // coincide.
    for (int32_t i = 0; i < 6; ++i) {
        AimedTurret(kTop, 8);
        co_await engine::Wait(0.3f);
    }
    PlaceCannon(kTop, 12);
}

// The ring goes up first, giving cover before the fast turret arrives at 2. The seven turrets
// follow at 7 and the cannons at 12 and 13.
engine::Routine GameManager::DungeonBRoutine4() {
    Blocks(kInnerRing);
    co_await engine::Wait(2);
    AimedTurret(kTop, 0.2f);
    co_await engine::Wait(5);
    for (Spot s : kSevenTurrets) AimedTurret(s, 5);
    co_await engine::Wait(5);
    PlaceCannon(kTop, 12);
    co_await engine::Wait(1);
    PlaceCannon(kTop, 12);
}

engine::Routine GameManager::DungeonBRoutine5() {
    Blocks(kOuterRing);
    co_await engine::Wait(1);
    for (int32_t i = 0; i < 3; ++i) {
        // Waits only between placements, so the turrets appear at 1, 1.2 and 1.4, and the traps at
        // 1.6.
        if (i > 0) co_await engine::Wait(0.2f);
        AimedTurret(kTop, 4);
    }
    co_await engine::Wait(0.2f);
    // One trap in the middle of the ring and four set diagonally around it.
    for (Spot s : {Spot{200, 100}, Spot{196, 104}, Spot{204, 104}, Spot{196, 95}, Spot{204, 95}})
        Pool().SpawnTrap(At(s));
    co_await engine::Wait(5);
    for (Spot s : kSevenTurrets) AimedTurret(s, 5);
    co_await engine::Wait(5);
    for (int32_t i = 0; i < 3; ++i) {
        if (i > 0) co_await engine::Wait(0.6f);
        PlaceCannon(kTop, 18);
    }
}

}  // namespace game
