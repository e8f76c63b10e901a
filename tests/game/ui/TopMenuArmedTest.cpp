/*
 * Checks the armed stats in the top menu: how many slots are open, what raising a slot's level
 * costs and gives, and how the kinds in the slots are changed. A preset is a string of ten digits,
 * the first five holding the locks and the last five the kinds, so slot s uses digits s and 5 + s.
 * Levels live elsewhere, in the record's stats from index 24 on, and are shared by all presets.
 * Btn_ArmedBox has to open the box before the slots show the current record, and changes are
 * checked in both the record and the stored preferences.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/ui/ArmedStatSlot.h"
#include "game/ui/Message.h"
#include "game/ui/TopMenu.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

class TopMenuArmedTest : public UiFixture {
  protected:
    TopMenu& menu() { return *TopMenu::instance; }
    PlayerDT& record() { return gm_->record(); }
    int32_t Shown() {
        int32_t shown = 0;
        // activeSelf gives a bool, which adds 1 for each shown slot.
        for (ArmedStatSlot* slot : menu().armedStatSlotList) shown += slot->node().activeSelf();
        return shown;
    }
    std::string Dialog() {
        return Message::instance->isShown() ? Message::instance->messageTxt->text : "";
    }
};

TEST_F(TopMenuArmedTest, StrengthOpensASlotPerTwoMillion) {
    // One below the first threshold, where the box must not open at all.
    record().stat.at(0) = 1'999'999;
    menu().Btn_ArmedBox();
    EXPECT_EQ(Dialog(), "무력 200만 이상부터 가능합니다");
    EXPECT_FALSE(menu().armedBox->activeSelf());
    Message::instance->btn();
    // The strength divided by 2,000,000 and rounded down, with five slots at most: 3,999,999 still
    // gives 1, and 20,000,000 gives 5 although the division comes to 10.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {2'000'000, 1}, {3'999'999, 1}, {4'000'000, 2}, {10'000'000, 5}, {20'000'000, 5}};
    for (auto [strength, slots] : cases) {
        record().stat.at(0) = strength;
        menu().Btn_ArmedBox();
        EXPECT_TRUE(menu().armedBox->activeSelf());
        EXPECT_EQ(Shown(), slots) << strength;
    }
}

TEST_F(TopMenuArmedTest, ASlotLevelCostsItsStepCubedAndGivesItsKind) {
    record().stat.at(0) = 6'000'000;
    record().armedCustom.at(0) = "0000012000";  // slot 0 kind 1, slot 1 kind 2
    menu().Btn_ArmedBox();
    ArmedStatSlot& slot = *menu().armedStatSlotList.at(1);
    record().gold = 0;
    slot.Btn_Upgrade();  // level 0 costs nothing
    // Slot s keeps its level in stat 24 + s, so slot 1 writes stat 25.
    EXPECT_EQ(record().stat.at(25), 1);
    EXPECT_EQ(scene_.prefs().GetInt("stat25", -1), 1);
    EXPECT_EQ(TopMenu::GetArmedUpPrice(1, 1), 80'000'000);
    EXPECT_EQ(slot.priceTxt->text, gm_->ToSimpleString(80'000'000));
    slot.Btn_Upgrade();
    EXPECT_EQ(record().stat.at(25), 1) << "80,000,000 gold is not held";
    record().gold = 80'000'000;
    // Recomputes the player with level 1 in place, so that the difference below comes from the
    // second level alone.
    gm_->player->Setting(false);
    const float before = gm_->player->criticalDamage;
    slot.Btn_Upgrade();
    EXPECT_EQ(record().stat.at(25), 2);
    EXPECT_EQ(record().gold, 0);
    // One level of kind 2 adds 0.002 critical damage, which is why the slot shows 0.004 at level
    // 2.
    EXPECT_NEAR(gm_->player->criticalDamage - before, 0.002f, 1e-5);
    EXPECT_EQ(slot.levelTxt->text, "Lv. 2");
    EXPECT_EQ(slot.valueTxt->text,
              gm_->GetStatValueStr("criticalDamage", 0.004f) + gm_->GetStatName("criticalDamage"));
    record().stat.at(25) = 1000;
    record().gold = 9'000'000'000'000;
    slot.Btn_Upgrade();
    EXPECT_EQ(record().stat.at(25), 1000);
}

TEST_F(TopMenuArmedTest, AChangeWithTwoLockedSlotsKeepsThemAndCostsAStoneAndTwentyGoldBars) {
    record().stat.at(0) = 10'000'000;
    record().armedCustom.at(1) = "0000012345";
    // Selects the second preset before the box opens, so the slots show that one and the locks are
    // written to it.
    gm_->SaveArmedCustomIndex(1);
    menu().Btn_ArmedBox();
    menu().armedStatSlotList.at(0)->Btn_Lock();
    menu().armedStatSlotList.at(3)->Btn_Lock();
    // Locking slots 0 and 3 turns "00000" into "10010" and leaves the five kinds as they were.
    EXPECT_EQ(record().armedCustom.at(1), "1001012345");
    EXPECT_EQ(scene_.prefs().GetString("armedCustom1", ""), "1001012345");
    EXPECT_EQ(menu().armedChangePriceTxt->text, "20");
    gm_->SetEtc("Etc18", 1);
    // 25 held and 20 to pay leave 5, with two slots locked.
    record().coin = 25;
    menu().Btn_ChangeArmed();
    const std::string& code = record().armedCustom.at(1);
    EXPECT_EQ(code.substr(0, 5), "10010");
    EXPECT_EQ(code[5], '1');
    // The locked slots 0 and 3 keep their kinds, 1 and 4, at digits 5 and 8.
    EXPECT_EQ(code[8], '4');
    // The open slots get new kinds that cannot be foreseen and may even repeat the old ones, so
    // only the range 1 to 9 is checked.
    for (int32_t s : {1, 2, 4}) {
        EXPECT_GE(code[5 + s], '1');
        EXPECT_LE(code[5 + s], '9');
    }
    EXPECT_EQ(record().coin, 5);
    EXPECT_EQ(gm_->GetEtcCount("Etc18"), 0);
    EXPECT_EQ(scene_.prefs().GetString("armedCustom1", ""), code);
    EXPECT_EQ(scene_.prefs().GetInt("coin", -1), 5);
}

TEST_F(TopMenuArmedTest, RefusedChanges) {
    record().stat.at(0) = 4'000'000;  // two open slots
    // Both open slots are locked. The other three are unlocked but not open at this strength, and
    // they do not count as something to change.
    record().armedCustom.at(0) = "1100011111";
    menu().Btn_ArmedBox();
    menu().Btn_ChangeArmed();
    EXPECT_EQ(Dialog(), "모두 잠금 되어 변경할 무장 스텟이 없습니다");
    Message::instance->btn();
    // A second press on a locked slot releases it, so there is now one slot to change and the next
    // refusal can show.
    menu().armedStatSlotList.at(1)->Btn_Lock();
    menu().Btn_ChangeArmed();
    EXPECT_EQ(Dialog(), "조작된 돌조각이 부족합니다");
    Message::instance->btn();
    gm_->SetEtc("Etc18", 1);
    record().coin = 9;
    menu().Btn_ChangeArmed();
    EXPECT_EQ(Dialog(), "금괴가 부족합니다");
    // Only the lock released above differs from the start: a refused change takes neither the
    // stone nor the gold bars and leaves the kinds alone.
    EXPECT_EQ(record().armedCustom.at(0), "1000011111");
    EXPECT_EQ(gm_->GetEtcCount("Etc18"), 1);
    EXPECT_EQ(record().coin, 9);
}

TEST_F(TopMenuArmedTest, SwitchingPresetsKeepsTheLevelsAndChangesTheKinds) {
    record().stat.at(0) = 2'000'000;
    record().stat.at(24) = 10;
    // Slot 0 has kind 2 in the first preset and kind 9 in the second.
    record().armedCustom = {"0000020000", "0000090000", "0000000000"};
    menu().Btn_ArmedBox();
    gm_->player->Setting(false);
    const float criticalDamage = gm_->player->criticalDamage;
    const float magnet = gm_->player->magnet;
    menu().Btn_ArmedCustom(1);
    EXPECT_EQ(gm_->LoadArmedCustomIndex(), 1);
    EXPECT_EQ(record().stat.at(24), 10);
    // At level 10 the slot's 0.002 per level made 0.02 critical damage, lost with kind 2; kind 9
    // turns the same level into 0.05 magnet.
    EXPECT_NEAR(criticalDamage - gm_->player->criticalDamage, 0.02f, 1e-5);
    EXPECT_NEAR(gm_->player->magnet - magnet, 0.05f, 1e-5);
    EXPECT_EQ(menu().armedStatSlotList.at(0)->levelTxt->text, "Lv. 10");
}

TEST_F(TopMenuArmedTest, ADamagedPresetIsReadAsTenDigits) {
    record().stat.at(0) = 2'000'000;
    record().armedCustom.at(0) = "1x";
    menu().Btn_ArmedBox();
    // The first digit is still readable, so slot 0 counts as locked although the string is too
    // short.
    EXPECT_TRUE(menu().armedStatSlotList.at(0)->lockBox->activeSelf());
    EXPECT_EQ(record().armedCustom.at(0), "1x") << "showing does not rewrite it";
    menu().armedStatSlotList.at(0)->Btn_Lock();
    // Releasing the lock writes the whole preset back in ten digits: the leading 1 becomes 0, and
    // the unreadable and absent digits become 0 as well.
    EXPECT_EQ(record().armedCustom.at(0), "0000000000");
}

}  // namespace
}  // namespace game
