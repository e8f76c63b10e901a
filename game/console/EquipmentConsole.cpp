/*
 * Reports what the bag and workshop screens are showing, as JSON for two console state sections.
 * Registration stores a callback per section, and each callback looks up its screen's singleton
 * when it runs, so a screen created or closed later is picked up. A missing or inactive screen
 * yields null instead of an empty object. Counts, prices and chances are the label texts as
 * displayed, not parsed numbers, and all reading goes through const access.
 */
#include "game/console/EquipmentConsole.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/console/Console.h"
#include "game/core/EnumItem.h"
#include "game/menus/Inventory.h"
#include "game/menus/ItemInfoBox.h"
#include "game/menus/Reinforce.h"

namespace game {

namespace {

// Any value other than WEAPON and NECKLACE falls to ETC, so a newly added kind would also be
// reported as ETC until it gets a case.
const char* TabName(EnumItem item) {
    switch (item) {
        case EnumItem::WEAPON:
            return "WEAPON";
        case EnumItem::NECKLACE:
            return "NECKLACE";
        default:
            return "ETC";
    }
}

// The names of the nodes of `boxes` that are shown, in order.
nlohmann::json Shown(std::initializer_list<const engine::Node*> boxes) {
    // Starting from an explicit array makes the result [] when no box is shown; a
    // default-constructed value would be null.
    nlohmann::json names = nlohmann::json::array();
    for (const engine::Node* box : boxes)
        if (box->activeSelf()) names.push_back(box->name);
    return names;
}

nlohmann::json InventoryState() {
    const Inventory* bag = Inventory::instance;
    if (!bag || !bag->node().activeSelf()) return nullptr;
    // The index counts as a selection just while the info box is up; otherwise null is reported,
    // so an old curIndex does not look like a choice.
    const bool selected = bag->curItemInfoBox->node().activeSelf();
    // The count joins two label strings and does not add them: labels 3 and 40 would give 340. The
    // ETC tab reports null.
    const bool equip = bag->curItem != EnumItem::ETC;
    return {
        {"tab", TabName(bag->curItem)},
        {"selected", selected ? nlohmann::json(bag->curIndex) : nlohmann::json(nullptr)},
        {"count", equip ? nlohmann::json(bag->weaponCountTxt->text + bag->maxInvenCountTxt->text)
                        : nlohmann::json(nullptr)},
        {"open", Shown({bag->weaponBtnBox, bag->etcBtnBox, bag->allSellBtnBox, bag->sellBox,
                        bag->autoSellBox})}};
}

nlohmann::json EnhancingState(const Reinforce& shop) {
    if (!shop.reinforceBox->activeSelf()) return nullptr;
    return {{"chance", shop.randTxt->text},
            {"price", shop.goldTxt->text},
            {"powder", shop.randUpToggle->isOn()},
            {"charm", shop.guardToggle->isOn()},
            {"continuous", shop.continuToggle->isOn()},
            {"tryable", shop.reinforceBtn->node().activeSelf() && shop.reinforceBtn->interactable}};
}

nlohmann::json ReinforceState() {
    const Reinforce* shop = Reinforce::instance;
    // The pointer test must come first, because node() is called through it.
    if (!shop || !shop->node().activeSelf()) return nullptr;
    return {{"tab", TabName(shop->curItem)},
            {"target", shop->hasTarget ? nlohmann::json(shop->curIndex) : nlohmann::json(nullptr)},
            {"open", Shown({shop->reinforceBox, shop->transferBox, shop->unionBox, shop->extractBox,
                            shop->reinforceEffectBox, shop->unionSuccessBox})},
            {"busy", shop->IsBusy()},
            {"enhancing", EnhancingState(*shop)}};
}

}  // namespace

void RegisterEquipmentConsole(Console& console) {
    console.AddStateSection("inventory", [] { return InventoryState(); });
    console.AddStateSection("reinforce", [] { return ReinforceState(); });
}

}  // namespace game
