/*
 * Shows one warehouse and takes the player into it. Setting stores the number and the limit that
 * Enter later checks, so it must run before a tap can count. In normal mode Enter moves at once;
 * underground it first asks for a ticket, and Enter_ runs from the confirmation. Both ways end in
 * MoveStage.
 */
#include "game/ui/StageSelectBox.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/ui/Message.h"
#include "game/ui/Stage.h"
#include "game/ui/Tutorial.h"

namespace game {

namespace {
// A limit of 999,999,999,999 is still written out in full; one more switches to the short form.
constexpr int64_t kShortFrom = 1'000'000'000'000;  // limits from here on are abbreviated
constexpr int32_t kExpFrom = 6;
constexpr int32_t kExp2UndergroundFrom = 10;
constexpr const char* kTicket = "Etc9";
}  // namespace

void StageSelectBox::Setting(int32_t stageNumber, int64_t limit) {
    GameManager& gm = *GameManager::instance;
    stage = stageNumber;
    limitDamage = limit;
    nameTxt->text = gm.GetStageBoxKorName(stage) + " 창고";
    if (gm.player->isStackDamage)
        limitTxt->text = "피해량 " + std::to_string(limit) + "T 이상";
    else
        limitTxt->text = "피해량 " +
                         (limit < kShortFrom ? GroupThousands(limit) : gm.ToSimpleString(limit)) +
                         " 이상";
    // The icons read the mode from the stage screen, not from an argument. Underground, warehouse
    // 9 shows gold and the first experience icon; warehouse 10 adds the second.
    const bool underground = Stage::instance && Stage::instance->isUnderground;
    goldImgBox->SetActive(true);
    expImgBox->SetActive(stage >= kExpFrom);
    expImgBox2->SetActive(underground && stage >= kExp2UndergroundFrom);
    expImgBox3->SetActive(false);
}

void StageSelectBox::Enter() {
    GameManager& gm = *GameManager::instance;
    if (stage == 1) Tutorial::TaskDone(Tutorial::ENTER_STAGE_1);
    SoundManager::instance->PlayEffect(0);
    if (gm.player->damage < limitDamage) return;
    if (!Stage::instance->isUnderground) {
        MoveStage();
        return;
    }
    // Only counted here; nothing is taken until the player confirms.
    const int32_t tickets = gm.GetEtcCount(kTicket);
    if (tickets <= 0) {
        Message::instance->Setting("지하티켓이 부족합니다", "확인", false);
        return;
    }
    Message::instance->Setting(
        "지하티켓을 사용하여 입장하시겠습니까?\n1 (" + std::to_string(tickets) + ")", "입장", true);
    Message::onBtn.push_back([this] { Enter_(); });
}

void StageSelectBox::Enter_() {
    GameManager& gm = *GameManager::instance;
    // The ticket is taken before the move, and a failed take cancels the entry.
    if (!gm.SetEtc(kTicket, -1)) return;
    gm.SaveEtcList();
    MoveStage();
}

void StageSelectBox::MoveStage() {
    GameManager& gm = *GameManager::instance;
    // Stage and room are set before the manager's move, which takes no arguments.
    gm.curStage = stage;
    gm.curRoom = 0;
    gm.MoveStage();
    Stage::instance->node().SetActive(false);
}

}  // namespace game
