/*
 * Builds a costume's cell and fills it from a table row. BuildDressSlot has to run first, since
 * Init writes through the pointers it stores. A tap on the cell goes through Btn to the DressRoom,
 * which chooses the costume and decides which of the cell's boxes are shown: the frame, the price,
 * the owned mark or the worn mark.
 */
#include "game/menus/DressSlot.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/data/DressDT.h"
#include "game/menus/DressRoom.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kSelectColor{1, 0.85f, 0.2f, 1};
constexpr engine::Color kOwnedColor{0.1f, 0.45f, 0.2f, 0.9f};
constexpr engine::Color kWearColor{0.2f, 0.45f, 0.9f, 0.95f};
constexpr float kCellWidth = 112, kCellHeight = 150;
}  // namespace

void DressSlot::Init(int32_t index, const DressDT& row) {
    // Besides being sent on a tap, the index is how DressRoom finds the slot's row and compares it
    // with the chosen and worn costumes.
    dressIndex = index;
    dressImg->SetSprite(row.sprPath);
    nameTxt->text = row.korName;
    priceImg->SetSprite(std::string("Sprite/") + (row.isCoin ? "GoldBar" : "Gold"));
    priceTxt->text = GameManager::instance->ToSimpleString(row.price);
}

void DressSlot::Btn() {
    if (DressRoom::instance) DressRoom::instance->OnSlot(dressIndex);
}

void BuildDressSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Panel>(UiLayout::kCellColor);
    auto& slot = node.AddComponent<DressSlot>();
    slot.selectBox = &ui::MakeFill(node, "selectBox");
    // Clear inside, so that only the border of 4 shows around the chosen cell.
    auto& frame = slot.selectBox->AddComponent<ui::Panel>(engine::colors::kClear);
    frame.borderColor = kSelectColor;
    frame.borderWidth = 4;
    auto& btn = ui::MakeButton(node, "Btn", {0, 0, kCellWidth, kCellHeight}, "");
    // The button covers the whole cell; its image is made clear so that the panel beneath still
    // shows.
    btn.node().GetComponent<ui::Image>()->color = engine::colors::kClear;
    btn.Bind("Btn", [&slot] { slot.Btn(); });
    slot.dressImg = &ui::Make<ui::Image>(node, "dressImg", {16, 8, 80, 80});
    slot.dressImg->preserveAspect = true;
    slot.nameTxt = &ui::Make<ui::Text>(node, "nameTxt", {0, 88, kCellWidth, 28}, "", 18);
    slot.priceBox = &ui::MakeNode(node, "priceBox", {0, 116, kCellWidth, 30});
    // Room for the dearest costume written out in full ("1,500,000,000").
    slot.priceImg = &ui::Make<ui::Image>(*slot.priceBox, "priceImg", {4, 4, 22, 22});
    slot.priceTxt = &ui::Make<ui::Text>(*slot.priceBox, "priceTxt", {24, 0, 88, 30}, "", 13);
    slot.priceTxt->wrap = false;
    // Shares the price's place; UpdateDressSlotList shows one or the other by ownership.
    slot.lockBox = &ui::MakeNode(node, "lockBox", {0, 116, kCellWidth, 30});
    slot.lockBox->AddComponent<ui::Panel>(kOwnedColor);
    ui::Make<ui::Text>(*slot.lockBox, "Text", {0, 0, kCellWidth, 30}, "보유", 16);
    slot.wearBox = &ui::MakeNode(node, "wearBox", {4, 4, 48, 24});
    slot.wearBox->AddComponent<ui::Panel>(kWearColor);
    ui::Make<ui::Text>(*slot.wearBox, "Text", {0, 0, 48, 24}, "착용", 14);
}

}  // namespace game
