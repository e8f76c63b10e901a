// Area changes and the generators that fill each area.
#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Block.h"
#include "game/combat/Boom.h"
#include "game/combat/Boss_dungeonB.h"
#include "game/combat/Box.h"
#include "game/combat/BoxMoney.h"
#include "game/combat/BoxWaffle.h"
#include "game/combat/Bullet.h"
#include "game/combat/CameraResolution.h"
#include "game/combat/Cannon.h"
#include "game/combat/CharacterRig.h"
#include "game/combat/CombatUi.h"
#include "game/combat/Dummy.h"
#include "game/combat/LootingCoin.h"
#include "game/combat/LootingEquip.h"
#include "game/combat/LootingExp.h"
#include "game/combat/LootingGold.h"
#include "game/combat/LootingHealth.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerJoystick.h"
#include "game/combat/PoolManager.h"
#include "game/combat/RandomBox.h"
#include "game/combat/Sand.h"
#include "game/combat/SoundManager.h"
#include "game/combat/Trap.h"
#include "game/combat/Tunnel.h"
#include "game/combat/Turret.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLayout.h"
#include "game/core/records/PlayerDT.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/Stage.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {
// Switches the game from one area to the next and fills the new one with boxes, hazards and
// targets. A move first settles what the old area still owes, then calls EnterArea, which changes
// curArea, music and screens and empties the pools; outside the lobby it then spawns the new
// contents, and last it sets the player down. Spawning has to follow EnterArea, which would
// otherwise take away the fresh pieces and their entries in the player's targetList and
// treasureList. The stage generators read curStage and curRoom for levels and odds, so both must
// be set before they run.
constexpr float kTravelTime = 1.5f;
// Cells along each side of the field grid: 22 on either side of the centre cell, which is why
// FillStageField starts 22 units from the centre.
constexpr int32_t kGridSize = 45;
// Rooms 1 to 7 offer a portal onward; from room 8 on it stays hidden.
constexpr int32_t kLastPortalRoom = 7;
constexpr int32_t kLobbyTreasures = 5;

constexpr int32_t kSandbagTime = 30;
constexpr int32_t kDungeonATime = 60;
constexpr int32_t kDungeonBTime = 120;
constexpr int32_t kDungeonBLongTime = 180;
constexpr float kTrainingSaveTime = 300;

void ShowAll(std::vector<engine::Node*>& nodes, bool shown) {
    for (engine::Node* n : nodes) n->SetActive(shown);
}

// What the screens show in each area.
struct AreaLook {
    // Read only to recognise the lobby in ShowTopMenu; LookOf picks the row by position, not by
    // this member.
    EnumArea area;
    int32_t music;  // -1 stops the music
    int32_t sound;
    bool fieldOfView;
    bool lobbyBox;
    bool stageBox;
    bool bossBar;
    bool screenSaverBtn;
};

// The enum's numeric value is the row index, so the rows must stay in the order of EnumArea's
// values, and a new area needs its row at the matching place.
const AreaLook& LookOf(EnumArea area) {
    static const AreaLook kLooks[] = {
        {EnumArea::LOBBY, 0, 59, false, true, false, false, false},
        {EnumArea::STAGE, -1, 32, true, false, true, false, false},
        {EnumArea::DUNGEON_A, -1, 32, true, false, true, false, false},
        {EnumArea::TRAININGROOM, -1, 32, false, true, false, false, true},
        {EnumArea::DUNGEON_B, 1, 32, true, false, true, true, false},
        {EnumArea::SANDBAG, -1, 32, false, false, true, false, false},
    };
    return kLooks[static_cast<size_t>(area)];
}

