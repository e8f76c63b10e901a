/*
 * Spawns boxes from the pool, hits them with AnyDamage and checks their health, their looks and
 * what they pay. Stage, dishes and other conditions are set before the step that reads them:
 * health at spawning, payment at breaking. Payment is read from the pool's active loot, the
 * player's record and the notices. Where the outcome is random, a test repeats and checks a range
 * or sums over the trials.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextSprite.h"
#include "game/combat/Box.h"
#include "game/combat/BoxMoney.h"
#include "game/combat/BoxWaffle.h"
#include "game/combat/Effect.h"
#include "game/combat/FloatingDamage.h"
#include "game/combat/LootingCoin.h"
#include "game/combat/LootingEquip.h"
#include "game/combat/LootingExp.h"
#include "game/combat/LootingGold.h"
#include "game/combat/RandomBox.h"
#include "game/data/DataTableManager.h"
#include "game/ui/Stage.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

class BoxTest : public CombatFixture {
  protected:
    // The character waits at y -10, well away from {3, 3, 0}, where many of the boxes are spawned.
    void SetUp() override {
        EmptyStage();
        PlaceCharacter({0, -10, 0});
    }

    template <class T>
    T* Target(T* box) {
        // Lists the box as one of the player's targets, so that a test can see a broken box leave
        // the list. Target::kStack further down still means the class: a name before :: is looked
        // up among types and namespaces, not functions.
        player().targetList.push_back(box);
        return box;
    }
    // One plain hit of 2^62, about half the range of int64_t, which breaks a box of any kind used
    // here.
    void Break(BoxBase& box) { box.AnyDamage(int64_t{1} << 62, false, false, false); }
    // Counts the pieces lying in the field, not the amount of gold they are worth.
    size_t Gold() { return pool().lootingGoldList.ActiveCount(); }
    // The materials a chest pays bring notices of their own.
    std::vector<std::string> TreasureNotices() {
        std::vector<std::string> lines;
        for (const std::string& line : Notices()) {
            // rfind from position 0 can match only at the start, so this is a test for the prefix.
            if (line.rfind("[보물] ", 0) == 0) lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(BoxTest, SettingUpTakesHealthAndDrawingOrderFromTheFloorAndPlace) {
    // The stage has to be set before spawning, because the box takes its health when it is set up.
    gm().curStage = 2;
    Box* box = pool().SpawnBox(BoxName::BOX, {3, -4.5f, 0}, 5);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->maxHealth, gm().GetBoxHealth(2, 5));
    EXPECT_EQ(box->curHealth, box->maxHealth);
    EXPECT_EQ(box->healthStack, 0);
    // The order 4 belongs to the y of -4.5, while the picture BOX5 follows the level and not the
    // stage.
    EXPECT_EQ(box->boxSpr->sortingOrder, 4);
    EXPECT_EQ(box->boxSpr->sprite(), "Sprite/Box/BOX5");
}

TEST_F(BoxTest, CracksSpreadOverABoxAsItsHealthFalls) {
    gm().curStage = 1;
    Box* box = pool().SpawnBox(BoxName::BOX, {3, -4.5f, 0}, 2);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->crackSpr, nullptr);
    EXPECT_FALSE(box->crackSpr->enabled);
    struct Step {
        double healthLeft;   // share of the box's health after the hit
        const char* sprite;  // nullptr: no cracks shown
    };
    // Damage dealt so far. The steps name totals, so every hit deals only the difference.
    int64_t taken = 0;
    for (Step step : {Step{0.9, nullptr}, Step{0.7, "Sprite/Box/Crack1"},
                      Step{0.45, "Sprite/Box/Crack2"}, Step{0.1, "Sprite/Box/Crack3"}}) {
        // For a box of 1000 health the totals are about 100, 300, 550 and 900, dealt as hits of
        // about 100, 200, 250 and 350. The cast drops the fraction.
        const auto target = static_cast<int64_t>(box->maxHealth * (1 - step.healthLeft));
        box->AnyDamage(target - taken, false, false, false);
        taken = target;
        SCOPED_TRACE(step.healthLeft);
        EXPECT_EQ(box->crackSpr->enabled, step.sprite != nullptr);
        if (step.sprite) {
            EXPECT_EQ(box->crackSpr->sprite(), step.sprite);
            // The cracks must be drawn after the box, or the box would hide them.
            EXPECT_GT(box->crackSpr->sortingOrder, box->boxSpr->sortingOrder);
        }
    }
    // The same box from the pool again starts whole.
    Break(*box);
    Box* again = pool().SpawnBox(BoxName::BOX, {3, -4.5f, 0}, 2);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->crackSpr->enabled);
    // Exactly 0.75 still counts as whole, and so does a share that is not a number, as from 0 / 0.
    // A share below zero gives the last stage.
    for (double share : {1.0, 0.75, std::nan("")}) EXPECT_EQ(BoxBase::CrackStage(share), 0);
    EXPECT_EQ(BoxBase::CrackStage(-1), BoxBase::kCrackStages);
}

TEST_F(BoxTest, FromLevel29OnABoxCarriesStacks) {
    gm().curStage = 8;
    Box* box = pool().SpawnBox(BoxName::BOX, {3, 3, 0}, 30);
    ASSERT_NE(box, nullptr);
    // Large health is kept in two parts: curHealth holds one full stack, and healthStack counts
    // the further stacks in reserve.
    EXPECT_EQ(box->curHealth, Target::kStack);
    EXPECT_EQ(box->healthStack, gm().GetHealthStack(8, 30));
}

TEST_F(BoxTest, AGoldBoxFromFloor8HoldsOneStackMoreThanThreeBoxes) {
    gm().curStage = 8;
    BoxMoney* box = pool().SpawnBoxMoney({3, 3, 0}, 30);
    ASSERT_NE(box, nullptr);
    // If an ordinary box had 2 stacks in reserve, this one would have 3 x 2 + 1 = 7.
    EXPECT_EQ(box->healthStack, 3 * gm().GetHealthStack(8, 30) + 1);
    EXPECT_EQ(box->curHealth, 3 * Target::kStack);
    EXPECT_EQ(box->maxHealth, 2 * Target::kStack);
}

TEST_F(BoxTest, AHitFloatsItsNumberByKindAndFlashes) {
    Box* box = Target(pool().SpawnBox(BoxName::BOX, {3, 3, 0}, 4));
    box->AnyDamage(3, false, false, false);
    EXPECT_TRUE(box->boxSpr->IsKeywordEnabled("HITEFFECT_ON"));
    // The flash is lit at once by the hit and must be gone after 0.1 of running time.
    Run(0.1f);
    EXPECT_FALSE(box->boxSpr->IsKeywordEnabled("HITEFFECT_ON"));
    // The first hit has no flag and floats small and white; this one sets the third argument and
    // floats in magenta. The next sets all of them and is red, so the magenta kind gives way
    // there.
    box->AnyDamage(3, false, true, false);
    box->AnyDamage(12, true, true, true);
    // The list includes numbers that are switched off, so the active ones are gathered first. The
    // checks by index rely on them coming in the order of the hits.
    std::vector<FloatingDamage*> texts;
    for (FloatingDamage* f : pool().floatingDamageList.entries()) {
        if (f->node().activeSelf()) texts.push_back(f);
    }
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->text->height, 0.35f);
    EXPECT_EQ(texts[0]->text->color, engine::colors::kWhite);
    EXPECT_EQ(texts[1]->text->height, 0.45f);
    EXPECT_EQ(texts[1]->text->color, (engine::Color{1, 0, 1, 1}));
    EXPECT_EQ(texts[2]->text->height, 0.5f);
    EXPECT_EQ(texts[2]->text->color, (engine::Color{1, 0, 0, 1}));
    // The second argument makes the amount count in stacks, which the number shows with a T.
    EXPECT_EQ(texts[2]->text->text, "12T");
}

TEST_F(BoxTest, AnInactiveBoxIgnoresHits) {
    Box* box = Target(pool().SpawnBox(BoxName::BOX, {3, 3, 0}, 4));
    int64_t health = box->curHealth;
    // Switched off after its health was read, so any change would come from the hit.
    box->node().SetActive(false);
    box->AnyDamage(5, false, false, false);
    EXPECT_EQ(box->curHealth, health);
}

TEST_F(BoxTest, AnOrdinaryBoxPaysGoldCountsItsKillAndLeaves) {
    // A box pays a random 2 to 4 pieces, so one break would not test the range.
    for (int32_t trial = 0; trial < 20; ++trial) {
        // Clears the gold of the trial before, so that Gold counts one box. Sounds and kills are
        // not cleared by it and add up to 20 below.
        gm().DisableAllObject();
        Box* box = Target(pool().SpawnBox(BoxName::BOX, {3, 3, 0}, 4));
        Break(*box);
        EXPECT_FALSE(box->node().activeSelf());
        EXPECT_TRUE(player().targetList.empty());
        EXPECT_GE(Gold(), 2u);
        EXPECT_LE(Gold(), 4u);
    }
    EXPECT_EQ(Played(11), 20);
    EXPECT_EQ(Played(14) + Played(15), 20);
    // The kills are summed over the four counters, so the test does not depend on which of them a
    // box adds to.
    EXPECT_EQ(gm().boxKill[0] + gm().boxKill[1] + gm().boxKill[2] + gm().boxKill[3], 20);
}

TEST_F(BoxTest, TheExtraGoldDishAddsAPiece) {
    // The dish moves the range from 2 to 4 up to 3 to 5.
    record().cookingList[6] = true;
    for (int32_t trial = 0; trial < 20; ++trial) {
        gm().DisableAllObject();
        Break(*Target(pool().SpawnBox(BoxName::BOX, {3, 3, 0}, 4)));
        EXPECT_GE(Gold(), 3u);
        EXPECT_LE(Gold(), 5u);
    }
}

TEST_F(BoxTest, AnUndergroundBoxPaysExperienceInsteadOfGold) {
    Stage::instance->isUnderground = true;
    // The field is not cleared between breaks, so the loot of all thirty boxes is counted
    // together.
    for (int32_t trial = 0; trial < 30; ++trial)
        Break(*Target(pool().SpawnBox(BoxName::BOX, {3, 3, 0}, 4)));
    EXPECT_EQ(Gold(), 0u);
    EXPECT_GT(pool().lootingExpList.ActiveCount(), 0u);
    // Second experience only from floor 10 on.
    EXPECT_EQ(pool().lootingExp2List.ActiveCount(), 0u);
}

// Adds up all kinds, because which treasure a chest gives is not known beforehand.
int32_t Treasures(const PlayerDT& r) {
    int32_t n = 0;
    for (int32_t count : r.treasureList) n += count;
    return n;
}

TEST_F(BoxTest, AChestOfTheHighestLevelPaysTreasuresAGoldBarAndAMaterial) {
    const int32_t before = Treasures(record());
    Box* chest = Target(pool().SpawnBox(BoxName::TREASURE, {3, 3, 0}, 3));
    // Chests are listed with the player apart from the targets. The test enters this one by hand
    // to see that breaking removes it.
    player().treasureList.push_back(chest);
    Break(*chest);
    const int32_t gained = Treasures(record()) - before;
    // The gain is random, 2 or 3, so the notice below is compared with the number measured here.
    EXPECT_TRUE(gained == 2 || gained == 3) << gained;
    EXPECT_EQ(pool().lootingCoinList.ActiveCount(), 1u);
    EXPECT_TRUE(player().treasureList.empty());
    ASSERT_EQ(TreasureNotices().size(), 1u);
    EXPECT_NE(TreasureNotices()[0].find(" +" + std::to_string(gained)), std::string::npos)
        << TreasureNotices()[0];
    EXPECT_EQ(Played(12), 1);
    EXPECT_EQ(Played(16), 1);
}

TEST_F(BoxTest, ATreasureAlreadyAtItsMaximumGivesNoNoticeButTheChestStillPays) {
    const auto& rows = DataTableManager::instance->treasureDT;
    // Table rows and the record's treasure counts share their index, so this fills every kind to
    // its own limit.
    for (size_t i = 0; i < rows.size(); ++i) record().treasureList[i] = rows[i].maxCount;
    const int32_t full = Treasures(record());
    Break(*Target(pool().SpawnBox(BoxName::TREASURE, {3, 3, 0}, 2)));
    EXPECT_EQ(Treasures(record()), full);
    EXPECT_TRUE(TreasureNotices().empty());
    EXPECT_EQ(Gold(), 20u);
    EXPECT_EQ(gm().GetEtcCount("Etc1"), 1);
}

TEST_F(BoxTest, AGoldBoxPaysFiftyPiecesAGradeFiveItemAndAGoldBar) {
    BoxMoney* box = Target(pool().SpawnBoxMoney({3, 3, 0}, 4));
    player().treasureList.push_back(box);
    Break(*box);
    EXPECT_EQ(Gold(), 50u);
    EXPECT_EQ(pool().lootingCoinList.ActiveCount(), 1u);
    ASSERT_EQ(pool().lootingEquipList.ActiveCount(), 1u);
    // Entries still include items that are switched off, whose grade says nothing about this drop.
    for (LootingEquip* e : pool().lootingEquipList.entries()) {
        if (e->node().activeSelf()) {
            EXPECT_EQ(e->grade, 5);
        }
    }
    EXPECT_TRUE(player().treasureList.empty());
}

TEST_F(BoxTest, AWaffleBoxPaysFivePiecesAndAWaffle) {
    Break(*Target(pool().SpawnBoxWaffle({3, 3, 0}, 4)));
    EXPECT_EQ(Gold(), 5u);
    EXPECT_EQ(gm().GetEtcCount("Etc16"), 1);
}

TEST_F(BoxTest, AStackedBoxLivesWhileStacksAreLeft) {
    gm().curStage = 8;
    Box* box = Target(pool().SpawnBox(BoxName::BOX, {3, 3, 0}, 30));
    // This hit counts in stacks and uses up the whole reserve. The stack in curHealth is left, so
    // the box lives until the next hit takes exactly that.
    box->AnyDamage(box->healthStack, true, false, false);
    EXPECT_TRUE(box->node().activeSelf());
    box->AnyDamage(Target::kStack, false, false, false);
    EXPECT_FALSE(box->node().activeSelf());
}

// The gamble box either pays three grade-five items or explodes; the blast reaches only a
// character strictly closer than 3 units.
TEST_F(BoxTest, TheGambleBoxExplosionHurtsOnlyNearby) {
    int32_t explosions = 0, payouts = 0;
    for (int32_t trial = 0; trial < 40; ++trial) {
        // Alternates between just inside the blast and exactly on its limit, where the character
        // must stay unhurt.
        const float distance = trial % 2 == 0 ? 2.9f : 3.0f;
        gm().DisableAllObject();
        // Restores the character after a possible blast, so that health is not worn down from
        // trial to trial. It is placed again afterwards at the box's height, which makes the
        // difference in x the whole distance.
        player().Setting(true);
        PlaceCharacter({0, -10, 0});
        RandomBox* box = Target(pool().SpawnRandomBox({distance, -10, 0}, 4));
        ASSERT_NE(box, nullptr);
        const int64_t health = player().curHealth;
        Break(*box);
        // Three active items mean a payout. This holds only because the loot of the trial before
        // was cleared.
        if (pool().lootingEquipList.ActiveCount() == 3u) {
            ++payouts;
            EXPECT_EQ(player().curHealth, health);
        } else {
            ++explosions;
            // The blast takes 2 health but stops at zero: 5 becomes 3, and 1 becomes 0.
            EXPECT_EQ(player().curHealth,
                      distance < 3.0f ? std::max<int64_t>(health - 2, 0) : health);
        }
    }
    // The outcome is random. If either count stayed at 0, one of the branches above would have
    // checked nothing.
    EXPECT_GT(explosions, 0);
    EXPECT_GT(payouts, 0);
}

}  // namespace
}  // namespace game
