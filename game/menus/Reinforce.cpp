/*
 * Runs the frame of the reinforcement screen: opening, the weapon and necklace tabs, the chosen
 * item and the closing of its sub-boxes. curItem selects which of the record's two lists the
 * helpers work on, and curIndex counts as a choice only while hasTarget is set. Items are stored
 * as text codes, so each helper decodes one, and a change is encoded back into the list. Edits
 * stay in memory until SaveList, and PushList hands the list to the cloud.
 */
#include "game/menus/Reinforce.h"

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/Weapon.h"
#include "game/menus/ItemInfoBox.h"
#include "game/menus/ItemSlot.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {

GameManager& Gm() {
    return *GameManager::instance;
}

}  // namespace

void Reinforce::Awake() {
    if (!RegisterSingleton()) return;
    // Makes the boxes and effects that the lines below and OnDisable switch off, so it has to come
    // first.
    MakeLayout();
    for (engine::Node* box : {reinforceBox, transferBox, unionBox, extractBox, reinforceEffectBox,
                              itemBox, unionSuccessBox})
        box->SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->reinforce = this;
        canvas->SetWidgetToggle(EnumWidget::REINFORCE, node(), [this] { Init(); });
    }
    node().SetActive(false);
}

void Reinforce::OnDisable() {
    ReleaseOverlay();
    transferEffect->SetActive(false);
    unionEffectScreen->SetActive(false);
}

// Only these two block Btn_Cancel. IsBusy adds a running reinforcement, which blocks changing the
// tab or target but can still be cancelled.
bool Reinforce::IsAnimating() const {
    return transfer_.IsRunning() || tryUnion_.IsRunning();
}

bool Reinforce::IsBusy() const {
    return IsAnimating() || tryReinforce_.IsRunning();
}

// The flag records that this screen put the overlay up. ReleaseOverlay acts only on it, so it can
// be called twice, or with nothing held, without touching another screen's overlay.
void Reinforce::HoldOverlay(float colorA) {
    overlayHeld_ = true;
    if (Loading::instance) Loading::instance->LoadingSetting(colorA);
}

void Reinforce::ReleaseOverlay() {
    if (!overlayHeld_) return;
    overlayHeld_ = false;
    if (Loading::instance) Loading::instance->DisableLoading();
}

// --- The open tab's list.

std::vector<std::string>& Reinforce::List() {
    // A reference into the live record: writing through it changes the player's data at once, but
    // nothing is stored until SaveList.
    PlayerDT& r = Gm().record();
    return curItem == EnumItem::NECKLACE ? r.necklaceList : r.weaponList;
}

void Reinforce::SaveList() {
    if (curItem == EnumItem::NECKLACE)
        Gm().SaveNecklaceList();
    else
        Gm().SaveWeaponList();
}

void Reinforce::PushList() {
    FirebaseManager* online = FirebaseManager::instance;
    if (!online) return;
    if (curItem == EnumItem::NECKLACE)
        online->SetNecklaceList();
    else
        online->SetWeaponList();
}

