// Transfer: a stronger item's reinforcement moves onto the target for one mirror, after the
// spinning row of pictures has slowed down; the source drops to +0.
#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/menus/ItemSlot.h"
#include "game/menus/Reinforce.h"
#include "game/ui/Message.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {

// A source needs at least this reinforcement, whatever the target has; UpdateTransferBox also
// wants it above the target's.
constexpr int32_t kSourceFrom = 10;
constexpr float kFirstDelay = 0.5f;
constexpr float kDelayStep = 0.05f;
constexpr float kShortestDelay = 0.1f;
constexpr float kAfterTransfer = 0.5f;
const char* const kMirror = "Etc4";

GameManager& Gm() {
    return *GameManager::instance;
}

}  // namespace

void Reinforce::Btn_TransferBox() {
    if (IsBusy() || !IsValid(curIndex) || !hasTarget) return;
    UiLinks::PlayEffect(scene(), 0);
    ShowOnly(transferBox);
    isSelectTransfer = false;
    UpdateTransferBox();
}

void Reinforce::UpdateTransferBox() {
    if (!IsValid(curIndex)) return;
    FillSlot(*transfer_CurItemSlot, curIndex, false);
    UpdateTransferEquipSlot();
    const int32_t mirrors = Gm().GetEtcCount(kMirror);
    transferPriceTxt->text = "1 (" + std::to_string(mirrors) + ")";
    transferPriceTxt->color = mirrors > 0 ? engine::colors::kWhite : kRed;
    const Item target = ItemAt(curIndex);
    const size_t size = List().size();
    for (size_t i = 0; i < transferItemSlotList.size(); ++i) {
        ItemSlot& slot = *transferItemSlotList[i];
        bool candidate = false;
        // The size test comes before ItemAt, so cells past the end of the list are hidden without
        // a read, and the target cannot be its own source.
        if (i < size && static_cast<int32_t>(i) != curIndex) {
            const Item source = ItemAt(static_cast<int32_t>(i));
            // Fused items pair only with fused ones, unfused with unfused. For a target at +3 a +9
            // source is refused and a +10 one accepted; for a target at +12 the source must be +13
            // or more.
            candidate = (source.union_ > 0) == (target.union_ > 0) &&
                        source.reinforce >= kSourceFrom && source.reinforce > target.reinforce;
        }
        slot.node().SetActive(candidate);
        if (candidate) {
            FillSlot(slot, static_cast<int32_t>(i), true);
            slot.selectImg->SetActive(isSelectTransfer &&
                                      static_cast<int32_t>(i) == transferItemIndex);
        }
    }
}

void Reinforce::UpdateTransferEquipSlot() {
    // transferItemIndex counts only while isSelectTransfer is set, so a position left from an
    // earlier choice is not shown.
    const bool chosen = isSelectTransfer && IsValid(transferItemIndex);
    transfer_SelectItemslot->node().SetActive(chosen);
    if (chosen) FillSlot(*transfer_SelectItemslot, transferItemIndex, false);
}

void Reinforce::Btn_Transfer() {
    if (!transferBox->activeInHierarchy() || IsBusy() || !IsValid(curIndex)) return;
    if (!isSelectTransfer || !IsValid(transferItemIndex)) {
        Message::Notice("이전시킬 장비를 선택해 주세요");
        return;
    }
    if (Gm().GetEtcCount(kMirror) < 1) {
        Message::Notice("재료가 부족합니다");
        return;
    }
    // The overlay is held before the routine starts and let go by the routine's last step.
    HoldOverlay(0);
    transfer_ = StartRoutine(Btn_Transfer_());
}

engine::Routine Reinforce::Btn_Transfer_() {
    GameManager& gm = Gm();
    UiLinks::PlayEffect(scene(), 51);
    transferEffect->SetActive(true);
    float delay = kFirstDelay;
    for (int32_t spin = 0; spin < kTransferSpins; ++spin) {
        UiLinks::PlayEffect(scene(), 50);
        auto& pictures = transferEffectListBox->children();
        // Moving the first picture behind the others turns the row by one place; the empty test
        // guards front().
        if (!pictures.empty()) pictures.front()->SetAsLastSibling();
        co_await engine::Wait(delay);
        // The wait shrinks with the spins, so the row turns faster: about 0.5 s, 0.45 s, 0.4 s,
        // then 0.1 s from the ninth spin on, where the floor holds it.
        delay = std::max(kShortestDelay, delay - kDelayStep);
    }
    UiLinks::PlayEffect(scene(), 52);
    // Both positions are checked again: the record may have changed under a long animation.
    if (IsValid(curIndex) && IsValid(transferItemIndex) && gm.SetEtc(kMirror, -1)) {
        // The mirror is taken by the last test of the condition, so none is spent when either
        // position has become invalid.
        gm.SaveEtcList();
        // The level is read before anything is written: a +37 source and a +12 target end as +0
        // and +37.
        const int32_t moved = ItemAt(transferItemIndex).reinforce;
        SetReinforceAt(curIndex, moved);
        SetReinforceAt(transferItemIndex, 0);
        SaveList();
    }
    // The choice is dropped whether or not the transfer took place.
    isSelectTransfer = false;
    co_await engine::Wait(kAfterTransfer);
    transferEffect->SetActive(false);
    UpdateItemSlotList();
    UpdateCurItemInfoBox();
    transferBox->SetActive(false);
    ReleaseOverlay();
}

}  // namespace game