// Does nothing when no TopMenu exists, so areas can change without that menu.
void ShowTopMenu(const AreaLook& look, int32_t areaTimer) {
    TopMenu* top = TopMenu::instance;
    if (!top) return;
    top->lobbyBox->SetActive(look.lobbyBox);
    top->stageBox->SetActive(look.stageBox);
    top->healthBarBox->SetActive(look.bossBar);
    top->screenProtectionBtn->SetActive(look.screenSaverBtn);
    if (look.stageBox) top->UpdateStageBox();
    // A positive time starts the countdown. Without one, only the lobby stops a countdown that is
    // still running; the stage and the training room leave the timer as it is.
    if (areaTimer > 0) {
        top->UpdateStageBox_Timer(areaTimer);
    } else if (look.area == EnumArea::LOBBY) {
        top->StopDungeonTimer();
    }
}

}  // namespace

// Shared first half of each move. curArea changes at once, so work that depends on the area being
// left, such as ApplyBoxKillCount or settling the sandbag, must be done before this call.
void GameManager::EnterArea(EnumArea area, int32_t areaTimer) {
    const AreaLook& look = LookOf(area);
    curArea = area;
    SoundManager& sound = *SoundManager::instance;
    if (look.music < 0) {
        sound.StopBGM();
    } else {
        sound.PlayBGM(look.music);
    }
    sound.PlayEffect(look.sound);
    CombatUi::TravelTimerSetting(kTravelTime);
    CombatUi::ShowFieldOfView(look.fieldOfView);
    ShowTopMenu(look, areaTimer);
    // DisableAllObject empties targetList but not this list, so it is cleared here; otherwise it
    // would keep pointers to chests of the previous area.
    player->treasureList.clear();
    DisableAllObject();
}

// The point is used as an index into pointArr without a range check, so pass only SceneLayout
// points. The camera jumps after the player has moved, so that it lands on the new position.
void GameManager::PlacePlayer(int32_t point) {
    player->MoveTo(pointArr[static_cast<size_t>(point)]->WorldPosition());
    player->PlayAnimation(0, 1);
    if (CameraResolution::instance) CameraResolution::instance->JumpToTarget();
}

// Fights ask for skill objects; the lobby and the training room do not.
void GameManager::SetUpPlayer(bool withSkills) {
    player->Setting(true);
    if (withSkills) player->SpawnSkillObject();
    CombatUi::BottomStateInit();
}

// Gold, coins and box kills are stored before the server check, so they are kept even when the
// check fails and the player stays where they are. The kills must be booked while curArea is still
// STAGE.
void GameManager::MoveLobby() {
    SaveGold();
    SaveCoin();
    ApplyBoxKillCount();
    if (!CheckServerOnoff()) return;
    // isAutoSave asks for one save of the player record on the way back, and is cleared so that
    // the next return does not repeat it.
    if (isAutoSave) {
        if (FirebaseManager::instance) FirebaseManager::instance->SavePlayerDT();
        isAutoSave = false;
    }
    if (Stage::instance) Stage::instance->isUnderground = false;
    ShowAll(fieldEffect, false);
    // A boss routine left running would go on placing turrets and cannons after the pools are
    // emptied.
    StopDungeonRoutine();
    // Has to come before EnterArea, which changes curArea and disables the sandbag through
    // sandList.
    if (curArea == EnumArea::SANDBAG) {
        const auto& sands = PoolManager::instance->sandList.entries();
        if (!sands.empty()) sands.front()->Settle();
    }

    EnterArea(EnumArea::LOBBY);
    PlacePlayer(SceneLayout::kLobbyPoint);
    player->DestorySkillObject();
    SetUpPlayer(false);

    if (PlayerJoystick::instance) PlayerJoystick::instance->isEnable = true;
    // This dish lasts until the return to the lobby: it is used up here and the buff box redrawn
    // to match.
    if (record().cookingList[17]) {
        SaveCookingList(17, false);
        CombatUi::UpdateBuffBox();
    }
    if (player->characterRig) player->characterRig->editChk = true;
    // Ends the periodic save that MoveTrainingRoom started; the empty handle shows that none is
    // running.
    iEnumAutoSave.Stop();
    iEnumAutoSave = {};
}

