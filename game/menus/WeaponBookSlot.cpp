/*
 * Builds an entry of the weapon book and passes a press of its button on to the book. The press
 * hands over the weapon kind through the book's shared curWeaponIndex, then opens the selection
 * box.
 */
#include "game/menus/WeaponBookSlot.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/SoundManager.h"
#include "game/menus/Book.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kGlowColor{1, 0.85f, 0.3f, 0.35f};
constexpr engine::Color kRegistColor{0.27f, 0.42f, 0.66f, 1};
}  // namespace

void BuildWeaponBookSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Panel>(UiLayout::kCellColor);
    auto& slot = node.AddComponent<WeaponBookSlot>();
    slot.effectBox = &ui::MakeFill(node, "effectBox", 2);
    slot.effectBox->AddComponent<ui::Panel>(kGlowColor);
    // Picture and button share one centre line: 21 + 72 / 2 = 57 and 8 + 98 / 2 = 57.
    slot.weaponImg = &ui::Make<ui::Image>(node, "weaponImg", {21, 10, 72, 72});
    slot.weaponImg->preserveAspect = true;
    slot.registBtn = &ui::MakeButton(node, "registBtn", {8, 98, 98, 40}, "등록");
    slot.registBtn->node().GetComponent<ui::Image>()->color = kRegistColor;
    // The handler keeps a reference to the slot, so the slot must live as long as the button can
    // be pressed.
    slot.registBtn->Bind("Btn_regist", [&slot] { slot.Btn_regist(); });
}

void WeaponBookSlot::Btn_regist() {
    Book* book = Book::instance;
    // Without a book the press does nothing, not even the sound.
    if (!book) return;
    SoundManager::instance->PlayEffect(0);
    // Set before UpdateSelectBox, which takes no argument and so cannot be told the kind directly.
    book->curWeaponIndex = weaponIndex;
    book->selectItemSlotBox->SetActive(true);
    book->UpdateSelectBox();
}

}  // namespace game
