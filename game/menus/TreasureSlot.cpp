/*
 * Fills and builds the cells of the treasure menu. The builder hangs the parts on a node and
 * stores pointers to them in the slot, so it has to run before Init or Setting, which use those
 * pointers unchecked. Init must precede Setting, because the maximum level is looked up by the
 * index it stores. A tap goes through Btn to the menu, which gets the whole slot.
 */
#include "game/menus/TreasureSlot.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/DataTableManager.h"
#include "game/menus/Treasure.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr float kCell = 96;
}  // namespace

void TreasureSlot::Init(int32_t index, const std::string& imgPath) {
    treasureIndex = index;
    img->SetSprite(imgPath);
}

void TreasureSlot::Setting(int32_t level) {
    const bool owned = level > 0;
    img->color = owned ? engine::colors::kWhite : engine::Color{0, 0, 0, 1};
    slotBtn->interactable = owned;
    if (!owned) {
        levelTxt->text.clear();
        return;
    }
    // The maximum comes from the treasure's table row: level 3 with maxCount 10 reads "Lv. 3/10".
    // An index outside the table falls back to the level itself, "Lv. 3/3".
    const auto& rows = DataTableManager::instance->treasureDT;
    const int32_t maxCount = treasureIndex >= 0 && static_cast<size_t>(treasureIndex) < rows.size()
                                 ? rows[static_cast<size_t>(treasureIndex)].maxCount
                                 : level;
    levelTxt->text = "Lv. " + std::to_string(level) + "/" + std::to_string(maxCount);
}

void TreasureSlot::Btn() {
    if (Treasure::instance) Treasure::instance->OnSlot(*this);
}

void BuildTreasureSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Panel>(UiLayout::kCellColor);
    auto& slot = node.AddComponent<TreasureSlot>();
    slot.slotBtn = &ui::MakeButton(node, "slotBtn", {0, 0, kCell, kCell}, "");
    // The button covers the whole cell, so its own image is made clear to leave the picture
    // visible.
    slot.slotBtn->node().GetComponent<ui::Image>()->color = engine::colors::kClear;
    slot.slotBtn->Bind("Btn", [&slot] { slot.Btn(); });
    // The picture is centred: 14 + 68 + 14 = 96, the cell's width.
    slot.imgBox = &ui::MakeNode(node, "imgBox", {14, 6, 68, 68});
    slot.img = &slot.imgBox->AddComponent<ui::Image>();
    slot.img->preserveAspect = true;
    slot.levelTxt = &ui::Make<ui::Text>(node, "levelTxt", {0, 72, kCell, 22}, "", 16);
}

void BuildTreasureStatSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Text>("", 20, engine::TextAlign::Left);
}

}  // namespace game