// Each warehouse has a floor of its own material.
void GameManager::ShowStageFloor() {
    // The sprite follows curStage, so floor 3 loads Sprite/Stage/Floor3. It is called after
    // curStage is settled for the run.
    if (!stageFloorSpr) return;
    if (auto* floor = stageFloorSpr->GetComponent<engine::SpriteRenderer>())
        floor->SetSprite("Sprite/Stage/Floor" + std::to_string(curStage));
}

// Enters the next room of the current floor. Kills of the room just left are booked first; coming
// from the lobby, that call returns at once because curArea is not STAGE.
void GameManager::MoveStage() {
    ApplyBoxKillCount();
    undergroundTimer = 0;
    const bool underground = Stage::instance && Stage::instance->isUnderground;
    // Both effects stay on from room to room until MoveLobby hides the whole list.
    if (underground && fieldEffect.size() >= 2) {
        fieldEffect[0]->SetActive(true);
        fieldEffect[1]->SetActive(true);
    }
    // Raised before the spawners run, because fill rate, levels and treasure odds all depend on
    // the new room number.
    curRoom += 1;
    EnterArea(EnumArea::STAGE);
    ShowStageFloor();
    if (underground) {
        SpawnUndergroundStageBox();
    } else {
        SpawnStageBox();
    }
    SpawnStagePortal();
    PlacePlayer(SceneLayout::kStagePoint);
    // The player is set up only on entering the first room, so later rooms carry their state over.
    // A new run therefore needs curRoom at 0 before this method is called.
    if (curRoom == 1) SetUpPlayer(true);
    // The gold waits out the travel time. DropManyGold reads the player's position when it fires,
    // so the pile lands where the player stands then.
    if (curRoom >= 2 && record().cookingList[11]) Invoke([this] { DropManyGold(); }, kTravelTime);
}

void GameManager::MoveSandbag() {
    curStage = 1;
    EnterArea(EnumArea::SANDBAG, kSandbagTime);
    SpawnSandbagBox();
    if (dungeonB_re) dungeonB_re->SetActive(false);
    PlacePlayer(SceneLayout::kArenaPoint);
    SetUpPlayer(true);
}

// curStage must start at 1 here, because SpawnDungeonABox raises it as it builds the column and
// ends at 7.
void GameManager::MoveDungeonA() {
    curStage = 1;
    EnterArea(EnumArea::DUNGEON_A, kDungeonATime);
    SpawnDungeonABox();
    PlacePlayer(SceneLayout::kCavePoint);
    SetUpPlayer(true);
}

void GameManager::MoveDungeonB(int32_t grade) {
    curStage = 1;
    dungeonB_grade = grade;
    // The dish that lengthens the fight is used up by it.
    const bool longer = record().cookingList[23];
    EnterArea(EnumArea::DUNGEON_B, longer ? kDungeonBLongTime : kDungeonBTime);
    if (longer) {
        SaveCookingList(23, false);
        CombatUi::UpdateBuffBox();
    }
    SpawnDungeonBBox(grade);
    if (dungeonB_re) dungeonB_re->SetActive(false);
    PlacePlayer(SceneLayout::kArenaPoint);
    SetUpPlayer(true);
}

// Takes curStage from the highest floor the player's damage can manage, so it has to be set before
// anything in the room reads it.
void GameManager::MoveTrainingRoom() {
    curStage = GetMaxStageFromLimitDamage();
    EnterArea(EnumArea::TRAININGROOM);
    SpawnTrainingDummies();
    // The hook runs once the dummies stand but before the player is placed.
    if (sideHooks.onTrainingRoomEnter) sideHooks.onTrainingRoomEnter();
    PlacePlayer(SceneLayout::kTrainingPoint);
    SetUpPlayer(false);
    // An earlier save loop is stopped first, so that entering the room again does not leave two
    // running side by side.
    iEnumAutoSave.Stop();
    iEnumAutoSave = StartRoutine(AutoSave(kTrainingSaveTime));
}

