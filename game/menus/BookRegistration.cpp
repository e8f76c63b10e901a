// The weapon book's registration: the fused weapons of one kind that may be given up, the
// confirmation, and the registration itself.
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/Weapon.h"
#include "game/menus/Book.h"
#include "game/menus/ItemSlot.h"
#include "game/ui/Message.h"

namespace game {

namespace {
constexpr int32_t kRegisterSound = 77;

// A weapon the book may take: of the kind, fused, neither locked nor worn.
bool IsRegistrable(const Weapon& weapon, int32_t kind) {
    return weapon.weaponIndex == kind && weapon.union_ > 0 && !weapon.isLock && !weapon.isWear;
}
}  // namespace

// The cells are made once and reused by every UpdateSelectBox, which only shows, hides and refills
// them.
void Book::MakeSelectItemSlots() {
    for (int32_t i = 0; i < kSelectItemSlots; ++i) {
        engine::Node& cell = scene().Instantiate("Prefabs/ItemSlot", selectItemContents);
        cell.name = "selectItemSlot[" + std::to_string(i) + "]";
        auto* slot = cell.GetComponent<ItemSlot>();
        // The cell number i is fixed here, while tapped.index is read at the tap and so gives the
        // weapon the cell shows at that moment.
        slot->onTap = [this, i](ItemSlot& tapped) { SelectItem(tapped.index, i); };
        selectItemSlotList.push_back(slot);
    }
}

// Lists the first weapons of the current kind that may be given up, as many as there are cells.
// Fitting weapons at positions 2, 5 and 9 of weaponList fill cells 0, 1 and 2.
void Book::UpdateSelectBox() {
    GameManager& gm = *GameManager::instance;
    const std::string stat = GetWeaponBookStatName(curWeaponIndex);
    selectAddStatStr->text = "+" +
                             gm.GetStatValueStr(stat, GetWeaponBookStatValue(curWeaponIndex)) +
                             gm.GetStatName(stat);
    for (ItemSlot* slot : selectItemSlotList) slot->node().SetActive(false);
    const std::vector<std::string>& weapons = gm.record().weaponList;
    size_t listed = 0;
    for (size_t w = 0; w < weapons.size() && listed < selectItemSlotList.size(); ++w) {
        const Weapon weapon = gm.ConvertWeapon(weapons[w]);
        if (!IsRegistrable(weapon, curWeaponIndex)) continue;
        ItemSlot& slot = *selectItemSlotList[listed++];
        slot.node().SetActive(true);
        slot.Setting(weapon, true);
        // The position in weaponList, not the cell number: registration erases by it.
        slot.index = static_cast<int32_t>(w);
        slot.selectImg->SetActive(false);
    }
    // The cells may now show other weapons, so an earlier choice no longer holds and the button
    // waits for a new tap.
    isSelectItem = false;
    SelectRegistBtn->interactable = false;
}

// Takes two different indexes: weaponListIndex says which weapon to give up, slotIndex which cell
// to mark.
void Book::SelectItem(int32_t weaponListIndex, int32_t slotIndex) {
    isSelectItem = true;
    curSelectItemListIndex = weaponListIndex;
    SelectRegistBtn->interactable = true;
    for (size_t i = 0; i < selectItemSlotList.size(); ++i)
        selectItemSlotList[i]->selectImg->SetActive(static_cast<int32_t>(i) == slotIndex);
}

void Book::Btn_SelectWeaponItem() {
    if (!isSelectItem || !Message::instance) return;
    Message::instance->Setting("등록된 융화장비는 사라지게됩니다\n등록하시겠습니까?", "등록", true);
    Message::onBtn.push_back([this] { Btn_SelectWeaponItem_(); });
}

// Checks everything again, since the record can change while the message is open.
void Book::Btn_SelectWeaponItem_() {
    GameManager& gm = *GameManager::instance;
    PlayerDT& record = gm.record();
    // A negative index turns into a huge size_t, so the range checks below refuse it too.
    const auto at = static_cast<size_t>(curSelectItemListIndex);
    const auto kind = static_cast<size_t>(curWeaponIndex);
    if (!isSelectItem || at >= record.weaponList.size() || kind >= record.weaponBookLevel.size())
        return;
    // The chosen position may hold another weapon by now (locked or worn meanwhile): never take it.
    if (!IsRegistrable(gm.ConvertWeapon(record.weaponList[at]), curWeaponIndex))
        return UpdateSelectBox();
    SoundManager::instance->PlayEffect(kRegisterSound);
    // Erasing moves each later weapon down one position, so the chosen index and those in the
    // cells are out of date from here on. That is why the choice is dropped and the box closed
    // below.
    record.weaponList.erase(record.weaponList.begin() + static_cast<std::ptrdiff_t>(at));
    gm.SaveWeaponList();
    record.weaponBookLevel[kind] += 1;
    gm.SaveWeaponBookLevel();
    isSelectItem = false;
    selectItemSlotBox->SetActive(false);
    UpdateWeaponBookBox();
    // Comes after the level is raised, so the player is set up with the new record.
    gm.player->Setting(false);
}

void Book::Btn_CancelSelectBox() {
    SoundManager::instance->PlayEffect(0);
    selectItemSlotBox->SetActive(false);
}

}  // namespace game
