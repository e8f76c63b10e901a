/*
 * Builds the `skill` state from what the open skill menu displays: the worn slots, the level
 * texts, the info box and, on the store tab, the goods on sale. The texts and pictures are read
 * from the widgets themselves, so the state shows what the player sees and not a separate
 * calculation. The whole section is null while the menu is absent or closed, and the helpers rely
 * on that check, taking the menu by reference.
 */
#include "game/console/SkillConsole.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/console/Console.h"
#include "game/menus/Skill.h"
#include "game/menus/SkillSlot.h"
#include "game/menus/SkillStoreSlot.h"

namespace game {

namespace {

nlohmann::json WearSlots(const Skill& menu) {
    nlohmann::json slots = nlohmann::json::array();
    for (int32_t i = 0; i < Skill::kWearSlots; ++i) {
        // The lock boxes are numbered from one: index 1 uses box 2 and index 2 uses box 3. The
        // first slot has no lock, so its null pointer makes `locked` false below.
        const engine::Node* lock = i == 1   ? menu.skillSlotLockBox2
                                   : i == 2 ? menu.skillSlotLockBox3
                                            : nullptr;
        // The picture is null when its image node is switched off, so a sprite still set on a
        // hidden image is not reported as a worn skill.
        slots.push_back({{"level", menu.wearSkillLevel[i]->text},
                         {"name", menu.wearSkillName[i]->text},
                         {"picture", menu.wearSkillImg[i]->node().activeSelf()
                                         ? nlohmann::json(menu.wearSkillImg[i]->sprite())
                                         : nullptr},
                         {"locked", lock && lock->activeSelf()},
                         {"choosing", menu.selectSkillSlotEffect[i]->activeSelf()}});
    }
    return slots;
}

nlohmann::json StoreRow(const Skill& menu) {
    nlohmann::json row = nlohmann::json::array();
    for (const SkillStoreSlot* slot : menu.skillStoreSlotList) {
        if (!slot->node().activeSelf()) continue;
        // A shown lock image marks the item as bought. Its skill then becomes null and its name
        // and price empty, while position, the etc7 flag and the button's state are still given.
        const bool bought = slot->LockImg->activeSelf();
        row.push_back(
            {{"position", slot->slotIndex},
             {"skill", bought ? nlohmann::json(nullptr) : nlohmann::json(slot->skillIndex)},
             {"name", bought ? "" : slot->nameTxt->text},
             {"price", bought ? "" : slot->priceTxt->text},
             {"etc7", slot->etc7Box->activeSelf()},
             {"buyable", slot->purchaseBtn->interactable}});
    }
    return row;
}

nlohmann::json InfoBox(const Skill& menu) {
    // A closed box gives null, so the last skill looked at is not mistaken for a current choice.
    if (!menu.skillInfoBox->activeSelf()) return nullptr;
    return {{"skill", menu.curSkillIndex},
            {"name", menu.info_nameTxt->text},
            {"level", menu.info_levelTxt->text},
            {"category", menu.info_categoryTxt->text},
            {"explain", menu.info_explainTxt->text},
            {"wearBtn", menu.info_wearBtnTxt->text},
            {"wearBtnImg", menu.info_wearBtnImg->sprite()},
            {"wearable", menu.info_wearBtn->interactable}};
}

nlohmann::json SkillState() {
    const Skill* menu = Skill::instance;
    if (!menu || !menu->node().activeSelf()) return nullptr;
    nlohmann::json levels = nlohmann::json::array();
    // Levels follow the order of skillSlotList, hidden slots included, so entry n belongs to slot
    // n.
    for (const SkillSlot* slot : menu->skillSlotList) levels.push_back(slot->levelTxt->text);
    const bool isStore = menu->skillStoreBox->activeSelf();
    // The store row is null on the book tab, unlike an empty array, which means the store is open
    // with no slot shown.
    return {{"tab", isStore ? "store" : "book"},
            {"wear", WearSlots(*menu)},
            {"levels", levels},
            {"selecting", menu->isSelectSkillSlot},
            {"info", InfoBox(*menu)},
            {"resetPrice", menu->resetPriceTxt->text},
            {"store", isStore ? StoreRow(*menu) : nlohmann::json(nullptr)}};
}

}  // namespace

void RegisterSkillConsole(Console& console) {
    console.AddStateSection("skill", [] { return SkillState(); });
}

}  // namespace game
