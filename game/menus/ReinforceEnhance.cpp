// The enhancing box: before and after, the price and the chance, and the attempts, one at a
// time or continuously until a refusal or the player stops them.
#include <cmath>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/records/PlayerDT.h"
#include "game/data/NecklaceDT.h"
#include "game/data/WeaponDT.h"
#include "game/menus/ItemColors.h"
#include "game/menus/Reinforce.h"
#include "game/online/DateTime.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/Message.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {

// From +10 on an attempt also costs one red stone: going from +9 to +10 needs none, going from +10
// to +11 does.
constexpr int32_t kRedStoneFrom = 10;
constexpr int32_t kRestrictedUnionFrom = 11;
// Rolled after a failed attempt, so the full risk is the failure rate times this: at a success
// chance of 0.5 a level is lost in 0.5 * 0.2 = 10% of attempts. UpdatePriceBox writes the 20% into
// its text by hand, so both have to change together.
constexpr float kDropChance = 0.2f;
constexpr float kNextAttempt = 0.15f;
constexpr float kEffectGrow = 0.9f;
// Much shorter than the growing of the new level, so a single attempt's overlay can be dismissed
// while the number is still scaling up.
constexpr float kEffectEnd = 0.1f;
// These keys go to GetEtcCount and SetEtc; the cost lines in the layout show the sprites of the
// same three names.
const char* const kRedStone = "Etc1";
const char* const kPowder = "Etc2";
const char* const kCharm = "Etc3";

GameManager& Gm() {
    return *GameManager::instance;
}

// +9, +19, ... +89: a failure there may cost a level.
bool IsDropStep(int32_t reinforce) {
    // 99 also leaves 9 after division by 10, and the second test keeps it out.
    return reinforce % 10 == 9 && reinforce < Reinforce::kMaxReinforce;
}

// An attempt uses one piece of a material, so the need is fixed at 1 and the stock follows: 7 held
// gives "1 (7)".
std::string Held(int32_t count) {
    return "1 (" + std::to_string(count) + ")";
}

// Fused items from +11 on are held back until the day after a device move or reinstall.
bool IsRestricted(int32_t reinforce, bool fused) {
    // Without an online manager or a recorded reload time nothing is held back. The time is parsed
    // after the empty check, so an empty text does not reach the parser.
    const FirebaseManager* online = FirebaseManager::instance;
    if (!fused || reinforce < kRestrictedUnionFrom || !online) return false;
    if (online->userInfo.reloadTime.empty()) return false;
    const DateTime reload = DateTime::FromTimeString(online->userInfo.reloadTime);
    return !online->time.IsLaterDateThan(reload);
}

}  // namespace

// The box opens in a known state: start button shown, stop button hidden, continuous mode off.
// Powder and charm are cleared by the refresh at the end.
void Reinforce::Btn_ReinforceBox() {
    if (IsBusy() || !IsValid(curIndex) || !hasTarget) return;
    UiLinks::PlayEffect(scene(), 0);
    ShowOnly(reinforceBox);
    reinforceBtn->node().SetActive(true);
    reinforceCancelBtn->node().SetActive(false);
    continuToggle->SetIsOnWithoutNotify(false);
    UpdateReinforceBox();
}

// Computes both columns from the same decoded item, once at its level and once a level higher: a
// +9 item shows +9 beside +10. The fused line stays empty for an item that was not fused.
void Reinforce::UpdateReinforceBox() {
    if (!IsValid(curIndex)) return;
    GameManager& gm = Gm();
    const Item item = ItemAt(curIndex);
    const bool fused = item.union_ > 0;
    auto line = [&](const char* key, float value) {
        return gm.GetStatValueStr(key, value) + " " + gm.GetStatName(key);
    };
    preReinforceTxt->text = "+" + std::to_string(item.reinforce);
    preStatTxt->text = line("perDamage", PerDamage(curIndex, item.reinforce));
    preUnionStatTxt->text =
        fused ? line("perUnionDamage", PerUnionDamage(curIndex, item.reinforce)) : "";
    nexReinforceTxt->text = "+" + std::to_string(item.reinforce + 1);
    nexStatTxt->text = line("perDamage", PerDamage(curIndex, item.reinforce + 1));
    nexUnionStatTxt->text =
        fused ? line("perUnionDamage", PerUnionDamage(curIndex, item.reinforce + 1)) : "";
    // Passing false also switches powder and charm off. TryReinforce_ comes through here after an
    // attempt, so both have to be chosen again for the next one.
    UpdatePriceBox(false);
}