// Empties the field between areas. The player's target and loot lists are cleared together with
// the pools they point into; a new pool whose pieces enter those lists has to be disabled here as
// well.
void GameManager::DisableAllObject() {
    PoolManager& pool = *PoolManager::instance;
    player->targetList.clear();
    pool.boxList.DisableAll();
    pool.boxMoneyList.DisableAll();
    pool.boxWaffleList.DisableAll();
    pool.Boss_dungeonBList.DisableAll();
    pool.blockList.DisableAll();
    DisableEnemyBox();
    pool.tunnelList.DisableAll();
    pool.randomBoxList.DisableAll();
    pool.dummyList.DisableAll();
    pool.sandList.DisableAll();
    pool.lootingExpList.DisableAll();
    pool.lootingExp2List.DisableAll();
    pool.lootingGoldList.DisableAll();
    pool.lootingCoinList.DisableAll();
    pool.lootingEquipList.DisableAll();
    pool.lootingHealthList.DisableAll();
    pool.bulletList.DisableAll();
    player->lootingItemList.clear();
    // Listeners are called with pools and player lists already empty, but before the tunnel state
    // is reset.
    if (sideHooks.onFieldCleared) sideHooks.onFieldCleared();
    curTunnel = nullptr;
    tunnelTargetList.clear();
}

// Puts away only what attacks the player, leaving boxes and loot in place.
void GameManager::DisableEnemyBox() {
    PoolManager& pool = *PoolManager::instance;
    pool.boomList.DisableAll();
    pool.trapList.DisableAll();
    pool.turretList.DisableAll();
    pool.cannonList.DisableAll();
}

// Shows one randomly chosen limit box and hides the others, so exactly one is active afterwards.
// The draw passes the array size as upper bound and relies on Range leaving that bound out.
void GameManager::ShowOneLimitBox() {
    if (limitBoxArr.empty()) return;
    int32_t shown = scene().random().Range(0, static_cast<int32_t>(limitBoxArr.size()));
    for (size_t i = 0; i < limitBoxArr.size(); ++i)
        limitBoxArr[i]->SetActive(static_cast<int32_t>(i) == shown);
}

// Walks the free cells of the field and calls fill for a random share of them, with a position and
// a box level. The limit box is chosen first, so whatever it adds to the probed layers counts in
// the probe. fill runs only during this call, which is why callers can capture their locals by
// reference.
void GameManager::FillStageField(float boxChance,
                                 const std::function<void(engine::Vec3, int32_t)>& fill) {
    ShowOneLimitBox();
    engine::Physics& physics = scene().physics();
    const engine::Vec3 c = pointArr[SceneLayout::kFieldCenterPoint]->WorldPosition();
    // Every cell is probed before anything is placed: what is spawned lies on layers the probe
    // does not see, and one query for the whole grid costs less than one per cell.
    const float left = c.x - 22;
    // Rows run downward from here: with the centre at y 0 they go from 22 to -22.
    const float top = c.y + 22;
    const std::vector<uint8_t> taken =
        physics.ProbeGrid(left, top, kGridSize, kGridSize, SceneLayout::kProbeMask);
    std::vector<engine::Vec3> free;
    free.reserve(kGridSize * kGridSize);
    for (int32_t i = 0; i < kGridSize; ++i) {
        for (int32_t j = 0; j < kGridSize; ++j) {
            // The result is stored row by row, nonzero meaning occupied. Row 1, column 2 is entry
            // 1 * 45 + 2 = 47 and lies at left + 2, top - 1.
            if (taken[static_cast<size_t>(i * kGridSize + j)]) continue;
            free.push_back({left + static_cast<float>(j), top - static_cast<float>(i), c.z});
        }
    }
    for (engine::Vec3 pos : free) {
        if (!GetChance(boxChance)) continue;
        // Each floor owns four box levels. On floor 3 a draw of 2 gives 2 + 12 - 4 = 10, within
        // that floor's 9 to 12.
        fill(pos, GetRandomLevel1to4(curRoom) + 4 * curStage - 4);
    }
}

