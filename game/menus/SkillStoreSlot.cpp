/*
 * Builds a position of the skill store and carries out its purchase. The cell stores its place in
 * the row of offers, while the skill on sale is read from the player's record at the moment of the
 * tap. A purchase passes its checks first, then takes gold and perhaps a book, raises the level,
 * empties the offer, saves and has the menu redraw the store.
 */
#include "game/menus/SkillStoreSlot.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/menus/Skill.h"
#include "game/ui/Message.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {

constexpr engine::Color kBuyColor{0.27f, 0.42f, 0.66f, 1};
constexpr const char* kSkillBook = "Etc7";

}  // namespace

void BuildSkillStoreSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Image>().color = UiLayout::kCellColor;
    auto& slot = node.AddComponent<SkillStoreSlot>();
    slot.skillImg = &ui::Make<ui::Image>(node, "skillImg", {8, 8, 72, 72});
    slot.skillImg->preserveAspect = true;
    slot.nameTxt = &ui::Make<ui::Text>(node, "nameTxt", {86, 6, 150, 30}, "", 20);
    slot.purchaseBtn = &ui::MakeButton(node, "purchaseBtn", {86, 40, 150, 44}, "");
    slot.purchaseBtn->node().GetComponent<ui::Image>()->color = kBuyColor;
    slot.purchaseBtn->Bind("Btn_Purchase", [&slot] { slot.Btn_Purchase(); });
    // Coin, price and book icon share this box, so hiding it clears the button in one step; the
    // book icon can also be hidden alone.
    slot.priceBox = &ui::MakeFill(slot.purchaseBtn->node(), "priceBox");
    ui::Make<ui::Image>(*slot.priceBox, "goldImg", {4, 9, 26, 26}, "Sprite/UI/Gold");
    slot.priceTxt = &ui::Make<ui::Text>(*slot.priceBox, "priceTxt", {30, 4, 84, 36}, "", 20,
                                        engine::TextAlign::Center);
    slot.etc7Box =
        &ui::Make<ui::Image>(*slot.priceBox, "etc7Box", {116, 7, 30, 30}, "Sprite/Etc/Etc7").node();
    slot.LockImg =
        &ui::Make<ui::Image>(node, "LockImg", {20, 16, 48, 48}, "Sprite/Icon/Lock").node();
}

void SkillStoreSlot::Btn_Purchase() {
    GameManager& gm = *GameManager::instance;
    PlayerDT& record = gm.record();
    const auto position = static_cast<size_t>(slotIndex);
    // A negative slotIndex turns into a huge number in the cast, so this one test covers both
    // ends.
    if (position >= record.skillStoreList.size()) return;
    // The offer as the record holds it, whatever the cell showed last.
    const int32_t offer = record.skillStoreList[position];
    if (!Skill::IsSkill(offer) || static_cast<size_t>(offer) >= record.skillList.size())
        return;  // bought already
    const int32_t level = Skill::LevelOf(record, offer);
    if (level >= Skill::kMaxSkillLevel) return Message::Notice("충분히 강합니다");
    // Judged by the level before the purchase: going from 9 to 10 needs no book, going from 10 to
    // 11 takes one.
    const bool needsBook = level >= Skill::kEtc7FromLevel;
    if (needsBook && gm.GetEtcCount(kSkillBook) <= 0) return Message::Notice("재료가 부족합니다");
    // Gold comes last among the checks because a successful SubGold already takes it; a refusal
    // after this point would cost the player gold for nothing.
    if (!gm.SubGold(gm.GetSkillPrice(level))) return Message::Notice("골드가 부족합니다");
    SoundManager::instance->PlayEffect(4);
    gm.SaveGold();
    if (needsBook) {
        gm.SetEtc(kSkillBook, -1);
        gm.SaveEtcList();
    }
    record.skillList[static_cast<size_t>(offer)] = level + 1;
    // With the offer emptied, another tap on this position ends at the IsSkill test above.
    record.skillStoreList[position] = PlayerDT::kEmptySlot;
    gm.SaveSkillList();
    gm.SaveSkillStoreList();
    if (Skill::instance) Skill::instance->UpdateSkillStoreSlotList();
}

}  // namespace game