// A true isToggle means the player has just changed powder or charm and the choice must survive;
// false clears both before anything is worked out from them.
void Reinforce::UpdatePriceBox(bool isToggle) {
    if (!IsValid(curIndex)) return;
    GameManager& gm = Gm();
    const Item item = ItemAt(curIndex);
    const bool fused = item.union_ > 0;
    const int64_t price = gm.GetEquipReinforcePrice(item.reinforce, fused);
    const bool goldOk = gm.record().gold >= price;
    goldTxt->text = gm.ToSimpleString(price);
    goldTxt->color = goldOk ? engine::colors::kWhite : kRed;

    const bool needsStone = item.reinforce >= kRedStoneFrom;
    const int32_t stones = gm.GetEtcCount(kRedStone);
    redStoneCountTxtBox->SetActive(needsStone);
    redStoneCountTxt->text = Held(stones);
    redStoneCountTxt->color = stones > 0 ? engine::colors::kWhite : kRed;

    if (!isToggle) {
        // Set without notifying, because the bound handler would play the click sound and enter
        // this method again.
        randUpToggle->SetIsOnWithoutNotify(false);
        guardToggle->SetIsOnWithoutNotify(false);
    }
    const int32_t powder = gm.GetEtcCount(kPowder), charm = gm.GetEtcCount(kCharm);
    randUpCountTxtBox->SetActive(randUpToggle->isOn());
    randUpCountTxt->text = Held(powder);
    randUpCountTxt->color = powder > 0 ? engine::colors::kWhite : kRed;
    guardCountTxtBox->SetActive(guardToggle->isOn());
    guardCountTxt->text = Held(charm);
    guardCountTxt->color = charm > 0 ? engine::colors::kWhite : kRed;

    const float chance = gm.GetEquipReinforceRand(item.reinforce, randUpToggle->isOn(), fused);
    randTxt->text = "성공확률 " + Fixed(chance * 100.0f, 1) + "%";
    // Shown under the same conditions as the roll in TryReinforce_: at +19 without a charm the
    // warning appears, at +20 or with the charm chosen it does not.
    if (IsDropStep(item.reinforce) && !guardToggle->isOn()) randTxt->text += ", 하락확률 20%";

    // A material blocks the button just when it is in use: no powder in stock matters if powder is
    // switched on, and no stone matters from +10.
    reinforceBtn->interactable = goldOk && (!needsStone || stones > 0) &&
                                 (!randUpToggle->isOn() || powder > 0) &&
                                 (!guardToggle->isOn() || charm > 0);
}

void Reinforce::Btn_ReinforceToggle() {
    UiLinks::PlayEffect(scene(), 0);
    UpdatePriceBox(true);
}

// The checks come before HoldOverlay, since a return after it would leave the overlay held with no
// routine running to release it.
void Reinforce::Btn_TryReinforce() {
    if (!reinforceBox->activeInHierarchy() || IsBusy()) return;
    if (!Gm().CheckInternet()) return;
    HoldOverlay(0);
    tryReinforce_ = StartRoutine(TryReinforce_());
}

// Clearing the toggle is what ends the loop, as TryReinforce_ reads it before and after its wait.
// The buttons share one rectangle, so they are swapped together.
void Reinforce::StopContinuous() {
    continuToggle->SetIsOnWithoutNotify(false);
    reinforceBtn->node().SetActive(true);
    reinforceCancelBtn->node().SetActive(false);
}

void Reinforce::Btn_CancelReinforce() {
    StopContinuous();
}