// Fills a normal room. The share of free cells used grows with the room, from 0.45 in room 1 to
// 0.8 in room 8. Each chance in the chain applies only to cells the earlier kinds left over:
// blocks take 40%, so the 3% for booms is 1.8% of the filled cells.
void GameManager::SpawnStageBox() {
    PoolManager& pool = *PoolManager::instance;
    const int32_t f = curStage;
    // From 0.0033 in room 1 to 0.0054 in room 8.
    const float treasureChance = static_cast<float>(curRoom) * 0.0003f + 0.003f;
    const bool noBombs = record().cookingList[33];
    const bool shinyTunnels = record().cookingList[29];
    std::vector<Target*>& targets = player->targetList;
    std::vector<Target*>& treasures = player->treasureList;
    // A draw that fails falls to the next kind; a kind whose floor is not reached draws nothing.
    FillStageField(static_cast<float>(curRoom) * 0.05f + 0.4f,
                   [&](engine::Vec3 pos, int32_t level) {
                       if (GetChance(0.4f)) {
                           pool.SpawnBlock(pos);
                       } else if (GetChance(0.03f)) {
                           // With the dish active the draw still uses up the cell, which then
                           // stays empty instead of becoming a box.
                           if (!noBombs) pool.SpawnBoom(BoxName::BOX, pos, level);
                       } else if (GetChance(0.001f)) {
                           // Spawners can return null, so only a real piece enters the lists.
                           // Money boxes go into both: one for targeting, one for treasures.
                           if (BoxMoney* b = pool.SpawnBoxMoney(pos, level)) {
                               targets.push_back(b);
                               treasures.push_back(b);
                           }
                       } else if (GetChance(0.0005f)) {
                           // The floor is tested after the draw here, so below floor 10 the cell
                           // stays empty; for traps, turrets and cannons the test comes first and
                           // the cell passes on to the next kind.
                           if (f < 10) return;
                           if (BoxWaffle* b = pool.SpawnBoxWaffle(pos, level)) targets.push_back(b);
                       } else if (GetChance(0.004f)) {
                           Tunnel* t = pool.SpawnTunnel(pos);
                           // A tunnel is not a target; it joins the treasures only while the dish
                           // is active.
                           if (t && shinyTunnels) treasures.push_back(t);
                       } else if (f >= 2 && GetChance(0.008f)) {
                           pool.SpawnTrap(pos);
                       } else if (f >= 3 && GetChance(0.01f)) {
                           pool.SpawnTurret(pos, false, 3, true, 0);
                       } else if (f >= 4 && GetChance(0.008f)) {
                           pool.SpawnCannon(pos, 10, 8);
                       } else if (GetChance(treasureChance)) {
                           // Chests are level 1 apart from a rare level 3, at 2% below floor 10
                           // and 4% from there on. Their level does not follow the floor.
                           int32_t chestLevel = GetChance(f >= 10 ? 0.96f : 0.98f) ? 1 : 3;
                           if (Box* b = pool.SpawnBox(BoxName::TREASURE, pos, chestLevel)) {
                               targets.push_back(b);
                               treasures.push_back(b);
                           }
                       } else if (Box* b = pool.SpawnBox(BoxName::BOX, pos, level)) {
                           targets.push_back(b);
                       }
                   });
}

// Underground rooms hold only blocks, traps, turrets, cannons and plain boxes, and are filled more
// thinly: 0.32 of the free cells in room 1. From floor 4 on, about 20% of the filled cells become
// boxes; on floor 1 the three hazards are skipped and the other 30% are all boxes.
void GameManager::SpawnUndergroundStageBox() {
    PoolManager& pool = *PoolManager::instance;
    const int32_t f = curStage;
    FillStageField(static_cast<float>(curRoom) * 0.02f + 0.3f,
                   [&](engine::Vec3 pos, int32_t level) {
                       if (GetChance(0.7f)) {
                           pool.SpawnBlock(pos);
                       } else if (f >= 2 && GetChance(0.1f)) {
                           pool.SpawnTrap(pos);
                       } else if (f >= 3 && GetChance(0.15f)) {
                           pool.SpawnTurret(pos, false, 3, true, 0);
                       } else if (f >= 4 && GetChance(0.12f)) {
                           pool.SpawnCannon(pos, 10, 8);
                       } else if (Box* b = pool.SpawnBox(BoxName::BOX, pos, level)) {
                           player->targetList.push_back(b);
                       }
                   });
}

