/*
 * Builds a cell of the skill book and passes its tap on to the menu. BuildSkillSlot equips the
 * given node and stores the widgets in the slot, without setting the skill or its texts. A tap
 * then hands the slot's index to the Skill singleton.
 */
#include "game/menus/SkillSlot.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/SoundManager.h"
#include "game/menus/Skill.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kLockColor{0, 0, 0, 0.6f};
}  // namespace

void BuildSkillSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Image>().color = UiLayout::kCellColor;
    auto& slot = node.AddComponent<SkillSlot>();
    // The handler refers to the slot component on the same node, so the two must live equally
    // long.
    node.AddComponent<ui::Button>().Bind("Btn", [&slot] { slot.Btn(); });
    slot.skillImg = &ui::Make<ui::Image>(node, "skillImg", {26, 6, 64, 64});
    slot.skillImg->preserveAspect = true;
    slot.levelTxt =
        &ui::Make<ui::Text>(node, "levelTxt", {2, 72, 112, 24}, "", 18, engine::TextAlign::Center);
    slot.nameTxt =
        &ui::Make<ui::Text>(node, "nameTxt", {2, 96, 112, 26}, "", 18, engine::TextAlign::Center);
    slot.lockImg = &ui::MakeFill(node, "lockImg");
    slot.lockImg->AddComponent<ui::Panel>(kLockColor);
    ui::Make<ui::Image>(*slot.lockImg, "lockIcon", {38, 20, 40, 40}, "Sprite/Icon/Lock");
}

void SkillSlot::Btn() {
    Skill* menu = Skill::instance;
    if (!menu) return;
    SoundManager::instance->PlayEffect(0);
    // Set before the box opens, because opening fills it from this index.
    menu->curSkillIndex = skillIndex;
    menu->EnableSkillInfoBox();
}

}  // namespace game
