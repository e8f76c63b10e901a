/*
 * Reports the play screen's captions, timer, boss bar, notices and stat panels as the `topMenu`
 * state, read straight from the widgets and running coroutines.
 */
#include "game/console/TopMenuConsole.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/console/Console.h"
#include "game/ui/GettingSlot.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {

nlohmann::json Notices(const TopMenu& top) {
    nlohmann::json lines = nlohmann::json::array();
    // Children that are switched off are skipped; each shown one must carry a GettingSlot, whose
    // text becomes the notice.
    for (const engine::Node* line : top.GettingSlotContents->children()) {
        if (!line->activeSelf()) continue;
        lines.push_back(line->GetComponent<GettingSlot>()->nameTxt->text);
    }
    return lines;
}

nlohmann::json TopMenuState() {
    const TopMenu* top = TopMenu::instance;
    if (!top) return nullptr;
    // Null marks a part that is hidden or not running, so a boss bar at 0 differs from no boss
    // bar.
    return {
        {"caption",
         top->stageBox->activeSelf() ? nlohmann::json(top->stageRoomTxt->text) : nullptr},
        {"timer", top->iEnumTimer.IsRunning() ? nlohmann::json(top->timer) : nullptr},
        {"bossBar", top->healthBarBox->activeSelf() ? nlohmann::json(top->fillHealthImg->fillAmount)
                                                    : nullptr},
        {"notices", Notices(*top)},
        {"statUp", top->statUpBox->activeSelf()},
        {"statInfo", top->statInfoBox->activeSelf()},
        {"holding", top->iEnumStatUp.IsRunning()}};
}

}  // namespace

void RegisterTopMenuConsole(Console& console) {
    console.AddStateSection("topMenu", [] { return TopMenuState(); });
}

}  // namespace game
