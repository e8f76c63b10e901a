/*
 * Drives the workshop screen the way a player does: items are put straight into the record,
 * buttons are pressed by path, game time is run on, and then the record, the saved preferences,
 * the texts and the dialogs are compared. Target opens the workshop and chooses the item that
 * enhancing, transfer, fusion or extraction then acts on. OpenWorkshop is a switch, so a test that
 * goes on to another item has to close the workshop before it calls Target again. Outcomes that
 * depend on chance are counted over many attempts, repeated up to a bound or set up with
 * near-certain odds.
 */
#include "game/menus/Reinforce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/Weapon.h"
#include "game/menus/ItemSlot.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/Loading.h"
#include "tests/game/menus/EquipmentFixture.h"

namespace game {
namespace {

class ReinforceTest : public EquipmentFixture {
  protected:
    Reinforce& shop() { return *Reinforce::instance; }
    void Target(size_t i) {
        OpenWorkshop();
        Press("Reinforce/itemSlotList[" + std::to_string(i) + "]/Btn");
    }
    void Stock(const char* etc, int32_t count) {
        gm().SetEtc(etc, count);
        gm().SaveEtcList();
    }
    // Runs game time until the enhancing routine has ended.
    void Settle() { Run(60); }
};

TEST_F(ReinforceTest, TheBoxShowsChancePriceAndTheDropWarningAtNine) {
    record().weaponList = {WeaponCode(3, 500, 9)};
    record().gold = 10'000'000;
    Target(0);
    Press("Reinforce/Btn_ReinforceBox");
    EXPECT_EQ(shop().preReinforceTxt->text, "+9");
    EXPECT_EQ(shop().nexReinforceTxt->text, "+10");
    EXPECT_EQ(shop().randTxt->text, "성공확률 55.0%, 하락확률 20%");
    EXPECT_EQ(shop().goldTxt->text, gm().ToSimpleString(gm().GetEquipReinforcePrice(9, false)));
    EXPECT_FALSE(shop().redStoneCountTxtBox->activeSelf());
    EXPECT_TRUE(shop().reinforceBtn->interactable);
    Stock("Etc3", 1);
    Press("Reinforce/guardToggle");
    EXPECT_EQ(shop().randTxt->text, "성공확률 55.0%") << "the charm takes the drop away";
    EXPECT_TRUE(shop().guardCountTxtBox->activeSelf());
    EXPECT_EQ(shop().guardCountTxt->text, "1 (1)");
    record().gold = 0;
    // The second press turns the charm off again and has the box weigh the price against the gold,
    // which is now 0.
    Press("Reinforce/guardToggle");
    EXPECT_FALSE(shop().reinforceBtn->interactable) << "not enough gold";
}

// Relative luminance contrast of two opaque colours, 1 (none) to 21 (black on white).
float Contrast(const engine::Color& a, const engine::Color& b) {
    // Each channel is turned from its gamma-coded value back to linear light before the weighted
    // sum, since the weights hold for linear light. Putting the larger luminance on top makes the
    // order of the arguments irrelevant: white against black is (1 + 0.05) / (0 + 0.05) = 21,
    // equal colours give 1. Alpha plays no part.
    auto lum = [](const engine::Color& c) {
        auto ch = [](float v) {
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * ch(c.r) + 0.7152f * ch(c.g) + 0.0722f * ch(c.b);
    };
    const float la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_F(ReinforceTest, TheSuccessOverlayShowsTheNewLevelReadablyAndTheBackKeyDismissesIt) {
    record().weaponList = {WeaponCode(2, 500, 0)};
    record().gold = 10'000'000;
    Target(0);
    Press("Reinforce/Btn_ReinforceBox");
    Press("Reinforce/Btn_TryReinforce");
    Run(1);
    ASSERT_TRUE(shop().reinforceEffectBox->activeSelf());
    ASSERT_EQ(shop().successReinforceTxt->text, "+1");
    const auto* glow = shop().successEffect->GetComponent<engine::ui::Image>();
    EXPECT_EQ(glow->color.a, 1.0f) << "the levels of the box beneath would show through";
    EXPECT_GE(Contrast(shop().successReinforceTxt->color, glow->color), 4.5f);

    console_.Execute("key back");
    EXPECT_FALSE(shop().reinforceEffectBox->activeSelf());
    EXPECT_TRUE(shop().reinforceBox->activeSelf()) << "the enhancing box under it stays";
}

TEST_F(ReinforceTest, ContinuousEnhancingFromZeroRunsUntilItNeedsARedStone) {
    record().weaponList = {WeaponCode(2, 500, 0, true)};
    record().gold = 1'000'000'000;
    // Task 7 is set so that the step to 8 can be seen. The run makes at least ten attempts, yet
    // the tutorial moves on by one.
    gm().SaveTutorial(7);
    Target(0);
    Press("Reinforce/Btn_ReinforceBox");
    Press("Reinforce/continuToggle");
    Press("Reinforce/Btn_TryReinforce");
    EXPECT_FALSE(shop().reinforceBtn->node().activeSelf());
    EXPECT_TRUE(shop().reinforceCancelBtn->node().activeSelf());
    // No red stones are in stock, and an attempt from +10 needs one, so the run stops exactly
    // there. A drop from +9 to +8 on the way just makes it longer.
    Settle();
    EXPECT_EQ(WeaponAt(0).reinforce, 10);
    EXPECT_EQ(Dialog(), "붉은 강화석이 부족합니다");
    EXPECT_TRUE(shop().reinforceBtn->node().activeSelf()) << "the run ended";
    EXPECT_FALSE(Loading::instance->isLoadingShown());
    EXPECT_EQ(gm().LoadTutorial(), 8) << "a reinforcement attempt is task 7";
    EXPECT_EQ(scene_.prefs().GetLong("gold"), record().gold);
    EXPECT_EQ(scene_.prefs().GetString("weaponList"), record().weaponList[0]);
}

TEST_F(ReinforceTest, ANineDropsToEightOneFailureInFiveAndNeverWithTheCharm) {
    record().gold = 1'000'000'000'000;
    int32_t failures = 0, drops = 0;
    for (int32_t attempt = 0; attempt < 400; ++attempt) {
        // A fresh +9 for each attempt keeps the starting level fixed, so the result can be read
        // from the level alone: 10 is a win, 9 a plain failure, 8 a drop.
        record().weaponList = {WeaponCode(3, 500, 9)};
        Target(0);
        Press("Reinforce/Btn_ReinforceBox");
        Press("Reinforce/Btn_TryReinforce");
        Run(1);
        Press("Reinforce/Btn_EffectCancel");
        const int32_t after = WeaponAt(0).reinforce;
        failures += after != 10;
        drops += after == 8;
        OpenWorkshop();  // closes
    }
    // At 55% success about 180 of 400 attempts fail; the floor of 120 keeps the ratio from resting
    // on too few. The 20% is a share of the failures, so about 36 drops are expected. As a share
    // of all attempts it would mean 80 drops, a ratio of 0.44, and fail the check.
    ASSERT_GT(failures, 120);
    EXPECT_NEAR(static_cast<double>(drops) / failures, 0.2, 0.07);

    Stock("Etc3", 200);
    int32_t charmDrops = 0;
    for (int32_t attempt = 0; attempt < 100; ++attempt) {
        record().weaponList = {WeaponCode(3, 500, 9)};
        Target(0);
        Press("Reinforce/Btn_ReinforceBox");
        // The charm is switched on again in each round because an attempt turns the switches off.
        Press("Reinforce/guardToggle");
        Press("Reinforce/Btn_TryReinforce");
        Run(1);
        Press("Reinforce/Btn_EffectCancel");
        charmDrops += WeaponAt(0).reinforce == 8;
        OpenWorkshop();
    }
    EXPECT_EQ(charmDrops, 0);
    EXPECT_EQ(gm().GetEtcCount("Etc3"), 100) << "one charm an attempt";
}

TEST_F(ReinforceTest, TheLastLevelAndTheMissingMaterialsAreRefusedAndCostNothing) {
    struct Case {
        int32_t reinforce;
        const char* toggle;
        std::string dialog;
    };
    // The +99 item has no red stone either, so its dialog shows that the level is checked before
    // the stone. The two at +3 are below +10, where no stone is needed, so what they lack is the
    // material of the switch.
    const std::vector<Case> cases = {{99, nullptr, "충분히 강합니다"},
                                     {12, nullptr, "붉은 강화석이 부족합니다"},
                                     {3, "randUpToggle", "강화촉진가루가 부족합니다"},
                                     {3, "guardToggle", "보호부적이 부족합니다"}};
    record().gold = 1'000'000'000;
    for (const Case& c : cases) {
        record().weaponList = {WeaponCode(3, 500, c.reinforce)};
        record().etcList.clear();
        Target(0);
        Press("Reinforce/Btn_ReinforceBox");
        if (c.toggle) Press(std::string("Reinforce/") + c.toggle);
        shop().reinforceBtn->interactable = true;  // the attempt checks again on its own
        Press("Reinforce/Btn_TryReinforce");
        Settle();
        EXPECT_EQ(Dialog(), c.dialog);
        EXPECT_EQ(record().gold, 1'000'000'000) << c.dialog;
        EXPECT_EQ(WeaponAt(0).reinforce, c.reinforce);
        ConfirmDialog();
        OpenWorkshop();
    }
}

TEST_F(ReinforceTest, TransferMovesThirtyOntoTwelveForAMirrorAndOffersOnlyFitSources) {
    // After the grade, WeaponCode's third argument is the level; then come worn, locked, the
    // options and the fusion mark.
    record().weaponList = {WeaponCode(3, 500, 12), WeaponCode(3, 500, 30), WeaponCode(3, 500, 9),
                           WeaponCode(5, 500, 40, false, false, {}, 1)};
    Target(0);
    Press("Reinforce/Btn_TransferBox");
    std::vector<bool> offered;
    for (size_t i = 0; i < 4; ++i)
        offered.push_back(shop().transferItemSlotList[i]->node().activeSelf());
    EXPECT_EQ(offered, (std::vector<bool>{false, true, false, false}))
        << "not itself, not +9, not a fused one for an unfused target";
    // The source is asked for before the mirror: with neither at hand the dialog names the source,
    // and once one is chosen it names the material.
    Press("Reinforce/Btn_Transfer");
    EXPECT_EQ(Dialog(), "이전시킬 장비를 선택해 주세요");
    ConfirmDialog();
    Press("Reinforce/transferItemSlotList[1]/Btn");
    Press("Reinforce/Btn_Transfer");
    EXPECT_EQ(Dialog(), "재료가 부족합니다");
    ConfirmDialog();
    Stock("Etc4", 1);
    Press("Reinforce/Btn_Transfer");
    // The levels change when the spinning ends, between 4.5 and 5.5 seconds after the press. The
    // target takes the source's 30 in place of its own 12, not on top of it, and the source falls
    // to 0.
    Run(4.5);
    EXPECT_EQ(WeaponAt(0).reinforce, 12) << "still spinning";
    Run(1);
    EXPECT_EQ(WeaponAt(0).reinforce, 30);
    EXPECT_EQ(WeaponAt(1).reinforce, 0);
    EXPECT_EQ(gm().GetEtcCount("Etc4"), 0);
    EXPECT_EQ(Played(50), Reinforce::kTransferSpins);
    EXPECT_FALSE(shop().transferBox->activeSelf());
}

// The overlay keeps a player's touches off the workshop while a transfer spins; presses that
// still arrive (a second transfer, another tab, another source) change nothing, and closing the
// workshop in the middle gives the overlay back and moves no level.
TEST_F(ReinforceTest, ATransferInPlayHoldsTheWorkshopAndClosingItMovesNothing) {
    record().weaponList = {WeaponCode(3, 500, 12), WeaponCode(3, 500, 30), WeaponCode(3, 500, 20)};
    record().necklaceList = {gm().ConvertNecklace(Necklace(0, "", 500, 3, 0, {}, 0, false, false))};
    Stock("Etc4", 3);
    Target(0);
    Press("Reinforce/Btn_TransferBox");
    Press("Reinforce/transferItemSlotList[1]/Btn");
    Press("Reinforce/Btn_Transfer");
    Run(1);
    Press("Reinforce/Btn_Transfer");
    Press("Reinforce/transferItemSlotList[2]/Btn");
    Press("Reinforce/Btn_NecklaceCategory");
    Press("Reinforce/window/transferBox/Btn_Cancel");
    EXPECT_TRUE(shop().transferBox->activeSelf());
    Run(6);
    EXPECT_EQ(WeaponAt(0).reinforce, 30);
    EXPECT_EQ(WeaponAt(1).reinforce, 0);
    EXPECT_EQ(WeaponAt(2).reinforce, 20) << "the source chosen during the spin was not taken";
    EXPECT_EQ(gm().GetEtcCount("Etc4"), 2) << "one transfer, one mirror";
    EXPECT_EQ(shop().curItem, EnumItem::WEAPON);

    // The second half aims the third item's +20 at the second item, now +0, and closes the
    // workshop one second into the spin. Six more seconds would be enough for a transfer to end,
    // so unchanged levels and two mirrors left show that it was dropped.
    Press("Reinforce/itemSlotList[1]/Btn");
    Press("Reinforce/Btn_TransferBox");
    Press("Reinforce/transferItemSlotList[2]/Btn");
    Press("Reinforce/Btn_Transfer");
    Run(1);
    console_.Execute("widget REINFORCE");
    EXPECT_FALSE(shop().node().activeSelf());
    EXPECT_FALSE(Loading::instance->isLoadingShown());
    Run(6);
    EXPECT_EQ(WeaponAt(1).reinforce, 0);
    EXPECT_EQ(WeaponAt(2).reinforce, 20);
    EXPECT_EQ(gm().GetEtcCount("Etc4"), 2);
}

TEST_F(ReinforceTest, ATapDuringAContinuousRunKeepsItsTarget) {
    record().weaponList = {WeaponCode(2, 500, 0), WeaponCode(2, 500, 0)};
    record().gold = 1'000'000'000;
    Target(0);
    Press("Reinforce/Btn_ReinforceBox");
    Press("Reinforce/continuToggle");
    Press("Reinforce/Btn_TryReinforce");
    // A tenth of a second leaves the run in progress, so the tap on the other item meets a busy
    // routine. If the routine took its target from the latest tap, the second item would gain
    // levels.
    Run(0.1f);
    Press("Reinforce/itemSlotList[1]/Btn");
    Settle();
    EXPECT_EQ(WeaponAt(0).reinforce, 10);
    EXPECT_EQ(WeaponAt(1).reinforce, 0);
}

TEST_F(ReinforceTest, FusionConsumesTheSacrificeWhetherItWinsOrIsDeclined) {
    // The two items carry different options, so the options of a result tell which parent they
    // came from.
    const std::vector<std::string> mine = {"critical", "critical", "critical", "critical",
                                           "critical"};
    const std::vector<std::string> theirs = {"addGold", "addGold", "addGold", "addGold", "addGold"};
    // A +98 sacrifice: 99 % chance.
    record().weaponList = {WeaponCode(1), WeaponCode(5, 500, 98, false, false, theirs),
                           WeaponCode(5, 600, 99, true, false, mine)};
    Target(2);
    Press("Reinforce/Btn_UnionBox");
    EXPECT_TRUE(shop().unionBox->activeSelf());
    EXPECT_FALSE(shop().unionItemSlotList[0]->node().activeSelf()) << "grade 1 is no sacrifice";
    EXPECT_TRUE(shop().unionItemSlotList[1]->node().activeSelf());
    Press("Reinforce/Btn_TryUnion");
    EXPECT_EQ(Dialog(), "재물을 선택해주세요");
    ConfirmDialog();
    Press("Reinforce/unionItemSlotList[1]/Btn");
    // The chance is the sacrifice's level plus one: 98 gives 99%, just as 0 gives 1% in the last
    // test.
    EXPECT_EQ(shop().union_successTxt->text, "<size=28>성공확률</size>\n<size=36>99%</size>");
    Press("Reinforce/Btn_TryUnion");
    Run(4);
    ASSERT_TRUE(shop().unionSuccessBox->activeSelf());
    EXPECT_EQ(record().weaponList.size(), 2u);
    EXPECT_EQ(shop().curIndex, 1) << "the target moved up with the sacrifice gone";
    Press("Reinforce/Btn_UnionSuccess");
    const Weapon fused = WeaponAt(1);
    // Winning sets the fusion mark and takes the level from 99 to 1; the options may come from
    // either parent.
    EXPECT_EQ(fused.union_, 1);
    EXPECT_EQ(fused.reinforce, 1);
    for (const std::string& key : fused.stat) EXPECT_TRUE(key == "critical" || key == "addGold");

    // Declining keeps the target as it was, and the sacrifice is gone all the same.
    record().weaponList = {WeaponCode(5, 600, 99, true, false, mine),
                           WeaponCode(6, 500, 98, false, true, theirs)};
    // Closes the workshop, still open from the first fusion, so that Target opens it again. This
    // time the sacrifice stands behind the target, so the target keeps index 0.
    OpenWorkshop();
    Target(0);
    Press("Reinforce/Btn_UnionBox");
    Press("Reinforce/unionItemSlotList[1]/Btn");
    Press("Reinforce/Btn_TryUnion");
    Run(4);
    ASSERT_TRUE(shop().unionSuccessBox->activeSelf());
    Press("Reinforce/Btn_UnionCancel");
    ASSERT_EQ(record().weaponList.size(), 1u);
    EXPECT_EQ(WeaponAt(0).union_, 0);
    EXPECT_EQ(WeaponAt(0).stat, mine);
}

TEST_F(ReinforceTest, FusionRefusesWhatCannotBeFused) {
    // Each item breaks one condition: grade 4 at +99 the grade, grade 5 at +98 the level, and the
    // third meets both but has been fused before.
    record().weaponList = {WeaponCode(4, 500, 99), WeaponCode(5, 500, 98),
                           WeaponCode(5, 500, 99, false, false, {}, 1)};
    const std::vector<std::string> dialogs = {"+99 전설 이상 무기만 가능합니다",
                                              "+99 전설 이상 무기만 가능합니다",
                                              "이미 융화되었습니다"};
    for (size_t i = 0; i < dialogs.size(); ++i) {
        Target(i);
        Press("Reinforce/Btn_UnionBox");
        EXPECT_EQ(Dialog(), dialogs[i]);
        ConfirmDialog();
        EXPECT_FALSE(shop().unionBox->activeSelf());
        OpenWorkshop();
    }
}

TEST_F(ReinforceTest, ExtractionGivesAJewelByTheEqualOptionsAndRefusesTheRest) {
    // Four equal options on the first item give a level-2 jewel. The second has two pairs and a
    // single, so its largest group is 2, short of the 3 needed.
    record().weaponList = {
        WeaponCode(4, 500, 0, false, false, {"critical", "critical", "critical", "critical"}),
        WeaponCode(5, 500, 0, false, false,
                   {"critical", "critical", "addGold", "addGold", "cooltime"}),
        WeaponCode(3), WeaponCode(4, 500, 0, true), WeaponCode(4, 500, 0, false, true)};
    const std::vector<std::string> refusals = {
        "", "동일한 3옵 이상의 장비만 가능합니다", "유적 이상의 장비만 가능합니다",
        "착용한 장비는 추출할 수 없습니다", "잠금된 장비는 추출할 수 없습니다"};
    // The empty first entry keeps refusals in step with the weapon list; index 0 is the item that
    // can be extracted. Its turn comes last because extraction removes it and would shift the
    // others.
    for (size_t i = 1; i < refusals.size(); ++i) {
        Target(i);
        Press("Reinforce/Btn_ExtractBox");
        EXPECT_EQ(Dialog(), refusals[i]);
        ConfirmDialog();
        OpenWorkshop();
    }
    Target(0);
    Press("Reinforce/Btn_ExtractBox");
    EXPECT_EQ(shop().extract_jewelLevelTxt->text, "2단계 보석");
    Press("Reinforce/Btn_TryExtract");
    EXPECT_EQ(record().weaponList.size(), 4u);
    EXPECT_EQ(gm().ConvertJewelCode(record().jewelCount[2])[1], 1) << "a level-2 critical jewel";
    EXPECT_EQ(scene_.prefs().GetString("jewelCount2"), record().jewelCount[2]);
}

TEST_F(ReinforceTest, PowderIsSpentOnTheFirstAttemptOfAContinuousRunOnly) {
    record().weaponList = {WeaponCode(2, 500, 0)};
    record().gold = 1'000'000'000;
    Stock("Etc2", 5);
    Target(0);
    Press("Reinforce/Btn_ReinforceBox");
    Press("Reinforce/randUpToggle");
    EXPECT_EQ(shop().randTxt->text, "성공확률 100.0%");
    Press("Reinforce/continuToggle");
    Press("Reinforce/Btn_TryReinforce");
    Settle();
    EXPECT_EQ(WeaponAt(0).reinforce, 10);
    EXPECT_EQ(gm().GetEtcCount("Etc2"), 4);
    EXPECT_FALSE(shop().randUpToggle->isOn()) << "every attempt turns the switches off";
}

TEST_F(ReinforceTest, FromTenTheButtonWaitsForARedStoneAndNinetyEightBecomesNinetyNine) {
    record().weaponList = {WeaponCode(3, 500, 10), WeaponCode(3, 500, 98)};
    record().gold = 1'000'000'000'000;
    Target(0);
    Press("Reinforce/Btn_ReinforceBox");
    EXPECT_TRUE(shop().redStoneCountTxtBox->activeSelf());
    EXPECT_EQ(shop().redStoneCountTxt->text, "1 (0)");
    EXPECT_FALSE(shop().reinforceBtn->interactable);
    EXPECT_TRUE(console_.Execute("press Reinforce/Btn_TryReinforce").contains("error"));

    Stock("Etc1", 400);
    OpenWorkshop();
    int32_t attempts = 0;
    // The level is tested first, and the bound of 200 attempts ends the loop if luck fails; the
    // ASSERT below then reports it.
    while (WeaponAt(1).reinforce < 99 && attempts++ < 200) {
        Target(1);
        Press("Reinforce/Btn_ReinforceBox");
        Press("Reinforce/Btn_TryReinforce");
        Run(1);
        Press("Reinforce/Btn_EffectCancel");
        OpenWorkshop();
    }
    ASSERT_EQ(WeaponAt(1).reinforce, 99);
    const int64_t gold = record().gold;
    const int32_t stones = gm().GetEtcCount("Etc1");
    Target(1);
    Press("Reinforce/Btn_ReinforceBox");
    Press("Reinforce/Btn_TryReinforce");
    EXPECT_EQ(Dialog(), "충분히 강합니다");
    EXPECT_EQ(record().gold, gold);
    EXPECT_EQ(gm().GetEtcCount("Etc1"), stones);
}

TEST_F(ReinforceTest, AFusedItemFromElevenWaitsForTheDayAfterADeviceMove) {
    record().weaponList = {WeaponCode(5, 500, 11, false, false, {}, 1)};
    record().gold = 1'000'000'000'000;
    Stock("Etc1", 10);
    // The account's bookkeeping, as the sign-in leaves it after a device move today.
    FirebaseManager& online = scene_.CreateNode("FirebaseManager").AddComponent<FirebaseManager>();
    online.time = DateTime{2026, 12, 25, 12, 0, 0};
    // A move at this very moment must block the attempt. Setting it back by 2 * 86,400 seconds, to
    // 23 December, is enough to lift the block.
    online.userInfo.reloadTime = online.time.ToTimeString();
    Target(0);
    Press("Reinforce/Btn_ReinforceBox");
    Press("Reinforce/Btn_TryReinforce");
    EXPECT_EQ(Dialog(), "기기이동 및 앱 삭제로 인해 강화가 제한됩니다\nGM에게 문의해주세요");
    EXPECT_EQ(gm().GetEtcCount("Etc1"), 10);
    ConfirmDialog();
    online.userInfo.reloadTime = online.time.AddSeconds(-2 * 86400).ToTimeString();
    Press("Reinforce/Btn_TryReinforce");
    Run(1);
    // The stone count is checked and not the level, since the attempt may win or fail and the
    // stone is spent either way.
    EXPECT_EQ(gm().GetEtcCount("Etc1"), 9) << "the day after, it goes ahead";
}

TEST_F(ReinforceTest, AZeroSacrificeGivesOnePercent) {
    record().weaponList = {WeaponCode(5, 500, 99), WeaponCode(6, 500, 0)};
    Target(0);
    Press("Reinforce/Btn_UnionBox");
    // No sacrifice is chosen yet and the text already reads 1%; choosing one at +0 gives 0 + 1 =
    // 1% as well.
    EXPECT_EQ(shop().union_successTxt->text, "<size=28>성공확률</size>\n<size=36>1%</size>");
    Press("Reinforce/unionItemSlotList[1]/Btn");
    EXPECT_EQ(shop().union_successTxt->text, "<size=28>성공확률</size>\n<size=36>1%</size>");
}

}  // namespace
}  // namespace game
