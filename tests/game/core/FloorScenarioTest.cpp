// Whole visits to a warehouse floor with a fixed seed: what the character does by itself while
// the player only lifts the thumb, and what is left in the record and the store afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/combat/Box.h"
#include "game/combat/Cannon.h"
#include "game/combat/LootingItem.h"
#include "game/combat/PlayerJoystick.h"
#include "game/combat/Vec.h"
#include "game/core/SceneLayout.h"
#include "game/ui/Stage.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

class FloorScenarioTest : public CombatFixture {
  protected:
    // The stage screen's entry: the floor's first room, then the travel screen's time.
    void EnterFloor(int32_t stage, bool underground = false) {
        Stage::instance->isUnderground = underground;
        gm().curStage = stage;
        gm().curRoom = 0;
        gm().MoveStage();
        Run(1.6f);
    }
    // The thumb touches the joystick and lifts without moving: the character stands and fights.
    void LiftTheThumb() {
        PlayerJoystick& joystick = *PlayerJoystick::instance;
        joystick.OnPointerDown({0, 0});
        joystick.OnPointerUp();
    }
    void WalkIntoThePortal() {
        PlaceCharacter(gm().nextStagePortal->WorldPosition());
        scene_.Tick(0.05f);
    }
    engine::Vec3 Here() { return player().node().transform.position; }
    int32_t BookKills(int32_t stage) {
        int32_t kills = 0;
        for (size_t i = 0; i < 4; ++i)
            kills += record().boxKillCount[static_cast<size_t>(stage - 1) * 4 + i];
        return kills;
    }
    int32_t StoredBookKills(int32_t stage) {
        int32_t kills = 0;
        for (int32_t i = 0; i < 4; ++i) {
            kills +=
                scene_.prefs().GetInt("boxKillCount" + std::to_string((stage - 1) * 4 + i), -1);
        }
        return kills;
    }
    int32_t Experience() { return record().stat[9]; }
    // The free cell of the field nearest to `near` on which the character can stand.
    engine::Vec3 FreeCellNear(engine::Vec3 near) {
        for (int32_t ring = 1; ring <= 3; ++ring) {
            for (int32_t dy = -ring; dy <= ring; ++dy) {
                for (int32_t dx = -ring; dx <= ring; ++dx) {
                    engine::Vec3 at{near.x + static_cast<float>(dx),
                                    near.y + static_cast<float>(dy), near.z};
                    if (!scene_.physics().Probe(at.x, at.y, engine::Physics::kAllLayers, false))
                        return at;
                }
            }
        }
        ADD_FAILURE() << "no free cell near " << near.x << "," << near.y;
        return near;
    }
};

TEST_F(FloorScenarioTest, StandingStillOnFloorOneTheCharacterClearsItsReachAndKeepsTheLoot) {
    record().stat[0] = 100'000'000;  // strong enough that boxes of the first floor break at once
    EnterFloor(1);
    ASSERT_EQ(gm().curRoom, 1);
    // A long reach, so that a good number of boxes stand in it.
    player().attackRange = 3;
    std::vector<Target*> inReach = player().SearchTarget(Here(), player().attackRange);
    ASSERT_GE(inReach.size(), 5u);
    const size_t targets = player().targetList.size();
    int32_t ordinary = 0;
    for (Target* t : inReach) {
        Box* box = dynamic_cast<Box*>(t);
        ordinary += box && box->boxName == BoxName::BOX ? 1 : 0;
    }
    ASSERT_GT(ordinary, 0);
    const int64_t gold = record().gold;
    const int32_t experience = Experience();
    const int32_t bookBefore = BookKills(1);

    LiftTheThumb();
    Run(30);

    // Everything in reach broke, nothing beyond it was touched.
    for (Target* t : inReach) EXPECT_FALSE(t->node().activeSelf());
    EXPECT_EQ(player().targetList.size(), targets - inReach.size());
    for (Target* t : player().targetList) {
        EXPECT_GE(PlaneDistance(t->node().transform.position, Here()), player().attackRange);
        EXPECT_EQ(t->curHealth, t->maxHealth);
    }
    // The loot within the magnet's pull flew in; the gold is in the record and in the store.
    // Boxes of the first floor pay no experience.
    const engine::Vec3 pull{Here().x, Here().y + 0.5f, Here().z};
    for (LootingItem* piece : player().lootingItemList) {
        EXPECT_GE(PlaneDistance(piece->node().transform.position, pull), player().magnet);
    }
    EXPECT_GT(record().gold, gold);
    EXPECT_EQ(scene_.prefs().GetLong("gold", -1), record().gold);
    EXPECT_EQ(Experience(), experience);
    // The box book counts wait for the room to be left.
    EXPECT_EQ(gm().boxKill[0] + gm().boxKill[1] + gm().boxKill[2] + gm().boxKill[3], ordinary);
    EXPECT_EQ(BookKills(1), bookBefore);

    WalkIntoThePortal();
    EXPECT_EQ(gm().curRoom, 2);
    EXPECT_EQ(gm().curArea, EnumArea::STAGE);
    EXPECT_EQ(BookKills(1), bookBefore + ordinary);
    EXPECT_EQ(StoredBookKills(1), BookKills(1));
    EXPECT_EQ(gm().boxKill[0] + gm().boxKill[1] + gm().boxKill[2] + gm().boxKill[3], 0);

    // Through rooms 3 … 8; the last room has no portal.
    for (int32_t room = 3; room <= 8; ++room) {
        Run(1.6f);
        ASSERT_TRUE(gm().nextStagePortal->activeSelf()) << "room " << room - 1;
        WalkIntoThePortal();
        EXPECT_EQ(gm().curRoom, room);
    }
    EXPECT_FALSE(gm().nextStagePortal->activeSelf());
    EXPECT_EQ(top().stageRoomTxt->text, gm().GetStageBoxKorName(1) + " 창고 마지막 층");
    gm().MoveLobby();
    EXPECT_EQ(gm().curArea, EnumArea::LOBBY);
    EXPECT_EQ(scene_.prefs().GetLong("gold", -1), record().gold);
}