// For a list of three, 0 to 2 pass; negative indices and 3 don't. It picks the list itself because
// List() isn't const.
bool Reinforce::IsValid(int32_t index) const {
    const PlayerDT& r = GameManager::instance->record();
    const auto& list = curItem == EnumItem::NECKLACE ? r.necklaceList : r.weaponList;
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// The index must have passed IsValid. The values are given by position, so their order has to
// match the fields of Item.
Reinforce::Item Reinforce::ItemAt(int32_t index) {
    const std::string& code = List()[static_cast<size_t>(index)];
    if (curItem == EnumItem::NECKLACE) {
        Necklace n = Gm().ConvertNecklace(code);
        return {n.grade, n.level, n.reinforce, n.union_, n.isWear, n.isLock, n.stat};
    }
    Weapon w = Gm().ConvertWeapon(code);
    return {w.grade, w.level, w.reinforce, w.union_, w.isWear, w.isLock, w.stat};
}

// Decodes the item, changes one field and writes the new code over the old one. The caller still
// has to save the list.
void Reinforce::SetReinforceAt(int32_t index, int32_t reinforce) {
    std::string& code = List()[static_cast<size_t>(index)];
    if (curItem == EnumItem::NECKLACE) {
        Necklace n = Gm().ConvertNecklace(code);
        n.reinforce = reinforce;
        code = Gm().ConvertNecklace(n);
    } else {
        Weapon w = Gm().ConvertWeapon(code);
        w.reinforce = reinforce;
        code = Gm().ConvertWeapon(w);
    }
}

void Reinforce::FillSlot(ItemSlot& slot, int32_t index, bool isTouch) {
    const std::string& code = List()[static_cast<size_t>(index)];
    if (curItem == EnumItem::NECKLACE)
        slot.Setting(Gm().ConvertNecklace(code), isTouch);
    else
        slot.Setting(Gm().ConvertWeapon(code), isTouch);
}

// Works on a decoded copy, so the damage at another reinforcement can be previewed, such as the
// next level, without changing the item.
float Reinforce::PerDamage(int32_t index, int32_t reinforce) {
    const std::string& code = List()[static_cast<size_t>(index)];
    if (curItem == EnumItem::NECKLACE) {
        Necklace n = Gm().ConvertNecklace(code);
        n.reinforce = reinforce;
        return Gm().GetNecklacePerDamage(n);
    }
    Weapon w = Gm().ConvertWeapon(code);
    w.reinforce = reinforce;
    return Gm().GetWeaponPerDamage(w);
}

float Reinforce::PerUnionDamage(int32_t index, int32_t reinforce) {
    const std::string& code = List()[static_cast<size_t>(index)];
    if (curItem == EnumItem::NECKLACE) {
        Necklace n = Gm().ConvertNecklace(code);
        n.reinforce = reinforce;
        return Gm().GetNecklacePerUnionDamage(n);
    }
    Weapon w = Gm().ConvertWeapon(code);
    w.reinforce = reinforce;
    return Gm().GetWeaponPerUnionDamage(w);
}

std::string Reinforce::OptionLine(const std::string& key, int32_t grade, int32_t level) {
    GameManager& gm = Gm();
    const float value = curItem == EnumItem::NECKLACE ? gm.GetNecklaceStatValue(key, grade, level)
                                                      : gm.GetWeaponStatValue(key, grade, level);
    return gm.GetStatValueStr(key, value) + " " + gm.GetStatName(key);
}

// Shows one sub-box and hides the other three.
void Reinforce::ShowOnly(engine::Node* box) {
    // Passing null matches none of them and so hides all four.
    for (engine::Node* b : {reinforceBox, transferBox, unionBox, extractBox})
        b->SetActive(b == box);
}

// --- Opening, tabs and the target.

void Reinforce::Init() {
    // Cleared here as well as in the tab's handler, because that handler returns early while
    // something is running.
    itemBox->SetActive(false);
    unionSuccessBox->SetActive(false);
    hasTarget = false;
    Btn_weaponCategory();
}

void Reinforce::Btn_weaponCategory() {
    if (IsBusy()) return;
    curItem = EnumItem::WEAPON;
    // curIndex pointed into the other list, so the old choice must not carry over to this tab.
    hasTarget = false;
    itemBox->SetActive(false);
    UpdateItemSlotList();
}

void Reinforce::Btn_NecklaceCategory() {
    if (IsBusy()) return;
    curItem = EnumItem::NECKLACE;
    hasTarget = false;
    itemBox->SetActive(false);
    UpdateItemSlotList();
}

void Reinforce::UpdateItemSlotList() {
    const CanvasManager* canvas = CanvasManager::instance;
    const engine::Color on = canvas ? canvas->menuColorOn : engine::Color{1, 1, 1, 0.392f};
    const engine::Color off = canvas ? canvas->menuColorOff : engine::Color{1, 1, 1, 0.852f};
    const auto open = static_cast<size_t>(curItem);
    for (size_t i = 0; i < categoryImg.size(); ++i) {
        // Picture and label take opposite colours, so the label stands out from its tab whether
        // open or not.
        categoryImg[i]->color = i == open ? on : off;
        categoryTxt[i]->color = i == open ? off : on;
    }
    const size_t size = List().size();
    for (size_t i = 0; i < itemSlotList.size(); ++i) {
        ItemSlot& slot = *itemSlotList[i];
        // The slots are a fixed set: those past the end of the list are hidden, and only the ones
        // in use are filled.
        slot.node().SetActive(i < size);
        if (i < size) FillSlot(slot, static_cast<int32_t>(i), true);
        // hasTarget is tested too, since curIndex keeps its old value after a choice is dropped
        // and would mark the wrong item.
        slot.selectImg->SetActive(hasTarget && static_cast<int32_t>(i) == curIndex);
    }
}

void Reinforce::SelectTarget(ItemSlot& slot) {
    // A slot may hold an index the list no longer has, so it is checked before it becomes the
    // target.
    if (IsBusy() || !IsValid(slot.index)) return;
    curIndex = slot.index;
    hasTarget = true;
    UpdateCurItemInfoBox();
    itemBox->SetActive(true);
    for (ItemSlot* s : itemSlotList) s->selectImg->SetActive(s == &slot);
}

void Reinforce::UpdateCurItemInfoBox() {
    if (!IsValid(curIndex)) return;
    const std::string& code = List()[static_cast<size_t>(curIndex)];
    if (curItem == EnumItem::NECKLACE)
        curItemInfoBox->NecklaceSetting(Gm().ConvertNecklace(code));
    else
        curItemInfoBox->WeaponSetting(Gm().ConvertWeapon(code));
}

void Reinforce::Btn_Cancel() {
    if (IsAnimating()) return;
    UiLinks::PlayEffect(scene(), 0);
    // One press closes one layer: an open sub-box goes first and the screen stays. Only with none
    // open does the press reach the canvas.
    for (engine::Node* box : {reinforceBox, transferBox, unionBox, extractBox}) {
        if (box->activeSelf()) {
            // Repeated reinforcement is stopped before its box disappears, so it doesn't go on
            // unseen.
            if (box == reinforceBox) StopContinuous();
            box->SetActive(false);
            return;
        }
    }
    if (CanvasManager::instance) CanvasManager::instance->EnableWidget(EnumWidget::REINFORCE);
}

}  // namespace game
