// The top menu's creation, the stage caption and the small boxes.
#include "game/menus/TopMenu.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
constexpr int32_t kLastRoomAbove = 7;  // room 8 is the last floor of a warehouse
}

void TopMenu::Awake() {
    if (!RegisterSingleton()) return;
    BuildLayout();
    for (engine::Node* box : {stageBox, penaltyBox, healthBarBox}) box->SetActive(false);
}

void TopMenu::UpdateStageBox() {
    GameManager& gm = *GameManager::instance;
    const std::string room = gm.curRoom > kLastRoomAbove ? "마지막 층" : std::to_string(gm.curRoom) + "층";
    stageRoomTxt->text = gm.GetStageBoxKorName(gm.curStage) + " 창고 " + room;
}

void TopMenu::UpdatePenaltyBox(bool isCooking, int64_t price) {
    // The ginseng dish halves the penalty.
    // Composed in place: GCC 12 warns wrongly about the chained temporaries of short strings.
    std::string notice = "보유골드 ";
    notice.append(isCooking ? "10" : "20").append("% 차감");
    penaltyNoticeTxt->text = notice;
    penaltyGoldTxt->text = "-" + GameManager::instance->ToSimpleString(price);
}

void TopMenu::UpdateHealthBar(float value) { fillHealthImg->fillAmount = value; }

void TopMenu::UpdateHealthStack(int64_t value) { healthStackTxt->text = std::to_string(value); }

}  // namespace game
