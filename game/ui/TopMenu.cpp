// The top menu's creation, the stage caption and the small boxes.
#include "game/ui/TopMenu.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/EventBox.h"
#include "game/ui/Option.h"
#include "game/ui/Tutorial.h"

namespace game {

namespace {
constexpr int32_t kLastRoomAbove = 7;  // room 8 is the last floor of a warehouse
}

void TopMenu::Awake() {
    if (!RegisterSingleton()) return;
    BuildLayout();
    isStatUpLoop = false;
    upNum = 1;
    upNumTimer = 0;
    expMenuIndex = 0;
    backColorList = {engine::Color{0.25f, 0.15f, 0.15f, 1}, engine::Color{0.2f, 0.25f, 0.15f, 1},
                     engine::Color{0.15f, 0.19f, 0.25f, 1}};
    for (engine::Node* box : {statUpBox, statInfoBox, stageBox, penaltyBox, healthBarBox,
                              screenProtectionBtn, jobSkillBox, armedBox})
        box->SetActive(false);
    if (CanvasManager::instance) CanvasManager::instance->topMenu = this;
}

void TopMenu::UpdateStageBox() {
    GameManager& gm = *GameManager::instance;
    const std::string room =
        gm.curRoom > kLastRoomAbove ? "마지막 층" : std::to_string(gm.curRoom) + "층";
    stageRoomTxt->text = gm.GetStageBoxKorName(gm.curStage) + " 창고 " + room;
}

void TopMenu::UpdateStageBox_Timer(int32_t time) {
    timer = time;
    ShowTimer();
    iEnumTimer.Stop();
    iEnumTimer = StartRoutine(TimerCor());
}

void TopMenu::ShowTimer() {
    stageRoomTxt->text = "남은시간 " + std::to_string(timer) + "초";
}

engine::Routine TopMenu::TimerCor() {
    while (timer >= 0) {
        co_await engine::Wait(1.0f);
        timer -= 1;
        ShowTimer();
    }
    // Time is up: the caption reads -1 as the player is taken home.
    if (CanvasManager::instance)
        CanvasManager::instance->CloseWidget(EnumWidget::DUNGEON_A_AUTOCLEAR);
    GameManager::instance->MoveLobby();
}

void TopMenu::StopDungeonTimer() {
    iEnumTimer.Stop();
}

void TopMenu::Btn_LeaveStage() {
    Tutorial::TaskDone(Tutorial::LEAVE_STAGE);
    SoundManager::instance->PlayEffect(0);
    GameManager::instance->MoveLobby();
}

void TopMenu::UpdatePenaltyBox(bool isCooking, int64_t price) {
    // The ginseng dish halves the penalty. Composed in place: GCC 12 warns wrongly about the
    // chained temporaries of short strings.
    std::string notice = "보유골드 ";
    notice.append(isCooking ? "10" : "20").append("% 차감");
    penaltyNoticeTxt->text = notice;
    penaltyGoldTxt->text = "-" + GameManager::instance->ToSimpleString(price);
}

void TopMenu::UpdateHealthBar(float value) {
    fillHealthImg->fillAmount = value;
}

void TopMenu::UpdateHealthStack(int64_t value) {
    healthStackTxt->text = std::to_string(value);
}

void TopMenu::Btn_ShowEventBox() {
    // The event window is made after the top menu.
    if (!eventBox && EventBox::instance) eventBox = &EventBox::instance->node();
    SoundManager::instance->PlayEffect(0);
    if (eventBox) eventBox->SetActive(true);
}

void TopMenu::Btn_CancelEventBox() {
    SoundManager::instance->PlayEffect(1);
    if (eventBox) eventBox->SetActive(false);
}

void TopMenu::Btn_EnableOption() {
    Option* option = CanvasManager::instance ? CanvasManager::instance->option : nullptr;
    if (option && !option->node().activeSelf()) option->EnableWidget(true);
}

}  // namespace game
