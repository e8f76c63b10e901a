/*
 * Drives the training room through the running game: the character is sent there, the dummies in
 * the object pool are struck, and the gold and experience pieces that turn active in the pool are
 * counted. The pool's lists are shared by the whole scene, so a test that expects an exact number
 * of pieces empties them before it strikes. Entering the room comes first in each test, because
 * the dummies are taken from the pool's active entries and there are none in the lobby.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextSprite.h"
#include "game/combat/Dummy.h"
#include "game/combat/LootingExp.h"
#include "game/combat/LootingGold.h"
#include "game/side/AutoRail.h"
#include "tests/game/side/SideFixture.h"

namespace game {
namespace {

class TrainingRoomTest : public SideFixture {
  protected:
    std::vector<Dummy*> Dummies() { return ActiveOf(pool().dummyList); }
    // Hits a dummy `count` times with a plain hit and hands back the gold and experience pieces
    // that came out (the pieces are not collected in between).
    std::pair<size_t, size_t> Hit(Dummy& dummy, int32_t count) {
        pool().lootingGoldList.DisableAll();
        pool().lootingExpList.DisableAll();
        size_t gold = 0;
        // Gold is counted and cleared hit by hit, so a run of 20,000 hits does not need 20,000
        // live pieces. Experience pieces stay active and are counted once at the end.
        for (int32_t i = 0; i < count; ++i) {
            dummy.AnyDamage(5, false, false, false);
            gold += ActiveOf(pool().lootingGoldList).size();
            pool().lootingGoldList.DisableAll();
        }
        return {gold, ActiveOf(pool().lootingExpList).size()};
    }
};

TEST_F(TrainingRoomTest, TheRoomHoldsTwoDummiesAtTheirPointsInTheTargetList) {
    gm().MoveTrainingRoom();
    const std::vector<Dummy*> dummies = Dummies();
    ASSERT_EQ(dummies.size(), 2u);
    for (size_t i = 0; i < dummies.size(); ++i) {
        // Dummy i belongs to point i, so the pool's order has to match the order of kDummyPoints.
        const engine::Vec3 at = gm().pointArr.at(SceneLayout::kDummyPoints[i])->WorldPosition();
        EXPECT_EQ(dummies[i]->node().transform.position, at);
        EXPECT_NE(std::find(player().targetList.begin(), player().targetList.end(), dummies[i]),
                  player().targetList.end());
    }
    gm().MoveTrainingRoom();
    EXPECT_EQ(Dummies().size(), 2u) << "a second visit places them again, not beside the first";
    gm().MoveLobby();
    EXPECT_TRUE(Dummies().empty());
}

TEST_F(TrainingRoomTest, ADummyHasTheLevelOfTheRoomsStageAndPaysItsGoldOnEveryHit) {
    struct Case {
        int32_t stage, level;
        bool givesExp;
    };
    gm().MoveTrainingRoom();
    Dummy& dummy = *Dummies().front();
    // The expected levels follow 4 * (stage - 1) + 1, so stage 6 gives 4 * 5 + 1 = 21. Stages 5
    // and 6 sit on either side of the point where experience begins.
    for (const Case& c :
         {Case{1, 1, false}, Case{5, 17, false}, Case{6, 21, true}, Case{12, 45, true}}) {
        SCOPED_TRACE(c.stage);
        gm().curStage = c.stage;
        // Changing the stage alone is not enough: Setting() has to run again for the level, the
        // value and the label to follow it.
        dummy.Setting();
        EXPECT_EQ(dummy.boxLevel, c.level);
        EXPECT_EQ(dummy.value, gm().GetDropGold(c.level));
        EXPECT_EQ(dummy.levelTxt->text, "Lv. " + std::to_string(c.level));
        const int64_t health = dummy.curHealth;
        // At 0.095 % a hit, 20,000 hits give experience with certainty for all practical seeds.
        const auto [gold, exp] = Hit(dummy, 20000);
        EXPECT_EQ(gold, 20000u) << "one piece a hit";
        // At that rate 19 pieces are expected, and the chance of seeing none is about e^-19, or 6
        // in a billion.
        EXPECT_EQ(exp > 0, c.givesExp) << exp;
        EXPECT_EQ(dummy.curHealth, health) << "a dummy never loses health";
    }
}

TEST_F(TrainingRoomTest, AGoldPieceIsWorthTheDummysValueAndAHiddenDummyPaysNothing) {
    gm().MoveTrainingRoom();
    Dummy& dummy = *Dummies().front();
    pool().lootingGoldList.DisableAll();
    dummy.AnyDamage(1, true, true, true);
    const std::vector<LootingGold*> pieces = ActiveOf(pool().lootingGoldList);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces.front()->value, dummy.value);
    EXPECT_TRUE(dummy.spr1->IsKeywordEnabled("HITEFFECT_ON"));
    Run(0.11f);
    EXPECT_FALSE(dummy.spr1->IsKeywordEnabled("HITEFFECT_ON")) << "the flash lasts 0.1 s";
    dummy.node().SetActive(false);
    dummy.AnyDamage(1, false, false, false);
    // The piece from the first hit is still active, so a count of 1 means the hidden dummy added
    // none.
    EXPECT_EQ(ActiveOf(pool().lootingGoldList).size(), 1u);
}

TEST_F(TrainingRoomTest, StandingInTheRoomTheCharacterHitsTheDummiesAndCollectsTheirGold) {
    gm().MoveTrainingRoom();
    Run(2);                  // the travel screen
    player().StartAttack();  // as when the joystick lets go
    const int64_t before = record().gold;
    Run(20);
    EXPECT_GT(record().gold, before);
    EXPECT_EQ(Dummies().size(), 2u);
}

TEST_F(TrainingRoomTest, TheRailsBeaconOpensItsPanel) {
    gm().MoveTrainingRoom();
    Run(2);
    // Checked after the travel time, so that the opening below comes from stepping to the beacon
    // and not from entering the room.
    ASSERT_FALSE(AutoRail::instance->widget->activeSelf());
    PlaceCharacter(engine::Vec3{-106, 64, 0});
    Run(0.2f);
    EXPECT_TRUE(AutoRail::instance->widget->activeSelf());
}

}  // namespace
}  // namespace game