// One pass checks, charges, rolls, writes and shows a single attempt without suspending; the wait
// at the end is the one place where a stop or another change can come in between. A refusal ends
// the whole run.
engine::Routine Reinforce::TryReinforce_() {
    GameManager& gm = Gm();
    bool first = true;
    while (true) {
        if (first) {
            UiLinks::PlayEffect(scene(), 0);
            if (continuToggle->isOn()) {
                reinforceBtn->node().SetActive(false);
                reinforceCancelBtn->node().SetActive(true);
            }
        }
        first = false;
        // Shared exit for refusals. The buttons were swapped just for a continuous run, so they
        // are put back only when that mode is on.
        auto stop = [this] {
            ReleaseOverlay();
            if (continuToggle->isOn()) Btn_CancelReinforce();
        };
        if (!IsValid(curIndex)) {
            stop();
            co_return;
        }
        // A copy from before the change: price, drop step and new level below all start from this
        // level, even after the list has been rewritten.
        const Item item = ItemAt(curIndex);
        const bool fused = item.union_ > 0;
        if (item.reinforce >= kMaxReinforce) {
            Message::Notice("충분히 강합니다");
            stop();
            co_return;
        }
        if (IsRestricted(item.reinforce, fused)) {
            Message::Notice("기기이동 및 앱 삭제로 인해 강화가 제한됩니다\nGM에게 문의해주세요");
            stop();
            co_return;
        }
        // Read once, so the chance, the charge and the drop protection of this attempt agree; the
        // refresh further down clears the toggles.
        const bool powderOn = randUpToggle->isOn(), charmOn = guardToggle->isOn();
        const float chance = gm.GetEquipReinforceRand(item.reinforce, powderOn, fused);
        const int64_t price = gm.GetEquipReinforcePrice(item.reinforce, fused);
        const bool needsStone = item.reinforce >= kRedStoneFrom;
        std::string refusal;
        // A later shortage replaces an earlier one: with both stone and charm missing, the charm's
        // message is shown.
        if (needsStone && gm.GetEtcCount(kRedStone) < 1) refusal = "붉은 강화석이 부족합니다";
        if (powderOn && gm.GetEtcCount(kPowder) < 1) refusal = "강화촉진가루가 부족합니다";
        if (charmOn && gm.GetEtcCount(kCharm) < 1) refusal = "보호부적이 부족합니다";
        if (gm.record().gold < price || !refusal.empty()) {
            if (gm.record().gold >= price) Message::Notice(refusal);
            stop();
            co_return;
        }
        // All costs are taken and saved before the roll, so a failure costs as much as a success.
        gm.SubGold(price);
        if (needsStone) gm.SetEtc(kRedStone, -1);
        if (powderOn) gm.SetEtc(kPowder, -1);
        if (charmOn) gm.SetEtc(kCharm, -1);
        gm.SaveGold();
        gm.SaveEtcList();
        UiLinks::PlayEffect(scene(), 44);
        if (gm.LoadTutorial() == Tutorial::REINFORCE) Tutorial::TaskDone(Tutorial::REINFORCE);
        const bool success = gm.GetChance(chance);
        if (success) {
            UiLinks::PlayEffect(scene(), 47);
            SetReinforceAt(curIndex, item.reinforce + 1);
            SaveList();
        } else {
            UiLinks::PlayEffect(scene(), 48);
            // The drop is rolled only after a failure on a drop step without the charm: a +19 item
            // may fall to +18, while a failure at +20 leaves the level alone.
            if (IsDropStep(item.reinforce) && !charmOn && gm.GetChance(kDropChance)) {
                UiLinks::PlayEffect(scene(), 56);
                SetReinforceAt(curIndex, std::max(0, item.reinforce - 1));
                SaveList();
            }
        }
        UpdateReinforceBox();
        UpdateCurItemInfoBox();
        UpdateItemSlotList();
        // Comes after the level was written, because the effect reads the item from the list
        // again.
        ShowReinforceEffect(success);
        ReleaseOverlay();
        // Tested on both sides of the wait: the first ends a single attempt at once, the second
        // lets a stop during the pause take effect before anything more is charged.
        if (!continuToggle->isOn()) co_return;
        co_await engine::Wait(kNextAttempt);
        if (!continuToggle->isOn()) co_return;
    }
}

void Reinforce::ShowReinforceEffect(bool isSuccess) {
    if (!IsValid(curIndex)) return;
    reinforceEffectBox->SetActive(true);
    successEffect->SetActive(isSuccess);
    failedEffect->SetActive(!isSuccess);
    const Item item = ItemAt(curIndex);
    effectSlotImg->color = ItemColors::Grade(item.grade);
    // The item text has to be decoded by the converter of the open tab, which curItem names.
    const std::string& code = List()[static_cast<size_t>(curIndex)];
    ItemColors::ShowPicture(
        *effectItemImg, curItem == EnumItem::NECKLACE
                            ? ItemColors::NecklaceRow(Gm().ConvertNecklace(code).index).sprPath
                            : ItemColors::WeaponRow(Gm().ConvertWeapon(code).weaponIndex).sprPath);
    engine::Node& level = successReinforceTxt->node();
    // Starts at zero size and grows on success; after a failure the level stays at zero size with
    // no text.
    level.transform.scale = {0, 0, 1};
    successReinforceTxt->text = isSuccess ? "+" + std::to_string(item.reinforce) : "";
    if (isSuccess) engine::Tweener::Of(level).ScaleTo({1, 1, 1}, kEffectGrow);
    // In a continuous run the overlay can be dismissed at once, which is how a tap on it stops the
    // run; a single attempt ignores taps until the delayed call sets the flag.
    isEndEffect = continuToggle->isOn();
    if (!isEndEffect) Invoke([this] { ShowReinforceEffect_(); }, kEffectEnd);
}

void Reinforce::ShowReinforceEffect_() {
    isEndEffect = true;
}

// Dismissing also ends a continuous run, otherwise the next attempt would open the overlay again.
void Reinforce::Btn_EffectCancel() {
    if (!isEndEffect) return;
    reinforceEffectBox->SetActive(false);
    Btn_CancelReinforce();
}

}  // namespace game
