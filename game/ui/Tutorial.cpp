/*
 * Shows the player one task at a time and moves the stored step on as tasks are done. A hook calls
 * TaskDone, which lets Success through only for the current task; Success opens the panel and
 * stores the next step. The panel's button then reads that step and either shows its task through
 * Setting or ends the chain in Finish. The stored step, kept by GameManager, is the only record of
 * progress.
 */
#include "game/ui/Tutorial.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UiLayout.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {
constexpr float kFireworkHeight = 2;
}  // namespace

void Tutorial::TaskDone(int32_t task) {
    // Hooks may fire while no tutorial exists, so a missing instance is simply ignored.
    if (!instance || !GameManager::instance) return;
    // A repeated hook does nothing: after the cookie task the stored step is 3, which no longer
    // equals EAT_COOKIE, 2.
    if (GameManager::instance->LoadTutorial() == task) instance->Success();
}

void Tutorial::Awake() {
    if (!RegisterSingleton()) return;
    // Setting indexes these lines by the stored step, so their order must match EnumTask.
    tutoScript = {
        "가방비콘으로 이동하여 무기를 착용하세요",
        "옷장비콘으로 이동하여 '모자 1'을 구매하고 착용하세요",
        "집 밖의 요리비콘으로 이동하여 쿠키를 먹으세요",
        "박스창고비콘으로 이동하여 종이박스 창고에 들어가세요",
        "좌측상단 업그레이드 버튼을 눌러 골드로 무력을 강화하세요",
        "우측상단 나가기 버튼을 눌러 아지트로 복귀하세요",
        "요리비콘으로 이동하여 크래커를 먹으세요",
        "제련비콘으로 이동하여 무기를 강화하세요",
        "무력 Lv.150을 달성하세요",
        "요리비콘으로 이동하여 야채샌드위치를 먹으세요",
        "스킬비콘으로 이동하여 스킬을 구매하고 착용하세요",
    };
    MakeLayout();
    SuccessBox->SetActive(false);
    if (CanvasManager::instance) CanvasManager::instance->tutorial = this;
}

void Tutorial::MakeLayout() {
    // The task line lets touches through to the field; the success panel holds them.
    engine::Node& box = engine::ui::MakeNode(node(), "box", {20, 150, 500, 110});
    box.AddComponent<engine::ui::Image>().color = engine::Color{0, 0, 0, 0.6f};
    indexTxt = &engine::ui::Make<engine::ui::Text>(box, "indexTxt", {12, 8, 120, 36}, "", 24,
                                                   engine::TextAlign::Left);
    indexTxt->color = engine::Color{1, 0.85f, 0.2f, 1};
    explainTxt = &engine::ui::Make<engine::ui::Text>(box, "explainTxt", {12, 44, 476, 60}, "", 22,
                                                     engine::TextAlign::Left);

    engine::Node& success = engine::ui::MakeFill(node(), "SuccessBox");
    UiLayout::Backdrop(success, 0.4f);
    engine::Node& window = UiLayout::Dialog(success, "window", {90, 360, 360, 220});
    engine::ui::Make<engine::ui::Text>(window, "successTxt", {20, 20, 320, 100},
                                       "<b>미션 완료!</b>", 34);
    engine::ui::MakeButton(window, "Btn_Success", {100, 140, 160, 60}, "확인")
        .Bind("Btn_Success", [this] { Btn_Success(); });
    SuccessBox = &success;
}

void Tutorial::Setting(int32_t index) {
    if (index >= kTaskCount) {
        node().SetActive(false);
        return;
    }
    index = std::max(index, 0);  // a damaged stored step shows the first task
    node().SetActive(true);
    // Counts from zero: the strength task, step 4, reads 4/10, and the last reads 10/10.
    indexTxt->text = std::to_string(index) + "/" + std::to_string(kTaskCount - 1);
    explainTxt->text = tutoScript[static_cast<size_t>(index)];
}

void Tutorial::Success() {
    UiLinks::PlayEffect(scene(), 53);
    SuccessBox->SetActive(true);
    GameManager& gm = *GameManager::instance;
    // Stored before the button is pressed; Btn_Success only reads the step, so it must not add one
    // again.
    gm.SaveTutorial(gm.LoadTutorial() + 1);
}

void Tutorial::Btn_Success() {
    UiLinks::PlayEffect(scene(), 0);
    SuccessBox->SetActive(false);
    int32_t step = GameManager::instance->LoadTutorial();
    // After the last task the stored step is 11, which equals kTaskCount and leads to Finish.
    if (step < kTaskCount) {
        Setting(step);
        return;
    }
    Finish();
}

void Tutorial::Finish() {
    UiLinks::PlayEffect(scene(), 53);
    UiLinks::PlayEffect(scene(), 54);
    // Without a player the sounds still play and the tutorial still hides; only the firework is
    // left out.
    if (Player* player = GameManager::instance->player) {
        engine::Vec3 at = player->node().WorldPosition();
        UiLinks::SpawnFirework(scene(), {at.x, at.y + kFireworkHeight, at.z});
    }
    node().SetActive(false);
}

bool Tutorial::isSuccessShown() const {
    // Looks at the parents too, so a hidden tutorial counts as showing no panel.
    return SuccessBox->activeInHierarchy();
}

}  // namespace game
