/*
 * Moves the character between the game's areas and checks what every move leaves in the object
 * pools, the target lists, the widgets and the store. A test either calls the manager's move
 * methods directly or puts the character on a portal, tunnel or beacon and ticks the scene, so
 * that contact makes the move. Preconditions such as a worn skill, a dish or the underground flag
 * are set before the move, because the move is what reads them. Where a layout is drawn at random,
 * the test repeats the fill and judges the collected outcomes, or checks limits that must hold for
 * whatever was drawn.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/combat/Block.h"
#include "game/combat/Boom.h"
#include "game/combat/Box.h"
#include "game/combat/BoxMoney.h"
#include "game/combat/BoxWaffle.h"
#include "game/combat/Cannon.h"
#include "game/combat/CharacterRig.h"
#include "game/combat/LootingGold.h"
#include "game/combat/PlayerJoystick.h"
#include "game/combat/RandomBox.h"
#include "game/combat/SkillObject.h"
#include "game/combat/Teleport.h"
#include "game/combat/Trap.h"
#include "game/combat/Tunnel.h"
#include "game/combat/Turret.h"
#include "game/core/SceneLayout.h"
#include "game/ui/BottomState.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/EnumWidget.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"
#include "game/ui/Stage.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

// Adds floor entry and position helpers to the combat fixture. The seed is a constructor argument
// so that a derived fixture can draw other layouts while each run stays repeatable.
class GameManagerAreasTest : public CombatFixture {
  protected:
    explicit GameManagerAreasTest(uint32_t seed = 7) : CombatFixture(seed) {}

    // MoveStage advances the room itself, so the room before the wanted one is stored first.
    // EnterFloor(5, 8) stores 7 and arrives in room 8, and the default stores 0 and arrives in
    // room 1.
    void EnterFloor(int32_t stage, int32_t room = 1) {
        gm().curStage = stage;
        gm().curRoom = room - 1;
        gm().MoveStage();
    }
    CanvasManager& canvas() { return *CanvasManager::instance; }
    // Counts the heart slots that are switched on, which is the health the player sees rather than
    // the health the character holds.
    int64_t Hearts() {
        int64_t shown = 0;
        for (engine::Node* heart : canvas().bottomState->healthSlotList)
            shown += heart->activeSelf() ? 1 : 0;
        return shown;
    }
    engine::Vec3 Point(int32_t i) { return gm().pointArr[static_cast<size_t>(i)]->WorldPosition(); }
    // Compares x and y exactly and ignores z. That suits nodes that are put straight onto a point,
    // not ones that approach it in steps.
    bool At(const engine::Node& node, engine::Vec3 p) {
        engine::Vec3 q = node.WorldPosition();
        return q.x == p.x && q.y == p.y;
    }
    // Cells of the field taken by pooled objects, relative to its centre.
    std::set<std::pair<int, int>> TakenCells() {
        std::set<std::pair<int, int>> cells;
        engine::Vec3 c = Point(SceneLayout::kFieldCenterPoint);
        ForEachCellObject([&](const engine::Node& n) {
            engine::Vec3 p = n.WorldPosition();
            // insert reports false for a cell that is already in the set, so two objects sharing a
            // cell fail right here. Callers get the duplicate check just by asking for the cells.
            EXPECT_TRUE(
                cells.insert({static_cast<int>(p.x - c.x), static_cast<int>(p.y - c.y)}).second);
        });
        return cells;
    }
};

TEST_F(GameManagerAreasTest, EnteringAFloorTakesTheCommonSteps) {
    EnterFloor(1);
    EXPECT_EQ(gm().curArea, EnumArea::STAGE);
    EXPECT_EQ(gm().curRoom, 1);
    EXPECT_TRUE(At(player().node(), Point(SceneLayout::kStagePoint)));
    EXPECT_EQ(player().characterRig->animation, 0);
    EXPECT_EQ(player().curHealth, player().maxHealth);
    EXPECT_EQ(Played(32), 1);
    EXPECT_EQ(engine::Audio::Of(scene_).music(), -1);
    // The travel screen is up at once after the move and has to be gone 1.55 s later, so the two
    // checks together bound how long it stays.
    EXPECT_TRUE(canvas().loading->isTravelShown());
    EXPECT_TRUE(canvas().fieldOfView->activeSelf());
    EXPECT_TRUE(top().stageBox->activeSelf());
    EXPECT_FALSE(top().lobbyBox->activeSelf());
    EXPECT_FALSE(top().healthBarBox->activeSelf());
    EXPECT_EQ(top().stageRoomTxt->text, gm().GetStageBoxKorName(1) + " 창고 1층");
    EXPECT_EQ(Hearts(), player().maxHealth);
    Run(1.55f);
    EXPECT_FALSE(canvas().loading->isTravelShown());
    EXPECT_FALSE(player().targetList.empty());
    // Exactly one obstacle set stands.
    int32_t shown = 0;
    for (engine::Node* set : gm().limitBoxArr) shown += set->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(GameManagerAreasTest, NothingStandsOnTheWallRingOrTwiceInACell) {
    for (int32_t room = 1; room <= 8; ++room) {
        EnterFloor(5, room);
        std::set<std::pair<int, int>> cells = TakenCells();
        // Free offsets run from -21 to 21, which is 43 values per axis, so distinct cells inside
        // the ring number at most 43 * 43 = 1849.
        EXPECT_LE(cells.size(), 43u * 43u);
        for (auto [x, y] : cells) {
            // The ring stands 22 cells from the centre, so 21 is the last offset that may be
            // taken.
            EXPECT_LT(std::abs(x), 22) << x << "," << y;
            EXPECT_LT(std::abs(y), 22) << x << "," << y;
        }
        // Nor where the character arrives.
        EXPECT_EQ(cells.count({0, -19}), 0u);
    }
}

TEST_F(GameManagerAreasTest, TheTargetAndTreasureListsHoldWhatCanBeHit) {
    EnterFloor(10, 8);
    size_t boxes = ActiveOf(pool().boxList).size() + ActiveOf(pool().boxMoneyList).size() +
                   ActiveOf(pool().boxWaffleList).size();
    // Ordinary boxes, money boxes and waffle boxes are the targets, and the sizes must match
    // exactly. A box left out of the list, or some other object added to it, breaks the sum.
    EXPECT_EQ(player().targetList.size(), boxes);
    for (Target* t : player().treasureList) {
        // The cast gives null for anything that is not a Box, so the name is read only after the
        // pointer test. A plain box in this list fails, while a chest passes by its name.
        Box* box = dynamic_cast<Box*>(t);
        EXPECT_TRUE(dynamic_cast<BoxMoney*>(t) || (box && box->boxName == BoxName::TREASURE))
            << "treasure list";
    }
}

// What a floor must show over several entries. True for traps, turrets or cannons demands at least
// one sighting and false demands none, but waffles are checked for absence alone.
struct FloorCase {
    int32_t stage;
    bool traps, turrets, cannons, waffles;
};

class FloorHazardsTest : public GameManagerAreasTest,
                         public ::testing::WithParamInterface<FloorCase> {
  protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam already works
    // here. Floor 4 runs with seed 44, and every floor gets a draw sequence of its own.
    FloorHazardsTest() : GameManagerAreasTest(static_cast<uint32_t>(GetParam().stage) * 11) {}
};

// Many rooms of a floor: the hazards of higher floors never show on lower ones.
TEST_P(FloorHazardsTest, HazardsArriveFloorByFloor) {
    const FloorCase& c = GetParam();
    bool traps = false, turrets = false, cannons = false, waffles = false;
    // A single room may miss a hazard by chance, so sightings are gathered with |= over six
    // entries of room 8 and judged once after the loop.
    for (int32_t i = 0; i < 6; ++i) {
        EnterFloor(c.stage, 8);
        traps |= !ActiveOf(pool().trapList).empty();
        turrets |= !ActiveOf(pool().turretList).empty();
        cannons |= !ActiveOf(pool().cannonList).empty();
        waffles |= !ActiveOf(pool().boxWaffleList).empty();
    }
    EXPECT_EQ(traps, c.traps);
    EXPECT_EQ(turrets, c.turrets);
    EXPECT_EQ(cannons, c.cannons);
    // A row with waffles set would leave the result open, since six entries need not draw one.
    if (!c.waffles) {
        EXPECT_FALSE(waffles);
    }
}

// Each step from floor 1 to floor 4 adds one hazard: traps on 2, turrets on 3, cannons on 4. Floor
// 9 repeats the flags of floor 4, so nothing drops out higher up.
INSTANTIATE_TEST_SUITE_P(Floors, FloorHazardsTest,
                         ::testing::Values(FloorCase{1, false, false, false, false},
                                           FloorCase{2, true, false, false, false},
                                           FloorCase{3, true, true, false, false},
                                           FloorCase{4, true, true, true, false},
                                           FloorCase{9, true, true, true, false}),
                         [](const auto& info) {
                             // Test name suffixes must be unique and made of letters, digits and
                             // underscores, hence the plain floor number.
                             return "Floor" + std::to_string(info.param.stage);
                         });

TEST_F(GameManagerAreasTest, TheBombDishLeavesBombCellsEmpty) {
    // The dish is set before the first entry, because the cells are filled during the move.
    record().cookingList[33] = true;
    for (int32_t i = 0; i < 4; ++i) {
        EnterFloor(3, 8);
        EXPECT_TRUE(ActiveOf(pool().boomList).empty());
    }
}

TEST_F(GameManagerAreasTest, TheLastRoomHasNoPortal) {
    for (int32_t room = 1; room <= 8; ++room) {
        EnterFloor(1, room);
        if (room < 8) {
            // Fatal on purpose: without a standing portal the position check below would mean
            // nothing.
            ASSERT_TRUE(gm().nextStagePortal->activeSelf()) << room;
            bool onAPoint = false;
            // The portal may stand on any of the candidate points, so one match is enough.
            for (engine::Node* p : gm().nextStagePortalPointArr)
                onAPoint |= At(*gm().nextStagePortal, p->WorldPosition());
            EXPECT_TRUE(onAPoint) << room;
        } else {
            EXPECT_FALSE(gm().nextStagePortal->activeSelf());
        }
    }
}

TEST_F(GameManagerAreasTest, WalkingIntoThePortalOpensTheNextRoom) {
    EnterFloor(1);
    PlaceCharacter(gm().nextStagePortal->WorldPosition());
    // PlaceCharacter only sets the position; the contact is noticed during the tick. After it the
    // room has gone from 1 to 2 and the character is back on the arrival point.
    scene_.Tick(0.05f);
    EXPECT_EQ(gm().curRoom, 2);
    EXPECT_TRUE(At(player().node(), Point(SceneLayout::kStagePoint)));
}

TEST_F(GameManagerAreasTest, AnUndergroundFloorHasOnlyBoxesBlocksAndHazards) {
    // Set before the move, since it decides both what fills the cells and whether the field
    // effects show. The return to the lobby must clear it again, which the end of the test checks.
    Stage::instance->isUnderground = true;
    for (int32_t i = 0; i < 4; ++i) {
        EnterFloor(12, 8);
        EXPECT_TRUE(ActiveOf(pool().boomList).empty());
        EXPECT_TRUE(ActiveOf(pool().boxMoneyList).empty());
        EXPECT_TRUE(ActiveOf(pool().boxWaffleList).empty());
        EXPECT_TRUE(ActiveOf(pool().tunnelList).empty());
        for (Box* b : ActiveOf(pool().boxList)) EXPECT_EQ(b->boxName, BoxName::BOX);
        EXPECT_FALSE(ActiveOf(pool().blockList).empty());
    }
    EXPECT_TRUE(gm().fieldEffect[0]->activeSelf());
    EXPECT_TRUE(gm().fieldEffect[1]->activeSelf());
    gm().MoveLobby();
    EXPECT_FALSE(Stage::instance->isUnderground);
    EXPECT_FALSE(gm().fieldEffect[0]->activeSelf());
}

TEST_F(GameManagerAreasTest, TheLobbyClearsTheFieldAndTheSkills) {
    record().wearSkill1 = 4;
    EnterFloor(1);
    // Makes sure the worn skill really produced an object, so that the empty list after the move
    // proves a removal.
    ASSERT_EQ(player().skillObjectList.size(), 1u);
    // A pending count above zero, so that the zero at the end shows the move dealt with it.
    gm().boxKill = {1, 0, 0, 0};
    gm().MoveLobby();
    EXPECT_EQ(gm().curArea, EnumArea::LOBBY);
    EXPECT_TRUE(At(player().node(), Point(SceneLayout::kLobbyPoint)));
    EXPECT_TRUE(player().skillObjectList.empty());
    EXPECT_TRUE(player().targetList.empty());
    EXPECT_TRUE(ActiveOf(pool().boxList).empty());
    EXPECT_TRUE(ActiveOf(pool().blockList).empty());
    EXPECT_EQ(engine::Audio::Of(scene_).music(), 0);
    EXPECT_EQ(Played(59), 1);
    EXPECT_FALSE(canvas().fieldOfView->activeSelf());
    EXPECT_TRUE(top().lobbyBox->activeSelf());
    EXPECT_FALSE(top().stageBox->activeSelf());
    EXPECT_TRUE(player().characterRig->editChk);
    EXPECT_EQ(gm().boxKill[0], 0);  // folded into the record
}

TEST_F(GameManagerAreasTest, TheLobbyWhileTheServerIsOffStopsAfterSaving) {
    EnterFloor(1);
    record().gold = 123456;
    gm().server.onoff = false;
    gm().MoveLobby();
    // The fallback 0 differs from the amount, so this passes only if the gold reached the store
    // before the move was broken off. The area stays STAGE for the same reason: the stop comes
    // before the change of area.
    EXPECT_EQ(scene_.prefs().GetLong("gold", 0), 123456);
    EXPECT_EQ(gm().curArea, EnumArea::STAGE);
    ASSERT_TRUE(Message::instance->isShown());
    EXPECT_EQ(Message::instance->buttonTxt->text, "종료");
}

TEST_F(GameManagerAreasTest, TheOneRunHealthDishIsUsedUpInTheLobby) {
    // The saver writes both the record and the store, and the lobby has to take the dish out of
    // both.
    gm().SaveCookingList(17, true);
    gm().MoveLobby();
    EXPECT_FALSE(record().cookingList[17]);
    // The fallback is true, so a missing key would fail: the move must have stored false.
    EXPECT_FALSE(scene_.prefs().GetBool("cookingList17", true));
}

TEST_F(GameManagerAreasTest, LaterRoomsKeepTheSkillsAndWithTheDishShowerGold) {
    record().wearSkill1 = 4;
    record().cookingList[11] = true;
    EnterFloor(1);
    // The pointer is kept to show that the second room goes on with the same object and does not
    // build a new one.
    SkillObject* skill = player().skillObjectList.at(0);
    PlaceCharacter(gm().nextStagePortal->WorldPosition());
    scene_.Tick(0.05f);
    ASSERT_EQ(gm().curRoom, 2);
    EXPECT_EQ(player().skillObjectList.size(), 1u);
    EXPECT_EQ(player().skillObjectList[0], skill);
    EXPECT_TRUE(ActiveOf(pool().lootingGoldList).empty());
    Run(1.6f);
    // Gold may already have been picked up by now. A balance above the starting 10000 therefore
    // counts as one piece, so 14 pieces on the ground and a raised balance still make 15.
    size_t shower = ActiveOf(pool().lootingGoldList).size() + (record().gold > 10000 ? 1 : 0);
    EXPECT_GE(shower, 15u);
}

TEST_F(GameManagerAreasTest, TheGoldShowerIsFifteenToNineteenPieces) {
    EmptyStage(3);
    std::set<size_t> counts;
    // Sixty drops are enough for both ends of the range to turn up with this seed. The set is
    // sorted, so its first and last elements are the smallest and largest shower.
    for (int32_t i = 0; i < 60; ++i) {
        gm().DisableAllObject();
        gm().DropManyGold();
        counts.insert(ActiveOf(pool().lootingGoldList).size());
    }
    EXPECT_EQ(*counts.begin(), 15u);
    EXPECT_EQ(*counts.rbegin(), 19u);
    // The field is cleared before each drop, so these are the pieces of the last shower alone.
    for (LootingGold* g : ActiveOf(pool().lootingGoldList))
        EXPECT_EQ(g->value, gm().GetDropGold(9));
}

TEST_F(GameManagerAreasTest, TheCaveHoldsItsColumnAndFourChests) {
    gm().MoveDungeonA();
    EXPECT_EQ(gm().curArea, EnumArea::DUNGEON_A);
    EXPECT_EQ(gm().curStage, 7);
    int32_t boxes = 0, chests = 0;
    // The conditional picks one of the two counters and raises it, so everything that is not a
    // plain box counts as a chest. The totals 64 and 10 give the 74 targets checked below.
    for (Box* b : ActiveOf(pool().boxList)) (b->boxName == BoxName::BOX ? boxes : chests) += 1;
    EXPECT_EQ(boxes, 64);
    EXPECT_EQ(chests, 10);
    EXPECT_EQ(player().targetList.size(), 74u);
    engine::Vec3 top = Point(SceneLayout::kCaveColumnPoint);
    for (Box* b : ActiveOf(pool().boxList)) {
        engine::Vec3 p = b->node().WorldPosition();
        // Boxes beside the column share its pool but not its level rule, so they are passed over.
        if (p.x != top.x) continue;
        // Depth below the top of the column, 0 at the top box. Depths 10, 20 and so on hold level
        // 2 chests. Between them the level rises by 4 per ten: depth 9 gives 4, depth 11 gives 8,
        // depth 25 gives 12.
        int32_t i = static_cast<int32_t>(top.y - p.y);
        if (i % 10 == 0 && i > 0) {
            EXPECT_EQ(b->boxName, BoxName::TREASURE);
            EXPECT_EQ(b->level, 2);
        } else {
            EXPECT_EQ(b->level, 4 * (i / 10 + 1)) << i;
        }
    }
    EXPECT_TRUE(At(player().node(), Point(SceneLayout::kCavePoint)));
    EXPECT_EQ(TopMenu::instance->timer, 60);
}

TEST_F(GameManagerAreasTest, TheTrainingRoomFloorIsAtLeastOne) {
    gm().MoveTrainingRoom();
    EXPECT_EQ(gm().curArea, EnumArea::TRAININGROOM);
    // Only the lower bound is pinned, so the test does not depend on how the room's floor is
    // worked out.
    EXPECT_GE(gm().curStage, 1);
    EXPECT_TRUE(At(player().node(), Point(SceneLayout::kTrainingPoint)));
    EXPECT_TRUE(player().skillObjectList.empty());
    EXPECT_TRUE(top().screenProtectionBtn->activeSelf());
    gm().MoveLobby();
    EXPECT_FALSE(top().screenProtectionBtn->activeSelf());
}

TEST_F(GameManagerAreasTest, TheBossArenaTimerGrowsWithItsDishWhichIsUsedUp) {
    gm().SaveCookingList(23, true);
    gm().MoveDungeonB(2);
    EXPECT_EQ(gm().curArea, EnumArea::DUNGEON_B);
    EXPECT_EQ(gm().dungeonB_grade, 2);
    // The dish adds 60 s to the usual 120. The first move uses it up, so the second one below is
    // back at 120.
    EXPECT_EQ(top().timer, 180);
    EXPECT_FALSE(record().cookingList[23]);
    EXPECT_EQ(engine::Audio::Of(scene_).music(), 1);
    EXPECT_TRUE(top().healthBarBox->activeSelf());
    EXPECT_TRUE(At(player().node(), Point(SceneLayout::kArenaPoint)));
    gm().MoveDungeonB(2);
    EXPECT_EQ(top().timer, 120);
}

TEST_F(GameManagerAreasTest, TheTunnelRoomHoldsOneOfFourFillings) {
    // Enough fills that every outcome of the draw shows up.
    EmptyStage(2);
    int32_t plain = 0, chests = 0, gamble = 0;
    for (int32_t i = 0; i < 400; ++i) {
        gm().DisableAllObject();
        gm().SpawnTunnelBox();
        size_t boxes = ActiveOf(pool().boxList).size();
        EXPECT_TRUE(ActiveOf(pool().boxWaffleList).empty());  // the waffles need the dish
        // Every object of the tunnel has to be known to both lists: the character aims by one, and
        // the exit clears by the other.
        EXPECT_EQ(gm().tunnelTargetList.size(), player().targetList.size());
        // The plain filling covers x from -3 to 3 and y from 96 to 100, which is 7 * 5 = 35 boxes.
        // The count alone therefore tells it from the three chests and from the single random box.
        if (boxes == 35) {
            ++plain;
            for (Box* b : ActiveOf(pool().boxList)) {
                engine::Vec3 p = b->node().WorldPosition();
                EXPECT_GE(p.x, -3);
                EXPECT_LE(p.x, 3);
                EXPECT_GE(p.y, 96);
                EXPECT_LE(p.y, 100);
            }
        } else if (boxes == 3) {
            ++chests;
        } else {
            ASSERT_EQ(ActiveOf(pool().randomBoxList).size(), 1u);
            ++gamble;
        }
    }
    // The bounds are loose: they pin the order of likelihood over 400 draws, not exact odds.
    EXPECT_GT(plain, 250);
    EXPECT_GT(chests, 30);
    EXPECT_GT(gamble, 5);
}

TEST_F(GameManagerAreasTest, WithTheDishTheTunnelsRarestFillingIsWaffles) {
    EmptyStage(2);
    record().cookingList[35] = true;
    int32_t waffles = 0;
    // The rarest outcome needs many draws, and one sighting among 600 is enough.
    for (int32_t i = 0; i < 600; ++i) {
        gm().DisableAllObject();
        gm().SpawnTunnelBox();
        if (ActiveOf(pool().boxWaffleList).size() == 3u) ++waffles;
    }
    EXPECT_GT(waffles, 0);
}

TEST_F(GameManagerAreasTest, ATunnelLeadsInAndItsExitClearsIt) {
    EmptyStage(1);
    Tunnel* tunnel = pool().SpawnTunnel({5, 5, 0});
    // The tunnel is spawned by hand, so it is listed by hand too. Going in must empty the list, or
    // the character would keep aiming at things outside.
    player().treasureList.push_back(tunnel);
    PlaceCharacter({5, 5, 0});
    scene_.Tick(0.05f);
    EXPECT_EQ(gm().curTunnel, tunnel);
    EXPECT_TRUE(player().treasureList.empty());
    EXPECT_TRUE(At(player().node(), Point(SceneLayout::kTunnelPoint)));
    EXPECT_FALSE(gm().tunnelTargetList.empty());
    // Leaving empties the manager's list, so a copy is taken first. With it the last loop can
    // check that each object was switched off and not merely forgotten.
    std::vector<Target*> inside = gm().tunnelTargetList;
    PlaceCharacter(gm().tunnelLeaveTeleport->node().WorldPosition());
    scene_.Tick(0.05f);
    EXPECT_TRUE(At(player().node(), {5, 5, 0}));
    // The character comes out on the tunnel's own spot, so the tunnel has to be off by then.
    EXPECT_FALSE(tunnel->node().activeSelf());
    EXPECT_EQ(gm().curTunnel, nullptr);
    EXPECT_TRUE(gm().tunnelTargetList.empty());
    for (Target* t : inside) EXPECT_FALSE(t->node().activeSelf());
}

TEST_F(GameManagerAreasTest, LobbyPedestalsShowTheWornTreasures) {
    record().wearTreasure1 = 3;
    // Index 0 is a real treasure, so its pedestal must light up. The second slot keeps a new
    // character's value, which counts as empty.
    record().wearTreasure3 = 0;
    gm().UpdateLobbyTreasureImg();
    EXPECT_TRUE(gm().treasureBox[0]->activeSelf());
    EXPECT_FALSE(gm().treasureBox[1]->activeSelf());
    EXPECT_TRUE(gm().treasureBox[2]->activeSelf());
    EXPECT_EQ(gm().treasureImg[0]->GetComponent<engine::SpriteRenderer>()->sprite(),
              "Sprite/Treasure/Treasure3");
    EXPECT_EQ(gm().treasureImg[2]->GetComponent<engine::SpriteRenderer>()->sprite(),
              "Sprite/Treasure/Treasure0");
}

TEST_F(GameManagerAreasTest, TheRankBadgeShowsTiersOneToSix) {
    // 1 and 6 are the ends of the valid range, 0 and 7 the first values outside it. An outside
    // tier is still remembered; just the badge is hidden.
    for (int32_t tier : {0, 1, 6, 7}) {
        gm().UpdateLobbyGoldRankTierSpr(tier);
        EXPECT_EQ(gm().lobbyGoldRankTier, tier);
        EXPECT_EQ(gm().lobbyGoldRankTierSpr->activeSelf(), tier >= 1 && tier <= 6) << tier;
    }
    gm().UpdateLobbyGoldRankTierSpr(4);
    EXPECT_EQ(gm().lobbyGoldRankTierSpr->GetComponent<engine::SpriteRenderer>()->sprite(),
              "Sprite/RankTier/LobbyTier4");
}

TEST_F(GameManagerAreasTest, ABeaconReleasesTheJoystickAndAsksForItsMenu) {
    gm().MoveLobby();
    engine::Node* beacon = nullptr;
    for (engine::Node* n : scene_.FindByName("Lobby")->children()) {
        if (n->name == "Beacon3") beacon = n;
    }
    ASSERT_NE(beacon, nullptr);
    // Pretends a finger is on the stick, so that the release by the beacon can be seen.
    PlayerJoystick::instance->isTouch = true;
    PlaceCharacter(beacon->WorldPosition());
    scene_.Tick(0.05f);
    EXPECT_FALSE(PlayerJoystick::instance->isTouch);
    auto open = canvas().OpenWidgets();
    // Exactly one widget may be open, which also shows that the contact did not open a second
    // menu.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], EnumWidget::BANK);
}

}  // namespace
}  // namespace game
