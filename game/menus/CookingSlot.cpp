/*
 * Builds a dish's cell and fills it from a table row. BuildCookingSlot makes the widgets and
 * stores their pointers in the slot, so it has to run before Init, which writes through them. The
 * buy button calls Btn, which hands the index to the Cooking menu; the purchase and the switch
 * between price and lock happen there.
 */
#include "game/menus/CookingSlot.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/data/CookingDT.h"
#include "game/menus/Cooking.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kLockColor{0.02f, 0.02f, 0.03f, 0.7f};
constexpr engine::Color kBadgeColor{0.55f, 0.2f, 0.6f, 1};
}  // namespace

// The index kept here is what Btn later sends to Purchase, so it has to be the row's place in the
// table.
void CookingSlot::Init(int32_t index, const CookingDT& row) {
    cookingIndex = index;
    cookingImg->SetSprite(row.sprPath);
    nameTxt->text = row.name;
    explainTxt->text = row.explain;
    // isCoin only picks the picture here; Purchase passes the same flag to the payment, so the two
    // agree.
    priceImg->SetSprite(std::string("Sprite/") + (row.isCoin ? "GoldBar" : "Gold"));
    priceTxt->text = GameManager::instance->ToSimpleString(row.price);
    unlimitedImgBox->SetActive(row.isUnlimited);
}

void CookingSlot::Btn() {
    if (Cooking::instance) Cooking::instance->Purchase(cookingIndex);
}

void BuildCookingSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Panel>(UiLayout::kCellColor);
    auto& slot = node.AddComponent<CookingSlot>();
    slot.cookingImg = &ui::Make<ui::Image>(node, "cookingImg", {8, 10, 84, 84});
    slot.cookingImg->preserveAspect = true;
    slot.nameTxt =
        &ui::Make<ui::Text>(node, "nameTxt", {100, 6, 200, 34}, "", 24, engine::TextAlign::Left);
    slot.explainTxt = &ui::Make<ui::Text>(node, "explainTxt", {100, 40, 200, 60}, "", 17,
                                          engine::TextAlign::Left);
    // The badge sits on the picture's corner, clear of the longest names.
    slot.unlimitedImgBox = &ui::MakeNode(node, "unlimitedImgBox", {4, 4, 56, 24});
    slot.unlimitedImgBox->AddComponent<ui::Panel>(kBadgeColor);
    ui::Make<ui::Text>(*slot.unlimitedImgBox, "Text", {0, 0, 56, 24}, "무한", 15);

    // Wide enough for the dearest dish written out in full ("5,000,000,000,000").
    slot.purchaseBtnBox = &ui::MakeNode(node, "purchaseBtnBox", {306, 22, 166, 60});
    // The lambda refers to the component itself, not to a copy, so the slot must outlive its
    // button.
    ui::MakeButton(*slot.purchaseBtnBox, "Btn", {0, 0, 166, 60}, "").Bind("Btn", [&slot] {
        slot.Btn();
    });
    slot.priceImg = &ui::Make<ui::Image>(*slot.purchaseBtnBox, "priceImg", {6, 16, 28, 28});
    slot.priceTxt = &ui::Make<ui::Text>(*slot.purchaseBtnBox, "priceTxt", {34, 0, 130, 60}, "", 16);
    slot.priceTxt->wrap = false;

    // Covers the whole cell; Cooking shows it when it hides the buy button. The lock is centred
    // where that button was: 367 + 22 and 306 + 83 both give 389.
    slot.lockBox = &ui::MakeFill(node, "lockBox");
    slot.lockBox->AddComponent<ui::Panel>(kLockColor);
    ui::Make<ui::Image>(*slot.lockBox, "lockImg", {367, 12, 44, 44}, "Sprite/Icon/Lock");
    ui::Make<ui::Text>(*slot.lockBox, "Text", {306, 60, 166, 32}, "보유 중", 20);
}

}  // namespace game
