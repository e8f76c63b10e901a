/*
 * Reports the training panel's job page and the armed-stat box, as JSON for two console state
 * sections. Each section finds the TopMenu singleton when it is queried and gives null if the menu
 * is absent or its box is not shown. The job section nests the job skill box, which has its own
 * visibility and so its own null. Texts are copied from the labels, so a reader sees what the
 * player sees.
 */
#include "game/console/JobsConsole.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/console/Console.h"
#include "game/ui/ArmedStatSlot.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {

nlohmann::json JobSkills(const TopMenu& top) {
    if (!top.jobSkillBox->activeSelf()) return nullptr;
    nlohmann::json buttons = nlohmann::json::array();
    // Visibility is tested before interactable: a hidden button is held whatever its other flag
    // says, and a shown one is open or shut.
    for (const engine::ui::Button* button : top.jobUpgradeBtn)
        buttons.push_back(!button->node().activeSelf() ? "held"
                          : button->interactable       ? "open"
                                                       : "shut");
    return {{"name", top.jobNameTxt2->text},
            {"jobExp", top.jobExpPercentTxt->text},
            {"jobExpPrice", top.jobExpPriceTxt->text},
            {"levels", buttons}};
}

nlohmann::json JobsState() {
    const TopMenu* top = TopMenu::instance;
    // The whole chain of parents counts here, so closing an enclosing panel also gives null, while
    // the armed box below is judged by its own flag alone.
    if (!top || !top->statUpBoxC->activeInHierarchy()) return nullptr;
    // A locked page answers with this one key; readers must check locked before looking for the
    // others.
    if (top->jobLockBox->activeSelf()) return {{"locked", true}};
    nlohmann::json elements = nlohmann::json::array();
    for (const engine::ui::Text* text : top->elementStatTxt) elements.push_back(text->text);
    return {{"locked", false},
            {"page", top->expMenuIndex},
            {"exp", top->jobExpTxt1->text},
            {"exp2", top->jobExp2Txt->text},
            {"jobStat", top->jobStatValueTxt->text},
            {"jobStatPrice", {top->jobStatUpPriceTxt1->text, top->jobStatUpPriceTxt2->text}},
            {"elements", elements},
            {"job", top->firstMenuBox->activeSelf() ? nlohmann::json(nullptr)
                                                    : nlohmann::json(top->jobNameTxt1->text)},
            {"jobSkills", JobSkills(*top)}};
}

nlohmann::json ArmedState() {
    const TopMenu* top = TopMenu::instance;
    if (!top || !top->armedBox->activeSelf()) return nullptr;
    nlohmann::json slots = nlohmann::json::array();
    for (const ArmedStatSlot* slot : top->armedStatSlotList) {
        // Hidden slots are dropped without a placeholder, so array positions count shown slots:
        // with the first hidden, the second becomes entry 0.
        if (!slot->node().activeSelf()) continue;
        slots.push_back({{"level", slot->levelTxt->text},
                         {"value", slot->valueTxt->text},
                         {"locked", slot->lockBox->activeSelf()},
                         {"price", slot->priceTxt->text}});
    }
    return {{"preset", top->curArmedCustomIndex},
            {"slots", slots},
            {"changePrice", top->armedChangePriceTxt->text}};
}

}  // namespace

void RegisterJobsConsole(Console& console) {
    console.AddStateSection("jobs", [] { return JobsState(); });
    console.AddStateSection("armed", [] { return ArmedState(); });
}

}  // namespace game
