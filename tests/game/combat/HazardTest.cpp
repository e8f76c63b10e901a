/*
 * Runs the bomb, trap, turret, cannon and block against a character standing at (0, -10) on floor
 * 4. Each test spawns a hazard at a chosen distance, lets scene time pass and reads the outcome
 * from lost health, slowness, sound counts and pool counts. The run lengths bracket the hazards'
 * timers, so a changed delay, check interval or fire time shows up here as a failure.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Block.h"
#include "game/combat/Boom.h"
#include "game/combat/Bullet.h"
#include "game/combat/Cannon.h"
#include "game/combat/Effect.h"
#include "game/combat/Trap.h"
#include "game/combat/Turret.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

class HazardTest : public CombatFixture {
  protected:
    void SetUp() override {
        EmptyStage(4);
        // 100 health leaves room to count several hits; Lost assumes this same number.
        player().maxHealth = player().curHealth = 100;
        PlaceCharacter({0, -10, 0});
    }
    int64_t Lost() { return 100 - player().curHealth; }
    // Sets the position directly, without the extra tick of PlaceCharacter, so the hazards' timers
    // do not advance.
    void Walk(engine::Vec3 pos) { player().node().transform.position = pos; }
};

TEST_F(HazardTest, ABombLitNearbyMissesACharacterThatWalkedAway) {
    Boom* bomb = pool().SpawnBoom(BoxName::BOX, {1.9f, -10, 0}, 3);
    Run(0.21f);          // lit at its first check
    Walk({-1, -10, 0});  // 2.9 units away when it goes off
    Run(1.0f);
    EXPECT_TRUE(bomb->node().activeSelf());
    EXPECT_LT(bomb->spr->color.g, 1.0f);  // turning red
    Run(1.1f);
    EXPECT_FALSE(bomb->node().activeSelf());
    EXPECT_EQ(Lost(), 0);
    EXPECT_EQ(Played(13), 1);
}

TEST_F(HazardTest, ABombHitsACharacterStillInItsBlast) {
    pool().SpawnBoom(BoxName::BOX, {1.9f, -10, 0}, 3);
    Run(0.21f);
    // From 1.9 to -0.7 is 2.6 units: beyond the distance that lights a bomb, since 2.1 does not,
    // yet inside the blast, which ends before the 2.9 of the test above.
    Walk({-0.7f, -10, 0});  // 2.6 units
    Run(2.1f);
    EXPECT_EQ(Lost(), 1);
}

TEST_F(HazardTest, ABombFarAwayWaits) {
    Boom* bomb = pool().SpawnBoom(BoxName::BOX, {2.1f, -10, 0}, 3);
    Run(5);
    EXPECT_TRUE(bomb->node().activeSelf());
    EXPECT_EQ(bomb->spr->color, engine::colors::kWhite);
}

TEST_F(HazardTest, ATrapSlowsEveryEightSecondsForFifteen) {
    pool().SpawnTrap({2, -10, 0});
    Run(2.9f);
    EXPECT_FALSE(player().isSlow);
    Run(4.2f);  // first pulse between 3 and 7 s
    EXPECT_TRUE(player().isSlow);
    EXPECT_EQ(pool().trapEffectList.ActiveCount(), 1u);
    // Standing in it renews the slowness from each pulse.
    Run(20);
    // 27.1 s have passed. The first pulse came by 7 s and would have worn off by 22 s, so a later
    // pulse must have renewed it.
    EXPECT_TRUE(player().isSlow);
    Walk({-10, -10, 0});
    // Longer than the 15 s that a pulse just before the walk could still last.
    Run(24);
    EXPECT_FALSE(player().isSlow);
}

TEST_F(HazardTest, ATurretFiresAtItsFirstCheckThenEveryFireTime) {
    Turret* turret = pool().SpawnTurret({5, 5, 0}, false, 3, false, 90);
    Run(0.05f);
    EXPECT_TRUE(turret->bulletList.empty());
    Run(0.1f);
    ASSERT_EQ(turret->bulletList.size(), 1u);
    Run(3.0f);
    EXPECT_EQ(turret->bulletList.size(), 1u);
    Run(0.2f);
    EXPECT_EQ(turret->bulletList.size(), 2u);
    // Straight up.
    engine::Vec3 p = turret->bulletList[0]->node().transform.position;
    EXPECT_NEAR(p.x, 5, 1e-3);
    EXPECT_GT(p.y, 5.3f);
}

TEST_F(HazardTest, ARandomTurretFacesOneOfTheFourSides) {
    for (int32_t i = 0; i < 12; ++i) {
        // The 45 passed in is no multiple of 90, so the check fails if a random turret keeps the
        // given angle.
        Turret* turret = pool().SpawnTurret({static_cast<float>(i), 5, 0}, false, 3, true, 45);
        EXPECT_EQ(static_cast<int32_t>(turret->angle) % 90, 0) << turret->angle;
    }
}

TEST_F(HazardTest, TwoBulletsReachingTheCharacterTogetherHitOncePerCheck) {
    Turret* turret = pool().SpawnTurret({0, 0, 0}, false, 100, false, 0);
    Run(0.15f);
    // Drops the turret's own first shot from the list; with a fire time of 100 s no other joins
    // the two bullets added by hand.
    turret->bulletList.clear();
    for (int32_t i = 0; i < 2; ++i) {
        Bullet* b = pool().SpawnBullet({0, -10, 0}, 18);
        // SpawnBullet is not told which turret it belongs to, so the link is made by hand in both
        // directions.
        b->list = &turret->bulletList;
        turret->bulletList.push_back(b);
    }
    Run(0.1f);
    EXPECT_EQ(Lost(), 1);
    EXPECT_EQ(turret->bulletList.size(), 1u);
    Run(0.1f);
    EXPECT_EQ(Lost(), 2);
    EXPECT_TRUE(turret->bulletList.empty());
}

TEST_F(HazardTest, AnAimedTurretShootsTheCharacter) {
    // 50 units in 18 s: the first bullet covers the 6.3 units in about 2.3 s.
    pool().SpawnTurret({0, -4, 0}, true, 3, true, 0);
    // At 50 / 18 = 2.78 units a second a bullet covers at most 5.6 units in 2 s, short of the 6
    // between turret and character.
    Run(2.0f);
    EXPECT_EQ(Lost(), 0);
    Run(0.6f);
    EXPECT_EQ(Lost(), 1);
}

TEST_F(HazardTest, ABulletGoesBackWhenItsLifeEnds) {
    Turret* turret = pool().SpawnTurret({5, 5, 0}, false, 100, false, 90);
    Run(0.15f);
    ASSERT_EQ(turret->bulletList.size(), 1u);
    Run(18);
    EXPECT_TRUE(turret->bulletList.empty());
    EXPECT_EQ(pool().bulletList.ActiveCount(), 0u);
}

TEST_F(HazardTest, ACannonShellLandsWhereTheCharacterStoodWhenItFired) {
    Cannon* cannon = pool().SpawnCannon({0, -5, 0}, 1, 8);
    // Fires between 1 and 3 s; the shell lands 3 s after.
    Run(3.05f);
    ASSERT_GE(Played(39), 1);
    EXPECT_TRUE(cannon->ballShadowSpr->node().activeSelf());
    engine::Vec3 mark = cannon->ballShadowSpr->node().WorldPosition();
    EXPECT_EQ(mark.x, 0);
    EXPECT_EQ(mark.y, -10);
    Walk({5, -10, 0});
    // The shot came by 3 s and lands by 6 s; this run ends at 6.05 s.
    Run(3.0f);
    EXPECT_EQ(Lost(), 0);
    EXPECT_GE(Played(13), 1);
}

TEST_F(HazardTest, ACannonIgnoresACharacterOutOfRange) {
    pool().SpawnCannon({0, 5, 0}, 1, 8);
    Run(10);
    EXPECT_EQ(Played(39), 0);
}

TEST_F(HazardTest, HazardsStopWhenTheAreaClears) {
    pool().SpawnTrap({2, -10, 0});
    pool().SpawnTurret({0, -4, 0}, true, 0.5f, true, 0);
    gm().DisableEnemyBox();
    // Long enough for a live trap to pulse, by 7 s, and for aimed bullets to arrive.
    Run(10);
    EXPECT_EQ(Lost(), 0);
    EXPECT_FALSE(player().isSlow);
}

TEST_F(HazardTest, ABlockDrawsByItsHeightAndBlocksTheWay) {
    Block* block = pool().SpawnBlock({0, -11, 0});
    // The order is the negated height, -(-11) = 11, so objects lower on the screen draw over those
    // above them.
    EXPECT_EQ(block->spr->sortingOrder, 11);
    engine::Input::Of(scene_).HoldJoystick({0, -1});
    Run(2);
    EXPECT_GT(player().node().transform.position.y, -11);
}

}  // namespace
}  // namespace game