// Moves the one portal to a random point and shows it. Past the last portal room, or with no
// points to choose from, it is hidden, since it may still be active from the room before.
void GameManager::SpawnStagePortal() {
    if (!nextStagePortal) return;
    if (curRoom > kLastPortalRoom || nextStagePortalPointArr.empty()) {
        nextStagePortal->SetActive(false);
        return;
    }
    int32_t k = scene().random().Range(0, static_cast<int32_t>(nextStagePortalPointArr.size()));
    nextStagePortal->SetWorldPosition(
        nextStagePortalPointArr[static_cast<size_t>(k)]->WorldPosition());
    nextStagePortal->SetActive(true);
}

// Each piece carries the full drop of the floor's first box level; the sum is not divided among
// them. On floor 2 that is level 5, worth 5250 before the player's gold bonus.
void GameManager::DropManyGold() {
    int32_t count = scene().random().Range(15, 20);
    int64_t gold = GetDropGold(curStage * 4 - 3);
    engine::Vec3 pos = player->node().transform.position;
    for (int32_t i = 0; i < count; ++i) PoolManager::instance->SpawnLootingGold(pos, gold);
}

// Builds one of four layouts for a tunnel. Loose gold and equipment is put away first; the field's
// boxes and hazards are left alone.
void GameManager::SpawnTunnelBox() {
    PoolManager& pool = *PoolManager::instance;
    // Hidden pieces leave the character's list too, so that none is collected unseen.
    auto hide = [](auto& list) {
        for (auto* piece : list.entries()) {
            if (!piece->node().activeSelf()) continue;
            piece->RemoveLootingItemList();
            piece->node().SetActive(false);
        }
    };
    hide(pool.lootingGoldList);
    hide(pool.lootingEquipList);

    int32_t k = GetChanceArr({1, 5, 15, 79});
    // The waffle layout needs its dish; without it the draw becomes the single random box.
    if (k == 3 && !record().cookingList[35]) k = 2;
    // Tunnel pieces are listed twice: with all the player's targets, and in tunnelTargetList,
    // which holds the tunnel's own.
    auto add = [this](Target* t) {
        if (!t) return;
        player->targetList.push_back(t);
        tunnelTargetList.push_back(t);
    };
    // Draws anew on each call, so the boxes of the grid differ in level, while the waffle layout
    // calls it once and shares the result.
    auto level = [this] { return GetRandomLevel1to4(curRoom) + 4 * curStage - 4; };
    const float z = pointArr[SceneLayout::kTunnelPoint]->WorldPosition().z;
    if (k == 0) {
        // Five rows of seven, 35 boxes in all.
        for (int32_t y = 100; y >= 96; --y) {
            for (int32_t x = -3; x <= 3; ++x) {
                add(pool.SpawnBox(BoxName::BOX, {static_cast<float>(x), static_cast<float>(y), z},
                                  level()));
            }
        }
    } else if (k == 1) {
        for (float x : {-2.0f, 0.0f, 2.0f}) add(pool.SpawnBox(BoxName::TREASURE, {x, 97, z}, 1));
    } else if (k == 2) {
        add(pool.SpawnRandomBox({0, 97, z}, level()));
    } else {
        int32_t l = level();
        for (float x : {-2.0f, 0.0f, 2.0f}) add(pool.SpawnBoxWaffle({x, 97, z}, l));
    }
}

