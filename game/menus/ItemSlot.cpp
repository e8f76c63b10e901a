/*
 * Builds the cell of an item list and fills it for one weapon, necklace or material. BuildItemSlot
 * creates the parts and stores their pointers, so it must run before any Setting call. Weapons and
 * necklaces set their own picture and go on to Equipment for the rest, while materials fill the
 * cell directly. A tap travels from the button through Btn to the owner's onTap.
 */
#include "game/menus/ItemSlot.h"

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/records/Etc.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/Weapon.h"
#include "game/data/EtcDT.h"
#include "game/data/NecklaceDT.h"
#include "game/data/WeaponDT.h"
#include "game/menus/ItemColors.h"

namespace game {

namespace {

// Side of the square cell; the parts are placed relative to it, so most follow when it changes.
constexpr float kSide = 76;
// Below this grade the same-option badge stays off, however many options match.
constexpr int32_t kBadgeFromGrade = 4;
constexpr int32_t kSameOptionBadge = 3;
constexpr engine::Color kMarkColor{1, 0.85f, 0.2f, 1};
constexpr engine::Color kWell{0.12f, 0.13f, 0.17f, 1};

// A small badge: a coloured square with one letter ("착" worn, "잠" locked, "융" fused).
engine::Node& Mark(engine::Node& parent, const char* name, engine::RectF rect, const char* letter,
                   engine::Color color) {
    engine::Node& node = engine::ui::MakeNode(parent, name, rect);
    node.AddComponent<engine::ui::Image>("", color);
    // A mark with an empty letter is just a coloured square, without a text node.
    if (*letter)
        engine::ui::Make<engine::ui::Text>(node, "Text", {0, 0, rect.w, rect.h}, letter, 14).color =
            engine::colors::kBlack;
    // Marks start hidden, so a fresh cell shows none until something switches them on.
    node.SetActive(false);
    return node;
}

}  // namespace

void BuildItemSlot(engine::Node& node) {
    namespace ui = engine::ui;
    node.AddComponent<ui::RectTransform>().SetRect(0, 0, kSide, kSide);
    auto& slot = node.AddComponent<ItemSlot>();
    slot.slotImg = &ui::Make<ui::Image>(node, "slotImg", {0, 0, kSide, kSide});
    // The grade shows as the frame around a dark well that holds the picture.
    ui::Make<ui::Image>(node, "slotWell", {4, 4, kSide - 8, kSide - 8}, "", kWell);
    slot.itemImg = &ui::Make<ui::Image>(node, "itemImg", {8, 8, kSide - 16, kSide - 16});
    slot.itemImg->preserveAspect = true;
    slot.reinforceTxt = &ui::Make<ui::Text>(node, "reinforceTxt", {4, 2, kSide - 8, 22}, "", 16,
                                            engine::TextAlign::Left);
    ui::Make<ui::Image>(node, "countBack", {4, kSide - 22, kSide - 8, 18}, "",
                        engine::Color{0, 0, 0, 0.55f});
    slot.countTxt = &ui::Make<ui::Text>(node, "countTxt", {4, kSide - 23, kSide - 8, 20}, "", 15,
                                        engine::TextAlign::Right);
    slot.wearImg = &Mark(node, "wearImg", {kSide - 24, 2, 22, 22}, "착", kMarkColor);
    slot.lockBox =
        &Mark(node, "lockBox", {2, 22, 20, 20}, "잠", engine::Color{0.85f, 0.85f, 0.9f, 1});
    slot.unionBox =
        &Mark(node, "unionBox", {kSide - 24, 26, 22, 22}, "융", engine::Color{0, 1, 1, 1});
    slot.optionBox =
        &Mark(node, "optionBox", {2, kSide - 26, 24, 24}, "", engine::Color{0.6f, 0, 0.8f, 0.9f});
    slot.optionTxt = &ui::Make<ui::Text>(*slot.optionBox, "optionTxt", {0, 0, 24, 24}, "", 15);
    // None of the Setting methods touches this mark; whoever handles the selection has to switch
    // it.
    slot.selectImg =
        &Mark(node, "selectImg", {0, 0, kSide, kSide}, "", engine::Color{1, 1, 1, 0.35f});
    // Covers the whole cell, so a tap anywhere on it counts.
    auto& btn = ui::Make<ui::Button>(node, "Btn", {0, 0, kSide, kSide});
    // Captures the component by reference, which is valid only while this node keeps it.
    btn.Bind("Btn", [&slot] { slot.Btn(); });
    slot.btn = &btn;
}

int32_t ItemSlot::Quality(int32_t level) {
    // The cast cuts the fraction off: 499 gives 99, not 100. Values over 100 are normal, as level
    // 750 gives 150.
    return static_cast<int32_t>(static_cast<float>(level) / 500.0f * 100.0f);
}

int32_t ItemSlot::SameOptionCount(const std::vector<std::string>& stat) {
    std::map<std::string, int32_t> counts;
    int32_t most = 0;
    // A new key starts at 0, so each step yields that key's count so far. Options a, b, a, a count
    // 1, 1, 2, 3 and return 3; a, a, b reach only 2 and return 0.
    for (const std::string& key : stat) most = std::max(most, ++counts[key]);
    return most >= kSameOptionBadge ? most : 0;
}

// Sets the kind and picture, then leaves frame, texts and marks to Equipment. `index` and onTap
// are not touched and belong to the list's owner.
void ItemSlot::Setting(const Weapon& weapon, bool isTouch_) {
    isTouch = isTouch_;
    item = EnumItem::WEAPON;
    ItemColors::ShowPicture(*itemImg, ItemColors::WeaponRow(weapon.weaponIndex).sprPath);
    Equipment(weapon.grade, weapon.reinforce, weapon.level, weapon.union_, weapon.isWear,
              weapon.isLock, weapon.stat);
}

void ItemSlot::Setting(const Necklace& necklace, bool isTouch_) {
    isTouch = isTouch_;
    item = EnumItem::NECKLACE;
    ItemColors::ShowPicture(*itemImg, ItemColors::NecklaceRow(necklace.index).sprPath);
    Equipment(necklace.grade, necklace.reinforce, necklace.level, necklace.union_, necklace.isWear,
              necklace.isLock, necklace.stat);
}

// Sets each mark on or off every time, so a cell can be refilled without traces of the previous
// item.
void ItemSlot::Equipment(int32_t grade, int32_t reinforce, int32_t level, int32_t union_,
                         bool isWear, bool isLock, const std::vector<std::string>& stat) {
    slotImg->color = ItemColors::Grade(grade);
    // An unreinforced item hides the text, so the "+0" written next is not seen.
    reinforceTxt->node().SetActive(reinforce > 0);
    reinforceTxt->text = "+" + std::to_string(reinforce);
    countTxt->node().SetActive(true);
    countTxt->text = std::to_string(Quality(level)) + "%";
    wearImg->SetActive(isWear);
    lockBox->SetActive(isLock);
    unionBox->SetActive(union_ > 0);
    // The options are counted only from the badge grade up; 0 hides the badge along with its
    // number.
    int32_t same = grade >= kBadgeFromGrade ? SameOptionCount(stat) : 0;
    optionBox->SetActive(same > 0);
    optionTxt->text = std::to_string(same);
}

// The corner that shows quality for equipment shows the number of pieces here. The equipment marks
// are switched off explicitly, because the cell may have held a weapon before.
void ItemSlot::Setting(const Etc& etc, bool isTouch_) {
    isTouch = isTouch_;
    item = EnumItem::ETC;
    const EtcDT& row = ItemColors::EtcRow(etc.index);
    slotImg->color = ItemColors::Grade(row.grade);
    ItemColors::ShowPicture(*itemImg, row.sprPath);
    countTxt->node().SetActive(true);
    countTxt->text = std::to_string(etc.count);
    reinforceTxt->node().SetActive(false);
    wearImg->SetActive(false);
    lockBox->SetActive(false);
    unionBox->SetActive(false);
    optionBox->SetActive(false);
}

void ItemSlot::Btn() {
    if (!isTouch) return;
    // Calling an empty std::function throws, so a cell without a handler ignores the tap.
    if (onTap) onTap(*this);
}

}  // namespace game
