/*
 * Gives the console two snapshots of the combat field, two commands that change the game and a
 * table of typed calls that forward to the manager. The game is reached through the static
 * instance pointers of GameManager and PoolManager, looked up anew whenever a callback runs, so
 * registering needs no running game. Snapshots answer null while the object they read from is
 * missing; commands and calls throw instead, and Console::Execute turns the exception into an
 * error answer.
 */
#include "game/console/CombatConsole.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Block.h"
#include "game/combat/Boom.h"
#include "game/combat/Box.h"
#include "game/combat/BoxMoney.h"
#include "game/combat/BoxWaffle.h"
#include "game/combat/Bullet.h"
#include "game/combat/Cannon.h"
#include "game/combat/CharacterRig.h"
#include "game/combat/LootingEquip.h"
#include "game/combat/LootingGold.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/RandomBox.h"
#include "game/combat/Trap.h"
#include "game/combat/Tunnel.h"
#include "game/combat/Turret.h"
#include "game/console/CallRegistry.h"
#include "game/console/Console.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"

namespace game {

namespace {

// Throws rather than handing back null, so that a command or call stops before it touches the game
// and the message reaches the user as the error text.
GameManager& Manager() {
    if (!GameManager::instance) throw std::runtime_error("the game is not running");
    return *GameManager::instance;
}

template <class List>
int64_t Active(const List& list) {
    // The cast gives each pool's count the same signed JSON number type, whatever type ActiveCount
    // returns.
    return static_cast<int64_t>(list.ActiveCount());
}

nlohmann::json PlayerState() {
    // Both pointers are tested because the manager can exist before it has a player; `state` then
    // shows null for this section and still prints the others.
    if (!GameManager::instance || !GameManager::instance->player) return nullptr;
    const Player& p = *GameManager::instance->player;
    engine::Vec3 pos = p.node().transform.position;
    // Each inner pair starts with a string, which is what makes the JSON library build an object
    // here and not an array. The lists are reported as sizes only, `hearts` carries the same
    // number as `curHealth`, and the animation reads 0 while there is no rig.
    return {{"x", pos.x},
            {"y", pos.y},
            {"curHealth", p.curHealth},
            {"maxHealth", p.maxHealth},
            {"healthStack", p.healthStack},
            {"hearts", p.curHealth},
            {"targets", p.targetList.size()},
            {"treasures", p.treasureList.size()},
            {"loot", p.lootingItemList.size()},
            {"skills", p.skillObjectList.size()},
            {"damage", p.damage},
            {"isStackDamage", p.isStackDamage},
            {"attacking", p.attackCor.IsRunning()},
            {"animation", p.characterRig ? p.characterRig->animation : 0},
            {"isDie", p.isDie},
            {"isStun", p.isStun},
            {"isSlow", p.isSlow},
            {"isImmortal", p.isImmortal}};
}

// Depends on the pools alone: without a GameManager the counts are still given, and `portal`
// simply reads false, as it also does when there is no portal object.
nlohmann::json FieldState() {
    if (!PoolManager::instance) return nullptr;
    const PoolManager& pool = *PoolManager::instance;
    return {{"boxes", Active(pool.boxList)},
            {"boxMoney", Active(pool.boxMoneyList)},
            {"boxWaffle", Active(pool.boxWaffleList)},
            {"randomBoxes", Active(pool.randomBoxList)},
            {"blocks", Active(pool.blockList)},
            {"bombs", Active(pool.boomList)},
            {"traps", Active(pool.trapList)},
            {"turrets", Active(pool.turretList)},
            {"cannons", Active(pool.cannonList)},
            {"tunnels", Active(pool.tunnelList)},
            {"bullets", Active(pool.bulletList)},
            {"gold", Active(pool.lootingGoldList)},
            {"equip", Active(pool.lootingEquipList)},
            {"portal", GameManager::instance && GameManager::instance->nextStagePortal &&
                           GameManager::instance->nextStagePortal->activeSelf()}};
}

void AddCommands(Console& console) {
    console.AddCommand("floor", "floor N: the stage screen's entry into floor N, room 1",
                       [](const ConsoleLine& line) {
                           if (line.args.size() != 1) throw std::runtime_error("usage: floor N");
                           GameManager& gm = Manager();
                           // The upper bound is read when the command runs, so it follows maxStage
                           // as that changes. The number is parsed before any field is assigned,
                           // so a rejected floor leaves stage and room as they were.
                           int32_t floor = static_cast<int32_t>(
                               call_detail::ParseInteger(line.args[0], 1, gm.maxStage));
                           gm.curStage = floor;
                           // MoveStage starts from room 0 although the command promises room 1.
                           // The answer reads both fields back after the move, so it shows what
                           // the move made of them and not what was typed.
                           gm.curRoom = 0;
                           gm.MoveStage();
                           return nlohmann::json{{"stage", gm.curStage}, {"room", gm.curRoom}};
                       });
    console.AddCommand(
        "train", "train INDEX LEVEL: sets a training level of the record and rebuilds the stats",
        [](const ConsoleLine& line) {
            if (line.args.size() != 2) throw std::runtime_error("usage: train INDEX LEVEL");
            GameManager& gm = Manager();
            auto& stat = gm.record().stat;
            // The size is made signed before 1 is taken off. Five entries allow 0 to 4, and an
            // empty list gives an upper bound of -1, a range that holds no index, where unsigned
            // arithmetic would wrap to a huge one.
            auto index = static_cast<size_t>(
                call_detail::ParseInteger(line.args[0], 0, static_cast<int64_t>(stat.size()) - 1));
            // `stat` is a reference into the manager's record, so this changes the live record. If
            // the level fails to parse, the exception comes before the assignment and the old
            // level stays.
            stat[index] =
                static_cast<int32_t>(call_detail::ParseInteger(line.args[1], 0, INT32_MAX));
            // The new level has to be in the record before it is saved and before the player's
            // stats are rebuilt; `damage` is read last so that the answer reflects the rebuild.
            gm.SaveStat(static_cast<int32_t>(index));
            gm.player->Setting(false);
            return nlohmann::json{{"damage", gm.player->damage}};
        });
}

void AddCalls(CallRegistry& calls) {
    // These lambdas return nothing, so Bind answers null for them and `call` prints {"result":
    // null} on success.
    calls.Bind("MoveLobby", [] { Manager().MoveLobby(); });
    calls.Bind("MoveStage", [] { Manager().MoveStage(); });
    calls.Bind("MoveSandbag", [] { Manager().MoveSandbag(); });
    calls.Bind("MoveDungeonA", [] { Manager().MoveDungeonA(); });
    // The lambda's parameter list is the call's whole interface: `call MoveDungeonB 3` passes the
    // one-argument check, "3" is parsed as int32_t and MoveDungeonB(3) runs. Changing the
    // parameter changes what users must type.
    calls.Bind("MoveDungeonB", [](int32_t grade) { Manager().MoveDungeonB(grade); });
    calls.Bind("MoveTrainingRoom", [] { Manager().MoveTrainingRoom(); });
    calls.Bind("DisableAllObject", [] { Manager().DisableAllObject(); });
    calls.Bind("DisableEnemyBox", [] { Manager().DisableEnemyBox(); });
    calls.Bind("SpawnStageBox", [] { Manager().SpawnStageBox(); });
    calls.Bind("SpawnUndergroundStageBox", [] { Manager().SpawnUndergroundStageBox(); });
    calls.Bind("SpawnStagePortal", [] { Manager().SpawnStagePortal(); });
    calls.Bind("DropManyGold", [] { Manager().DropManyGold(); });
    calls.Bind("SpawnTunnelBox", [] { Manager().SpawnTunnelBox(); });
    calls.Bind("SpawnDungeonABox", [] { Manager().SpawnDungeonABox(); });
    calls.Bind("SpawnDungeonBBox", [](int32_t grade) { Manager().SpawnDungeonBBox(grade); });
    calls.Bind("StopDungeonRoutine", [] { Manager().StopDungeonRoutine(); });
    calls.Bind("UpdateLobbyTreasureImg", [] { Manager().UpdateLobbyTreasureImg(); });
    calls.Bind("UpdateLobbyGoldRankTierSpr",
               [](int32_t tier) { Manager().UpdateLobbyGoldRankTierSpr(tier); });
    // A bool parameter is typed as a word, so `call PlayerSetting false` makes the same Setting
    // call as `train` does after saving.
    calls.Bind("PlayerSetting", [](bool isInit) { Manager().player->Setting(isInit); });
    calls.Bind("PlayerDie", [] { Manager().player->Die(); });
}

}  // namespace

// Stores callbacks only; nothing here reads or changes the game until a line asks for it.
void RegisterCombatConsole(Console& console) {
    console.AddStateSection("player", [] { return PlayerState(); });
    console.AddStateSection("field", [] { return FieldState(); });
    AddCommands(console);
    AddCalls(console.calls());
}

}  // namespace game
