/*
 * Builds the detail box of an item and fills it for a weapon, a necklace or a material.
 * BuildItemInfoBox must run first, because it sets the part pointers that the Setting methods use
 * without a check. Each Setting method looks up the item's table row, passes the common parts to
 * Head, and then writes the remaining lines; weapons and necklaces share EquipLines for that. One
 * box is reused for all kinds, so each method also blanks the lines its kind does not have.
 */
#include "game/menus/ItemInfoBox.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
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
#include "game/menus/ItemSlot.h"

namespace game {

namespace {

constexpr float kPicture = 110;
constexpr float kLine = 28;
// Texts start 30 right of the picture's width; as the picture sits at 12, the gap is 18.
constexpr float kTextX = kPicture + 30;

engine::ui::Text& Line(engine::Node& parent, const char* name, engine::RectF rect, int size = 20) {
    return engine::ui::Make<engine::ui::Text>(parent, name, rect, "", size,
                                              engine::TextAlign::Left);
}

GameManager& Gm() {
    return *GameManager::instance;
}

// The key selects both the number's format and the label, so value and name cannot drift apart.
std::string StatLine(const std::string& key, float value) {
    return Gm().GetStatValueStr(key, value) + " " + Gm().GetStatName(key);
}

}  // namespace

void BuildItemInfoBox(engine::Node& node) {
    namespace ui = engine::ui;
    node.AddComponent<ui::Panel>(engine::Color{0.08f, 0.09f, 0.12f, 1});
    auto& box = node.AddComponent<ItemInfoBox>();
    box.slotImg = &ui::Make<ui::Image>(node, "slotImg", {12, 12, kPicture, kPicture});
    // Inset by 6 on every side, so slotImg, which carries the grade colour, remains visible as a
    // rim.
    ui::Make<ui::Image>(node, "slotWell", {18, 18, kPicture - 12, kPicture - 12}, "",
                        engine::Color{0.12f, 0.13f, 0.17f, 1});
    box.itemImg = &ui::Make<ui::Image>(node, "itemImg", {24, 24, kPicture - 24, kPicture - 24});
    box.itemImg->preserveAspect = true;
    box.lockBox = &ui::MakeNode(node, "lockBox", {14, 14, 26, 26});
    box.lockBox->AddComponent<ui::Image>("", engine::Color{0.85f, 0.85f, 0.9f, 1});
    ui::Make<ui::Text>(*box.lockBox, "Text", {0, 0, 26, 26}, "잠", 16).color =
        engine::colors::kBlack;
    // Larger than the frame by 6 on each side, which makes a fused item's tint reach past it.
    box.unionEffect = &ui::MakeNode(node, "unionEffect", {6, 6, kPicture + 12, kPicture + 12});
    box.unionEffect->AddComponent<ui::Image>("", engine::Color{0, 1, 1, 0.35f});
    // 500 - 140 - 12 leaves 348. Grade and reinforcement share one row, 174 each.
    const float w = ItemInfoBox::kWidth - kTextX - 12;
    box.nameTxt = &Line(node, "nameTxt", {kTextX, 12, w, 34}, 26);
    box.gradeTxt = &Line(node, "gradeTxt", {kTextX, 12 + 36, w / 2, kLine});
    box.reinforceTxt = &Line(node, "reinforceTxt", {kTextX + w / 2, 12 + 36, w / 2, kLine});
    box.qualityTxt = &Line(node, "qualityTxt", {kTextX, 12 + 36 + kLine, w, kLine});
    box.attackSpeedRangeTxt =
        &Line(node, "attackSpeedRangeTxt", {kTextX, 12 + 36 + 2 * kLine, w, kLine}, 18);
    const float x = 16, lineW = ItemInfoBox::kWidth - 32, line = 22;
    // The rows step down by 22 from 130: damage at 130, fusion damage at 152, options from 174 to
    // 262. The last one ends at 284, inside kHeight; a sixth option line would not fit.
    float y = kPicture + 20;
    box.defaultStatTxt = &Line(node, "defaultStatTxt", {x, y, lineW, line});
    box.unionStatTxt = &Line(node, "unionStatTxt", {x, y += line, lineW, line});
    box.unionStatTxt->color = engine::Color{0, 1, 1, 1};
    for (size_t i = 0; i < ItemInfoBox::kStatLines; ++i)
        box.statTxt[i] = &Line(node, ("statTxt[" + std::to_string(i) + "]").c_str(),
                               {x, y += line, lineW, line}, 18);
}

void ItemInfoBox::Head(int32_t grade, const std::string& sprPath, const std::string& name,
                       bool isLock) {
    // One colour for frame, name and grade text, so the three agree.
    engine::Color color = ItemColors::Grade(grade);
    slotImg->color = color;
    ItemColors::ShowPicture(*itemImg, sprPath);
    lockBox->SetActive(isLock);
    nameTxt->text = name;
    nameTxt->color = color;
    gradeTxt->text = Gm().GetGradeName(grade);
    gradeTxt->color = color;
}

// Takes plain numbers and not an item, so that both weapon and necklace can use it. Without fusion
// its line is emptied and the tint switched off, clearing what an earlier item left.
void ItemInfoBox::EquipLines(int32_t reinforce, int32_t level, float perDamage, int32_t union_,
                             float perUnionDamage) {
    reinforceTxt->text = "강화 +" + std::to_string(reinforce);
    qualityTxt->text = "완성도 " + std::to_string(ItemSlot::Quality(level)) + "%";
    defaultStatTxt->text = StatLine("perDamage", perDamage);
    unionStatTxt->text = union_ > 0 ? StatLine("perUnionDamage", perUnionDamage) : "";
    unionEffect->SetActive(union_ > 0);
}

void ItemInfoBox::WeaponSetting(const Weapon& weapon) {
    const WeaponDT& row = ItemColors::WeaponRow(weapon.weaponIndex);
    Head(weapon.grade, row.sprPath, row.name, weapon.isLock);
    GameManager& gm = Gm();
    // The fusion damage is asked for only on a fused item; otherwise 0 is passed, and EquipLines
    // does not show it.
    EquipLines(weapon.reinforce, weapon.level, gm.GetWeaponPerDamage(weapon), weapon.union_,
               weapon.union_ > 0 ? gm.GetWeaponPerUnionDamage(weapon) : 0);
    // Both steps come from the table row, so they are the same for every weapon of that kind.
    attackSpeedRangeTxt->text =
        gm.GetStatName("attackSpeed") + " " + gm.GetStatStepName(row.attackSpeedStep) + "   " +
        gm.GetStatName("attackRange") + " " + gm.GetStatStepName(row.attackRangeStep);
    for (size_t i = 0; i < kStatLines; ++i)
        statTxt[i]->text =
            i < weapon.stat.size()
                ? StatLine(weapon.stat[i],
                           gm.GetWeaponStatValue(weapon.stat[i], weapon.grade, weapon.level))
                : "";
}

void ItemInfoBox::NecklaceSetting(const Necklace& necklace) {
    const NecklaceDT& row = ItemColors::NecklaceRow(necklace.index);
    Head(necklace.grade, row.sprPath, row.name, necklace.isLock);
    GameManager& gm = Gm();
    EquipLines(necklace.reinforce, necklace.level, gm.GetNecklacePerDamage(necklace),
               necklace.union_, necklace.union_ > 0 ? gm.GetNecklacePerUnionDamage(necklace) : 0);
    // Necklaces have no such line, and a weapon shown before may have filled it.
    attackSpeedRangeTxt->text = "";
    for (size_t i = 0; i < kStatLines; ++i)
        statTxt[i]->text =
            i < necklace.stat.size()
                ? StatLine(necklace.stat[i], gm.GetNecklaceStatValue(
                                                 necklace.stat[i], necklace.grade, necklace.level))
                : "";
}

// Grade and description come from the table row and not from the piece, and the lock mark is off.
// The description takes the first option line; everything else is blanked.
void ItemInfoBox::EtcSetting(const Etc& etc) {
    const EtcDT& row = ItemColors::EtcRow(etc.index);
    Head(row.grade, row.sprPath, row.name, false);
    reinforceTxt->text = "";
    qualityTxt->text = "";
    defaultStatTxt->text = "";
    unionStatTxt->text = "";
    attackSpeedRangeTxt->text = "";
    unionEffect->SetActive(false);
    for (size_t i = 0; i < kStatLines; ++i) statTxt[i]->text = i == 0 ? row.explain : "";
}

}  // namespace game