TEST_F(FloorScenarioTest, TheUndergroundFirstFloorPaysExperienceIntoTheRecordAndTheStore) {
    record().stat[0] = 100'000'000;
    EnterFloor(1, true);
    // Blocks fill most of an underground room: a long reach, and a magnet that pulls all it drops.
    player().attackRange = 6;
    player().magnet = 9;
    const size_t inReach = player().SearchTarget(Here(), player().attackRange).size();
    ASSERT_GE(inReach, 5u);
    const int32_t experience = Experience();

    LiftTheThumb();
    Run(30);

    EXPECT_EQ(player().SearchTarget(Here(), player().attackRange).size(), 0u);
    EXPECT_EQ(player().lootingItemList.size(), 0u);
    EXPECT_GT(Experience(), experience);
    EXPECT_LE(Experience(), experience + static_cast<int32_t>(inReach));  // one piece a box at most
    EXPECT_EQ(scene_.prefs().GetInt("stat9", -1), Experience());
}

TEST_F(FloorScenarioTest, OnFloorFourHazardsWearTheCharacterDownAndItWakesInTheLobby) {
    record().gold = 1'000'000;
    gm().SaveGold();
    EnterFloor(4);
    // Beside a cannon, whose shells land where the character stands.
    Cannon* cannon = nullptr;
    for (Cannon* c : pool().cannonList.entries()) {
        if (c->node().activeSelf()) cannon = c;
    }
    ASSERT_NE(cannon, nullptr);
    PlaceCharacter(FreeCellNear(cannon->node().transform.position));
    int32_t hits = 0;
    player().OnAnyDamage.Add([&hits] { ++hits; });
    const int64_t health = player().curHealth;

    ASSERT_TRUE(scene_.RunUntil([this] { return player().isDie; }, 300));
    EXPECT_EQ(hits, health);
    // A fifth of the gold is gone, from the record and the store.
    EXPECT_EQ(record().gold, 800'000);
    EXPECT_EQ(scene_.prefs().GetLong("gold", -1), 800'000);
    EXPECT_TRUE(top().penaltyBox->activeSelf());
    EXPECT_EQ(top().penaltyNoticeTxt->text, "보유골드 20% 차감");
    EXPECT_EQ(top().penaltyGoldTxt->text, "-" + gm().ToSimpleString(200'000));

    Run(3.1f);
    EXPECT_EQ(gm().curArea, EnumArea::LOBBY);
    engine::Vec3 lobby = gm().pointArr[SceneLayout::kLobbyPoint]->WorldPosition();
    EXPECT_EQ(Here().x, lobby.x);
    EXPECT_EQ(Here().y, lobby.y);
    EXPECT_FALSE(player().isDie);
    EXPECT_EQ(player().curHealth, player().maxHealth);
    EXPECT_EQ(record().gold, 800'000);
}

}  // namespace
}  // namespace game
