/*
 * Checks the player character's targeting, attacking, walking, damage, death and appearance by
 * driving the game objects through a simulated scene. A test sets state on the player or the
 * joystick, moves time on with Run, then reads back positions, animation numbers, sound counts,
 * pooled texts and interface nodes. The joystick controls the attack: lifting the thumb starts the
 * attack coroutine, and holding a direction stops it. Several waits land just before or just after
 * a timer ends, so changing a duration in the game can move the point at which a check holds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextSprite.h"
#include "engine/ui/Image.h"
#include "game/combat/Box.h"
#include "game/combat/CharacterRig.h"
#include "game/combat/FloatingDamage.h"
#include "game/combat/PlayerJoystick.h"
#include "game/combat/Target.h"
#include "game/ui/CanvasManager.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

class PlayerTest : public CombatFixture {
  protected:
    // Distances in the tests count from this start: a box at (1, -10, 0) is exactly 1 away.
    // Emptying the stage keeps search results and swing counts down to the boxes a test adds
    // itself.
    void SetUp() override {
        EmptyStage();
        PlaceCharacter({0, -10, 0});
    }

    // A box next to the character that outlives the test.
    Box& ToughBox(engine::Vec3 pos = {1, -10, 0}) {
        // Both health fields are overwritten after spawning, so that 2^50 absorbs the swings of a
        // long run. The box is entered in targetList by hand, and the order of ToughBox calls is
        // therefore the order of search results.
        Box* box = pool().SpawnBox(BoxName::BOX, pos, 4);
        box->maxHealth = box->curHealth = int64_t{1} << 50;
        player().targetList.push_back(box);
        return *box;
    }
    // A swing can be recorded under either id, so only the sum gives the number of attacks.
    int64_t Swings() { return Played(9) + Played(10); }
    // A press and lift without a drag, which starts the attack cycle without walking the character
    // away from its target.
    void Release() {
        PlayerJoystick::instance->OnPointerDown({0, 0});
        PlayerJoystick::instance->OnPointerUp();
    }
};

TEST_F(PlayerTest, SearchesMeasureInThePlaneAndKeepTheListOrder) {
    Box& far = ToughBox({5, -10, 0});
    Box& near = ToughBox({1, -10, 0});
    Box& alsoNear = ToughBox({-1, -10, 0});
    // near and alsoNear are both exactly 1 away and far is 5 away, so a radius of 1.0 finds none
    // and 1.01 finds two.
    EXPECT_EQ(player().SearchTarget({0, -10, 0}, 1.0f).size(), 0u);  // closer than, not as close as
    auto found = player().SearchTarget({0, -10, 0}, 1.01f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &near);
    EXPECT_EQ(found[1], &alsoNear);
    EXPECT_EQ(player().SearchNearTarget({0, -10, 0}, 10), &near);  // the earlier on a tie
    alsoNear.node().SetActive(false);
    // An inactive box is passed over although nothing here takes it off the list, which leaves far
    // and near. The random search returns at most the count asked for: 1 of the 2, and both when 5
    // are wanted.
    EXPECT_EQ(player().SearchTarget({0, -10, 0}, 10).size(), 2u);
    EXPECT_EQ(player().SearchRandomTarget({0, -10, 0}, 10, 1).size(), 1u);
    EXPECT_EQ(player().SearchRandomTarget({0, -10, 0}, 10, 5).size(), 2u);
    EXPECT_EQ(player().SearchNearTarget({0, -10, 0}, 0.5f), nullptr);
    (void)far;
}

// Pairs a speed stack with its swing count: stack 0 keeps the speed at 1.0 for 6 swings in six
// seconds, stack 100 raises it to 1.5 for 6 * 1.5 = 9.
struct CadenceCase {
    const char* name;
    int32_t speedStack;
    int64_t swingsIn6s;
};

// WithParamInterface adds GetParam to a fixture that already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class AttackCadenceTest : public PlayerTest, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(AttackCadenceTest, CyclesFollowTheAttackSpeed) {
    // The expected counts rest on a base speed of 1.0, so another default stops the test here
    // instead of surfacing as a wrong swing count.
    ASSERT_EQ(player().attackSpeed, 1.0f);
    player().job2Skill1Stack = GetParam().speedStack;
    ToughBox();
    Release();
    // The extra 0.01 s leaves room for the last cycle to complete, yet is too short for one more
    // swing.
    Run(6.01f);
    EXPECT_EQ(Swings(), GetParam().swingsIn6s);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AttackCadenceTest,
                         ::testing::Values(CadenceCase{"OneASecond", 0, 6},
                                           CadenceCase{"FullStackIsOneAndAHalf", 100, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ACycleWithoutATargetStandsAndCountsNothing) {
    // With the skill on, an unchanged stack at the end shows that idle cycles are not counted as
    // attacks.
    player().isJob2Skill1 = true;
    int32_t attacks = 0;
    player().OnAttack.Add([&] { ++attacks; });
    Release();
    Run(3.01f);
    EXPECT_EQ(Swings(), 0);
    EXPECT_EQ(attacks, 0);
    EXPECT_EQ(player().job2Skill1Stack, 0);
    EXPECT_EQ(player().characterRig->animation, 0);
}

TEST_F(PlayerTest, WalkingStopsTheAttackAndLiftingTheThumbStartsIt) {
    ToughBox();
    Release();
    Run(2.01f);
    EXPECT_EQ(Swings(), 2);
    engine::Input::Of(scene_).HoldJoystick({-1, 0});
    Run(2);
    EXPECT_FALSE(player().attackCor.IsRunning());
    // At 2.75 units a second, two seconds of walking reach about -5.5, so -4 leaves some slack.
    EXPECT_LT(player().node().transform.position.x, -4);
    EXPECT_EQ(player().charRoot->transform.scale.x, 1);  // facing left
    engine::Input::Of(scene_).ReleaseJoystick();
    Run(0.05f);
    EXPECT_TRUE(player().attackCor.IsRunning());
}

TEST_F(PlayerTest, AStunnedCharacterSkipsItsCyclesAndCannotWalk) {
    ToughBox();
    Release();
    player().AnyStun(3);
    EXPECT_FALSE(PlayerJoystick::instance->isEnable);
    // The stun still has half a second to go here. At 3.5 s it has been over for half a second,
    // long enough for one swing at one cycle a second.
    Run(2.5f);
    EXPECT_EQ(Swings(), 0);
    EXPECT_EQ(player().characterRig->animation, 3);
    Run(1.0f);
    EXPECT_FALSE(player().isStun);
    EXPECT_TRUE(PlayerJoystick::instance->isEnable);
    EXPECT_EQ(Swings(), 1);
}

TEST_F(PlayerTest, ARestartedStateTimerRunsFromTheNewHit) {
    player().AnySlow(2);
    Run(1.5f);
    player().AnySlow(2);
    // Three seconds have passed: the first slow would have ended at 2.0 s, but the second hit
    // moved the end to 1.5 + 2 = 3.5 s. The next 0.6 s goes past that.
    Run(1.5f);
    EXPECT_TRUE(player().isSlow);
    EXPECT_TRUE(player().material->IsKeywordEnabled("HITEFFECT_ON"));
    Run(0.6f);
    EXPECT_FALSE(player().isSlow);
    EXPECT_FALSE(player().material->IsKeywordEnabled("HITEFFECT_ON"));
}

TEST_F(PlayerTest, AHitTakesHealthFlashesAndTellsTheSkills) {
    int32_t told = 0;
    player().OnAnyDamage.Add([&] { ++told; });
    player().AnyDamage(1, false, false, false);
    EXPECT_EQ(player().curHealth, player().maxHealth - 1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Played(17), 1);
    EXPECT_EQ(pool().floatingDamageList.ActiveCount(), 1u);
    EXPECT_TRUE(player().material->IsKeywordEnabled("NEGATIVE_ON"));
    Run(0.25f);
    EXPECT_FALSE(player().material->IsKeywordEnabled("NEGATIVE_ON"));
}

TEST_F(PlayerTest, AHitReddensTheScreenForAMoment) {
    engine::ui::Image& overlay = *CanvasManager::instance->hitScreenImg;
    player().AnyDamage(1, false, false, false);
    EXPECT_TRUE(overlay.node().activeSelf());
    Run(0.35f);
    // The comparison is exact, so the tint must have arrived at full red by now, not merely be
    // close to it. Once hidden, the overlay has to be back at hitColor.
    EXPECT_EQ(overlay.color, (engine::Color{1, 0, 0, 1}));
    Run(0.9f);
    EXPECT_FALSE(overlay.node().activeSelf());
    EXPECT_EQ(overlay.color, player().hitColor);
}

TEST_F(PlayerTest, ADodgedHitChangesNothingButShowsTheWord) {
    // A dodge of 1 has to succeed on each hit, or the outcome would depend on chance.
    player().dodge = 1;
    int32_t told = 0;
    player().OnAnyDamage.Add([&] { ++told; });
    player().AnyDamage(1, false, false, false);
    EXPECT_EQ(player().curHealth, player().maxHealth);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(Played(17), 0);
    // The word comes from the same pool as damage numbers. Requiring one active entry first makes
    // sure the loop below really compares a text.
    ASSERT_EQ(pool().floatingDamageList.ActiveCount(), 1u);
    for (FloatingDamage* f : pool().floatingDamageList.entries()) {
        if (f->node().activeSelf()) {
            EXPECT_EQ(f->text->text, "회피");
        }
    }
}

TEST_F(PlayerTest, ImmortalOrDeadOrHiddenCharactersIgnoreHits) {
    player().AnyImmortal(1);
    player().AnyDamage(5, false, false, false);
    EXPECT_EQ(player().curHealth, player().maxHealth);
    Run(1.1f);
    // Immortality must be over before isDie is set, otherwise it could be what blocks the second
    // hit. Setting the flag directly avoids running the death sequence.
    EXPECT_FALSE(player().isImmortal);
    player().isDie = true;
    player().AnyDamage(5, false, false, false);
    EXPECT_EQ(player().curHealth, player().maxHealth);
}

TEST_F(PlayerTest, AHitToExactlyZeroKillsAndTheDeadReturnToTheLobby) {
    // Damage equal to the remaining health leaves 0, which already counts as dead.
    player().AnyDamage(player().curHealth, false, false, false);
    EXPECT_TRUE(player().isDie);
    EXPECT_EQ(player().characterRig->animation, 2);
    EXPECT_FALSE(PlayerJoystick::instance->isEnable);
    EXPECT_EQ(Played(6), 1);
    EXPECT_EQ(record().gold, 8000);  // a fifth of 10000
    EXPECT_TRUE(top().penaltyBox->activeSelf());
    EXPECT_FALSE(top().stageBox->activeSelf());
    EXPECT_EQ(top().penaltyNoticeTxt->text, "보유골드 20% 차감");
    EXPECT_EQ(top().penaltyscaleBox->transform.scale.y, 0);
    // The penalty box grows from scale 0 to exactly 1 within 1.25 s. By 3.05 s in total the
    // character is revived in the lobby with full health and a working joystick.
    Run(1.25f);
    EXPECT_EQ(top().penaltyscaleBox->transform.scale.y, 1);
    Run(1.8f);
    EXPECT_EQ(gm().curArea, EnumArea::LOBBY);
    EXPECT_FALSE(player().isDie);
    EXPECT_FALSE(top().penaltyBox->activeSelf());
    EXPECT_EQ(player().curHealth, player().maxHealth);
    EXPECT_TRUE(PlayerJoystick::instance->isEnable);
}

TEST_F(PlayerTest, DyingPoorStillShowsTheZeroPenalty) {
    record().gold = 0;
    // This entry lowers the penalty from 20% to 10%. A tenth of 0 gold is 0, and the notice still
    // appears, with "-0" as the amount.
    record().cookingList[5] = true;
    player().Die();
    EXPECT_EQ(record().gold, 0);
    EXPECT_TRUE(top().penaltyBox->activeSelf());
    EXPECT_EQ(top().penaltyNoticeTxt->text, "보유골드 10% 차감");
    EXPECT_EQ(top().penaltyGoldTxt->text, "-0");
}

TEST_F(PlayerTest, TheRangeRingFollowsTheAttackRange) {
    player().attackRange = 2;
    player().SetAttackRangeSpr();
    // Both axes must get the same scale, 3.8 for a range of 2, or the ring would no longer be
    // round.
    EXPECT_EQ(player().attackRangSpr->transform.scale.x, 3.8f);
    EXPECT_EQ(player().attackRangSpr->transform.scale.y, 3.8f);
}

// One layer and the picture expected in it; group and slot together pick the renderer, so group 3
// with slot 2 reads rig.armor[2].
struct SkinCase {
    const char* name;
    EnumSkin skin;
    std::string engName;
    int32_t group;  // 0 hair, 1 cloth, 2 pant, 3 armor, 4 back, 5 weapon
    int32_t slot;
    std::string shown;
};

class SkinTest : public PlayerTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinTest, ALayerShowsItsPicture) {
    const SkinCase& c = GetParam();
    player().SetSkin(c.skin, c.engName);
    CharacterRig& rig = *player().characterRig;
    // The order has to match the numbering in SkinCase::group; swapping two entries would make
    // cases read the wrong layer.
    engine::SpriteRenderer* const* groups[] = {rig.hair.data(), rig.cloth.data(),
                                               rig.pant.data(), rig.armor.data(),
                                               rig.back.data(), rig.weapon.data()};
    EXPECT_EQ(CharacterRig::Shown(groups[c.group][c.slot]), c.shown);
}

// Layers made of several pieces add the slot number to the picture name, as in Mail_2 for armor
// slot 2. Helmet and mustache share the hair group at slots 1 and 3, and the weapon group holds
// the right hand at 0 and the left at 2.
INSTANTIATE_TEST_SUITE_P(
    Layers, SkinTest,
    ::testing::Values(
        SkinCase{"Hair", EnumSkin::HAIR, "Hair3", 0, 0, "Sprite/Dress/Hair3"},
        SkinCase{"Helmet", EnumSkin::HELMET, "Cap1", 0, 1, "Sprite/Dress/Cap1"},
        SkinCase{"Mustache", EnumSkin::MUSTACHE, "Beard", 0, 3, "Sprite/Equip/Beard"},
        SkinCase{"PantSecondPiece", EnumSkin::PANT, "Jeans", 2, 1, "Sprite/Dress/Jeans_1"},
        SkinCase{"ArmorThirdPiece", EnumSkin::ARMOR, "Mail", 3, 2, "Sprite/Dress/Mail_2"},
        SkinCase{"RightWeapon", EnumSkin::WEAPON_R, "Weapon3", 5, 0, "Sprite/Equip/Weapon3"},
        SkinCase{"LeftWeapon", EnumSkin::WEAPON_L, "Weapon4", 5, 2, "Sprite/Equip/Weapon4"},
        SkinCase{"NoNameClears", EnumSkin::BACK, "", 4, 0, ""},
        SkinCase{"ClothFirstPart", EnumSkin::CLOTH, "Robe", 1, 0, "Sprite/Dress/Robe_0"},
        SkinCase{"ClothThirdPart", EnumSkin::CLOTH, "Robe", 1, 2, "Sprite/Dress/Robe_2"},
        SkinCase{"NoClothClears", EnumSkin::CLOTH, "", 1, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ASlowedCharacterWalksAtTheSlowSpeed) {
    engine::Input::Of(scene_).HoldJoystick({1, 0});
    Run(1);
    const float normal = player().node().transform.position.x;
    EXPECT_NEAR(normal, 5.5f * 0.01f * 50, 0.1f);  // 50 steps a second
    // The joystick is still held, so only the position is reset. The slow lasts 10 s and covers
    // the whole second run: 5.5 * 0.003 * 50 = 0.825 units against 2.75 before.
    PlaceCharacter({0, -10, 0});
    player().AnySlow(10);
    Run(1);
    EXPECT_NEAR(player().node().transform.position.x, 5.5f * 0.003f * 50, 0.05f);
    EXPECT_EQ(player().charRoot->transform.scale.x, -1);  // facing right
}

TEST_F(PlayerTest, HairAndHelmetExcludeEachOther) {
    player().SetSkin(EnumSkin::HAIR, "Hair3");
    player().SetSkin(EnumSkin::HELMET, "Cap1");
    EXPECT_EQ(CharacterRig::Shown(player().characterRig->hair[0]), "");
    // Putting the hair back on tests the other direction: it must now empty the helmet's slot.
    player().SetSkin(EnumSkin::HAIR, "Hair3");
    EXPECT_EQ(CharacterRig::Shown(player().characterRig->hair[1]), "");
}

}  // namespace
}  // namespace game
