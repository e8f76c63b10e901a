/*
 * Fills one entry of the stage list with its name, damage requirement and reward icons, and keeps
 * the stage number and limit it was given.
 */
#include "game/side/StageSelectBox.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/side/Stage.h"

namespace game {

namespace {
constexpr int64_t kShortFrom = 1'000'000'000'000;  // limits from here on are abbreviated
constexpr int32_t kExpFrom = 6;
constexpr int32_t kExp2UndergroundFrom = 10;
}  // namespace

void StageSelectBox::Setting(int32_t stageNumber, int64_t limit) {
    GameManager& gm = *GameManager::instance;
    stage = stageNumber;
    limitDamage = limit;
    nameTxt->text = gm.GetStageBoxKorName(stage) + " 창고";
    // In this mode the limit is printed as it comes with a T behind it; otherwise 999,999,999,999
    // is still written out and one more is abbreviated.
    if (gm.player->isStackDamage)
        limitTxt->text = "피해량 " + std::to_string(limit) + "T 이상";
    else
        limitTxt->text = "피해량 " + (limit < kShortFrom ? GroupThousands(limit) : gm.ToSimpleString(limit)) + " 이상";
    // Without a Stage instance the entry counts as above ground.
    const bool underground = Stage::instance && Stage::instance->isUnderground;
    goldImgBox->SetActive(true);
    expImgBox->SetActive(stage >= kExpFrom);
    expImgBox2->SetActive(underground && stage >= kExp2UndergroundFrom);
    expImgBox3->SetActive(false);
}

}  // namespace game
