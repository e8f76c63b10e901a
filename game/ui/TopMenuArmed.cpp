// The armed-stat box: five slots opened by strength, their levels bought with gold, and three
// presets of stat kinds re-rolled with a stone piece and gold bars by the locked slots.
#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/ArmedStatSlot.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/Payment.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {

constexpr int32_t kStrengthPerSlot = 2'000'000;
// The levels fill stat entries 24 to 28, one per slot.
constexpr int32_t kArmedLevel = 24;  // + slot
constexpr int32_t kCoinPerLock = 10;
constexpr const char* kStone = "Etc18";

}  // namespace

// Level times the cube of the slot's 1-based number, times ten million. The third slot (index 2)
// at level 5 costs 5 * 27 * 10,000,000 = 1,350,000,000. The product is 64-bit because the fifth
// slot at level 2 already costs 2,500,000,000, past the 32-bit range.
int64_t TopMenu::GetArmedUpPrice(int32_t stepIndex, int32_t level) {
    const int64_t step = int64_t{stepIndex} + 1;
    return int64_t{level} * step * step * step * 10'000'000;
}

// Whole division, then a clamp: strength 5,000,000 opens 2 slots, and 12,000,000 gives 6, cut to
// 5.
int32_t TopMenu::OpenArmedSlots() const {
    const int32_t strength = GameManager::instance->record().stat.at(0);
    return std::clamp(strength / kStrengthPerSlot, 0, kArmedSlots);
}

void TopMenu::Btn_ArmedBox() {
    GameManager& gm = *GameManager::instance;
    if (gm.record().stat.at(0) <= kStrengthPerSlot - 1)
        return Message::Notice("무력 200만 이상부터 가능합니다");
    SoundManager::instance->PlayEffect(0);
    armedBox->SetActive(true);
    UpdateArmedBox(gm.LoadArmedCustomIndex());
}

void TopMenu::Btn_CancelArmedBox() {
    SoundManager::instance->PlayEffect(0);
    armedBox->SetActive(false);
}

// Redraws the box for one preset and recounts lockCount, which Btn_ChangeArmed relies on for its
// price and its all-locked test. Call it after whatever changes the preset, its locks or the
// number of open slots.
void TopMenu::UpdateArmedBox(int32_t customIndex) {
    GameManager& gm = *GameManager::instance;
    const PlayerDT& record = gm.record();
    // A stored index outside the list falls back to the first preset, so the list itself must not
    // be empty: the at() below would throw.
    if (customIndex < 0 || static_cast<size_t>(customIndex) >= record.armedCustom.size())
        customIndex = 0;
    curArmedCustomIndex = customIndex;
    const CanvasManager* canvas = CanvasManager::instance;
    for (int32_t p = 0; p < kArmedPresets; ++p)
        armedCustomBtnImg[p]->color = p == customIndex ? canvas->menuColorOff : canvas->menuColorOn;
    const std::string& code = record.armedCustom.at(static_cast<size_t>(customIndex));
    const int32_t open = OpenArmedSlots();
    lockCount = 0;
    for (ArmedStatSlot* slot : armedStatSlotList) {
        const int32_t s = slot->slotIndex;
        slot->node().SetActive(s < open);
        // Slots not yet opened are skipped before their lock is read, so a lock there adds nothing
        // to the price.
        if (s >= open) continue;
        const int32_t kind = gm.GetArmedCustomStatIndex(code, s);
        const bool isLock = gm.GetArmedCustomStatLock(code, s);
        // Levels come from the record, kinds and locks from the preset's code: switching presets
        // changes what a slot boosts but keeps its level.
        const int32_t level = record.stat.at(static_cast<size_t>(kArmedLevel + s));
        const std::string stat = gm.GetArmedStatName(kind);
        slot->levelTxt->text = "Lv. " + std::to_string(level);
        slot->valueTxt->text =
            gm.GetStatValueStr(stat, gm.GetArmedStatValue(kind) * static_cast<float>(level)) +
            gm.GetStatName(stat);
        slot->lockBox->SetActive(isLock);
        if (isLock) ++lockCount;
        slot->priceTxt->text = gm.ToSimpleString(GetArmedUpPrice(s, level));
    }
    // Two locked slots show 20; with none locked the price is 0 and the stone piece is the whole
    // cost.
    armedChangePriceTxt->text = std::to_string(lockCount * kCoinPerLock);
}

void TopMenu::Btn_ArmedCustom(int32_t index) {
    if (index < 0 || index >= kArmedPresets) return;
    GameManager& gm = *GameManager::instance;
    SoundManager::instance->PlayEffect(0);
    gm.SaveArmedCustomIndex(index);
    UpdateArmedBox(index);
    gm.player->Setting(false);
}

void TopMenu::Btn_ChangeArmed() {
    GameManager& gm = *GameManager::instance;
    // Refused when no open slot is free to change; this also covers zero open slots, as 0 >= 0.
    if (lockCount >= OpenArmedSlots())
        return Message::Notice("모두 잠금 되어 변경할 무장 스텟이 없습니다");
    if (gm.GetEtcCount(kStone) <= 0) return Message::Notice("조작된 돌조각이 부족합니다");
    // Payment comes after the other checks, so a refusal for locks or a lack of stones costs no
    // gold bars. The stone is taken only once the payment succeeds.
    if (!Payment::Pay(true, lockCount * kCoinPerLock)) return;
    SoundManager::instance->PlayEffect(80);
    FirebaseManager* online = FirebaseManager::instance;
    gm.SetEtc(kStone, -1);
    gm.SaveEtcList();
    // The online copy is optional: without its manager the change is still saved through the game
    // manager.
    if (online) online->SetEtcList();
    gm.ChangeArmedCustom(curArmedCustomIndex);
    gm.SaveArmedCustom();
    if (online) online->SetArmedCustom(curArmedCustomIndex);
    // Redrawn from the new code, then the character is set up again so that it follows the new
    // kinds.
    UpdateArmedBox(curArmedCustomIndex);
    gm.player->Setting(false);
}

}  // namespace game