// Builds a column of 70 pieces downward from the top point, then the side chests.
void GameManager::SpawnDungeonABox() {
    PoolManager& pool = *PoolManager::instance;
    engine::Vec3 top = pointArr[SceneLayout::kCaveColumnPoint]->WorldPosition();
    for (int32_t i = 0; i < 70; ++i) {
        engine::Vec3 pos{top.x, top.y - static_cast<float>(i), top.z};
        Box* b;
        // Every tenth piece is a chest that raises curStage, so the boxes below it are tougher:
        // level 4 for the first ten, 8 after the first chest, and 28 after the sixth and last.
        if (i > 0 && i % 10 == 0) {
            curStage += 1;
            b = pool.SpawnBox(BoxName::TREASURE, pos, 2);
        } else {
            b = pool.SpawnBox(BoxName::BOX, pos, 4 * curStage);
        }
        if (b) player->targetList.push_back(b);
    }
    for (int32_t point : SceneLayout::kCaveTreasurePoints) {
        int32_t chestLevel = GetChance(0.01f) ? 3 : 2;
        Box* b = pool.SpawnBox(BoxName::TREASURE,
                               pointArr[static_cast<size_t>(point)]->WorldPosition(), chestLevel);
        if (b) player->targetList.push_back(b);
    }
}

void GameManager::SpawnSandbagBox() {
    const engine::Vec3 at = pointArr[SceneLayout::kBossPoint]->WorldPosition();
    if (Sand* sand = PoolManager::instance->SpawnSand(at)) player->targetList.push_back(sand);
}

void GameManager::SpawnTrainingDummies() {
    for (int32_t point : SceneLayout::kDummyPoints) {
        const engine::Vec3 at = pointArr[static_cast<size_t>(point)]->WorldPosition();
        if (Dummy* dummy = PoolManager::instance->SpawnDummy(at))
            player->targetList.push_back(dummy);
    }
}

// Clears the handle after stopping, so a second call finds nothing to do. Both leaving for the
// lobby and starting a boss fight go through here.
void GameManager::StopDungeonRoutine() {
    if (!iEnumDungeonRoutine) return;
    iEnumDungeonRoutine.Stop();
    iEnumDungeonRoutine = {};
}

// Shows the worn treasures, stopping at the shortest of the three lists, so a scene with fewer
// slots is not overrun. A negative number is an empty slot and hides its box; 0 is a real
// treasure.
void GameManager::UpdateLobbyTreasureImg() {
    const PlayerDT& r = record();
    const int32_t worn[kLobbyTreasures] = {r.wearTreasure1, r.wearTreasure2, r.wearTreasure3,
                                           r.wearTreasure4, r.wearTreasure5};
    for (size_t k = 0; k < kLobbyTreasures && k < treasureBox.size() && k < treasureImg.size();
         ++k) {
        int32_t t = worn[k];
        treasureBox[k]->SetActive(t >= 0);
        if (t < 0) continue;
        if (auto* view = treasureImg[k]->GetComponent<engine::SpriteRenderer>()) {
            view->SetSprite("Sprite/Treasure/Treasure" + std::to_string(t));
        }
    }
}

// The tier is remembered even when there is no badge to draw. Tier 0 and tiers from 7 up hide the
// badge.
void GameManager::UpdateLobbyGoldRankTierSpr(int32_t tier) {
    lobbyGoldRankTier = tier;
    if (!lobbyGoldRankTierSpr) return;
    bool shown = tier != 0 && tier < 7;
    lobbyGoldRankTierSpr->SetActive(shown);
    if (!shown) return;
    if (auto* view = lobbyGoldRankTierSpr->GetComponent<engine::SpriteRenderer>())
        view->SetSprite(GetGoldRankTierSpr(tier));
}

std::string GameManager::GetGoldRankTierSpr(int32_t tier) const {
    return "Sprite/RankTier/LobbyTier" + std::to_string(tier);
}

// The effect is played 0.8 after the call, through the second method.
void GameManager::EatSoundDelay() {
    Invoke([this] { EatSoundDelay_(); }, 0.8f);
}

void GameManager::EatSoundDelay_() {
    SoundManager::instance->PlayEffect(38);
}

}  // namespace game
