/*
 * Builds one row of the armed-stat box and handles its two buttons. The lock belongs to the preset
 * shown in TopMenu, while the level lives in the player's record and does not depend on the
 * preset. Both handlers change the data, save it and then ask TopMenu to redraw the box, so the
 * row never writes its own texts.
 */
#include "game/ui/ArmedStatSlot.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/ui/TopMenu.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kUpColor{0.27f, 0.42f, 0.66f, 1};
constexpr engine::Color kLockOn{0.85f, 0.72f, 0.38f, 0.35f};
// First index of these levels in the record's stat list: slot 0 uses 24, slot 2 uses 26.
constexpr int32_t kArmedLevel = 24;  // + slot
// An upgrade at 999 still goes through and gives 1000; at 1000 it is refused.
constexpr int32_t kMaxArmedLevel = 1000;
}  // namespace

// Leaves the texts empty and slotIndex at 0; the owner sets the index and the texts afterwards.
void BuildArmedStatSlot(engine::Node& node) {
    node.AddComponent<ui::Panel>(UiLayout::kCellColor);
    auto& slot = node.AddComponent<ArmedStatSlot>();
    slot.lockBox = &ui::MakeFill(node, "lockBox");
    slot.lockBox->AddComponent<ui::Panel>(kLockOn);
    ui::Make<ui::Image>(*slot.lockBox, "lockImg", {440, 4, 24, 24}, "Sprite/Icon/Lock");
    slot.levelTxt =
        &ui::Make<ui::Text>(node, "levelTxt", {8, 4, 90, 30}, "", 20, engine::TextAlign::Left);
    slot.valueTxt =
        &ui::Make<ui::Text>(node, "valueTxt", {8, 34, 200, 30}, "", 20, engine::TextAlign::Left);
    // The handler captures the slot itself, not its index, so a slotIndex assigned after building
    // is the one used at the press.
    ui::MakeButton(node, "Btn_Lock", {214, 10, 70, 50}, "잠금").Bind("Btn_Lock", [&slot] {
        slot.Btn_Lock();
    });
    auto& up = ui::MakeButton(node, "Btn_Upgrade", {292, 10, 150, 50}, "");
    up.node().GetComponent<ui::Image>()->color = kUpColor;
    up.Bind("Btn_Upgrade", [&slot] { slot.Btn_Upgrade(); });
    // Groups the coin and the price under one node, so both can be shown or hidden together.
    slot.priceBox = &ui::MakeFill(up.node(), "priceBox");
    ui::Make<ui::Image>(*slot.priceBox, "goldImg", {6, 12, 26, 26}, "Sprite/UI/Gold");
    slot.priceTxt = &ui::Make<ui::Text>(*slot.priceBox, "priceTxt", {34, 6, 112, 38}, "", 20,
                                        engine::TextAlign::Center);
}

void ArmedStatSlot::Btn_Lock() {
    TopMenu* menu = TopMenu::instance;
    if (!menu) return;
    GameManager& gm = *GameManager::instance;
    SoundManager::instance->PlayEffect(24);
    // No on or off value is passed, so the new state is decided inside this call.
    gm.SetArmedCustomStatLock(menu->curArmedCustomIndex, slotIndex);
    gm.SaveArmedCustom();
    menu->UpdateArmedBox(menu->curArmedCustomIndex);
}

void ArmedStatSlot::Btn_Upgrade() {
    TopMenu* menu = TopMenu::instance;
    if (!menu) return;
    GameManager& gm = *GameManager::instance;
    // A reference into the record: raising it below changes the stored level directly.
    int32_t& level = gm.record().stat.at(static_cast<size_t>(kArmedLevel + slotIndex));
    // The cap is tested first, so no gold is taken at the maximum. The price is worked out from
    // the level before the raise.
    if (level >= kMaxArmedLevel || !gm.SubGold(TopMenu::GetArmedUpPrice(slotIndex, level))) return;
    SoundManager::instance->PlayEffect(4);
    gm.SaveGold();
    level += 1;
    gm.SaveStat(kArmedLevel + slotIndex);
    menu->UpdateArmedBox(menu->curArmedCustomIndex);
    // Comes last, when the record already holds the new level.
    gm.player->Setting(false);
}

}  // namespace game
