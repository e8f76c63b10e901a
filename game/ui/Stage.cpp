/*
 * Runs the stage screen through one refill routine. Awake makes the widgets and one select box per
 * warehouse, hides the node and hands the canvas a callback that refills in normal mode. Init,
 * which the mode button also uses, compares the character's damage with the limit of each shown
 * box. The boxes live on between refills, so Init must set again whatever the mode can change.
 */
#include "game/ui/Stage.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StageSelectBox.h"

namespace game {

void Stage::Awake() {
    if (!RegisterSingleton()) return;
    BuildLayout();
    MakeStageSelectBoxes();
    node().SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->stage = this;
        canvas->SetWidgetToggle(EnumWidget::STAGE, node(), [this] { Init(false); });
    }
}

void Stage::MakeStageSelectBoxes() {
    // Without a game manager at this point the list stays empty and Init has no boxes to fill.
    const int32_t count = GameManager::instance ? GameManager::instance->maxStage : 0;
    for (int32_t i = 0; i < count; ++i) {
        engine::Node& box = scene().Instantiate("Prefabs/StageSelectBox", stageListBox);
        box.name = "stageSelectBoxList[" + std::to_string(i) + "]";
        box.transform.scale = {1, 1, 1};
        stageSelectBoxList.push_back(box.GetComponent<StageSelectBox>());
    }
}

void Stage::Init(bool underground) {
    GameManager& gm = *GameManager::instance;
    // First: the floor limits read the mode.
    isUnderground = underground;
    undergroundBox->SetActive(underground);
    const int64_t damage = gm.player->damage;
    const bool inStacks = gm.player->isStackDamage;
    for (size_t i = 0; i < stageSelectBoxList.size(); ++i) {
        StageSelectBox& box = *stageSelectBoxList[i];
        const int32_t stage = static_cast<int32_t>(i) + 1;
        // Indices 0 to 7 drop out underground; the next refill in normal mode shows them again.
        if (underground && stage < kUndergroundFrom) {
            box.node().SetActive(false);
            continue;
        }
        const int64_t need =
            inStacks ? gm.GetStageLimitStackDamage(stage) : gm.GetStageLimitDamage(stage);
        box.node().SetActive(true);
        box.undergroundBox->SetActive(underground);
        box.Setting(stage, !underground && stage == 1 ? 0 : need);
        // The first warehouse is always open.
        box.lockBox->SetActive(need >= damage && stage != 1);
        // Equality is not enough: with a limit of 500, damage 500 keeps the lock and 501 opens.
        // This is the exact opposite of the lock's condition, so the two must change together.
        box.btn->interactable = damage > need || stage == 1;
    }
}

void Stage::Btn_EnableUnderground() {
    Init(!undergroundBox->activeSelf());
}

void Stage::Btn_Cancel() {
    SoundManager::instance->PlayEffect(0);
    // Hiding the node does not clear the flag. StageSelectBox::MoveStage hides the screen and
    // leaves the flag set, so an underground entry keeps its mode.
    isUnderground = false;
    node().SetActive(false);
}

}  // namespace game
