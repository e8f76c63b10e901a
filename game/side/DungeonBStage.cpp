/*
 * Lets the player pay torches to enter a boss dungeon of a chosen grade. The rows and their
 * necklace texts are made once in Awake, while the torch count is refreshed by UpdateBox, which is
 * handed to the canvas along with the window. A row's button passes its grade to Btn_EnterStage,
 * which charges the torches, saves and moves the player.
 */
#include "game/side/DungeonBStage.h"

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/SoundManager.h"
#include "game/core/DungeonCost.h"
#include "game/core/GameManager.h"
#include "game/core/records/Etc.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kShortColor{1, 0, 0, 1};
// Distance between the tops of neighbouring rows; each row is 10 shorter, which leaves the gap.
constexpr float kRow = 96;
}  // namespace

void DungeonBStage::Awake() {
    if (!RegisterSingleton()) return;
    BuildLayout();
    // Must come after BuildLayout, because it walks the rewardTxt list that BuildLayout fills. It
    // also reads GameManager, which has to exist by now.
    MakeBox();
    node().SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->dungeonBStage = this;
        canvas->SetWidgetToggle(EnumWidget::DUNGEON_B_STAGE, node(), [this] { UpdateBox(); });
    }
}

void DungeonBStage::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    // Below the tutorial's task line, which stays on top of every menu.
    engine::Node& window = UiLayout::Window(root, "window", {30, 264, 480, 610});
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 380, 44}, "<b>보스 던전</b>", 30);
    UiLayout::CloseButton(window, "Btn_cancel").Bind("Btn_cancel", [this] { Btn_cancel(); });
    etcCountBox = &ui::MakeNode(window, "etcCountBox", {20, 72, 440, 40});
    ui::Make<ui::Image>(*etcCountBox, "torchImg", {0, 4, 32, 32}, "Sprite/Etc/Etc0");
    // The 5 is plain text, whereas the charge and the red colour follow kBossTorchCost, so a
    // change of the cost has to be made here as well.
    ui::Make<ui::Text>(*etcCountBox, "torchLabel", {40, 0, 240, 40}, "입장 횃불 5개 / 보유", 22,
                       engine::TextAlign::Left);
    curEtcCountTxt = &ui::Make<ui::Text>(*etcCountBox, "curEtcCountTxt", {280, 0, 160, 40}, "", 24,
                                         engine::TextAlign::Right);
    // Grades count from 1 and rows from 0. Row 0 is grade 1 at height 124 with picture Box4; row 1
    // is grade 2 at 124 + 96 = 220 with Box8.
    for (int32_t k = 0; k < kGradeCount; ++k) {
        const int32_t grade = k + 1;
        engine::Node& row = ui::MakeNode(window, "grade[" + std::to_string(k) + "]",
                                         {20, 124 + k * kRow, 440, kRow - 10});
        row.AddComponent<ui::Image>().color = UiLayout::kCellColor;
        ui::Make<ui::Image>(row, "bossImg", {8, 8, 70, 70},
                            "Sprite/Box/Box" + std::to_string(grade * 4));
        ui::Make<ui::Text>(row, "gradeTxt", {90, 6, 200, 36},
                           "보스 " + std::to_string(grade) + "단계", 24, engine::TextAlign::Left);
        rewardTxt.push_back(&ui::Make<ui::Text>(row, "rewardTxt", {90, 44, 220, 34}, "", 20,
                                                engine::TextAlign::Left));
        // The grade is captured by value, as the variable ends with its turn of the loop while the
        // button lives on.
        ui::MakeButton(row, "Btn_EnterStage", {320, 14, 110, 58}, "입장")
            .Bind("Btn_EnterStage", [this, grade] { Btn_EnterStage(grade); },
                  {std::to_string(grade)});
    }
}

// Relies on rewardTxt holding the rows in grade order, so that index k belongs to grade k + 1.
void DungeonBStage::MakeBox() {
    GameManager& gm = *GameManager::instance;
    for (size_t k = 0; k < rewardTxt.size(); ++k) {
        const int32_t grade = static_cast<int32_t>(k) + 1;
        const std::array<float, 4> c = gm.GetGradeColor(grade, 1);
        rewardTxt[k]->text = gm.GetGradeName(grade) + " 목걸이 드랍";
        rewardTxt[k]->color = {c[0], c[1], c[2], c[3]};
    }
}

// Holding exactly the cost is enough and stays white; one torch fewer turns the count red. The
// colour is only a hint, and the entry buttons stay usable.
void DungeonBStage::UpdateBox() {
    const int32_t torches = GameManager::instance->GetEtcCount(kTorch);
    curEtcCountTxt->text = std::to_string(torches);
    curEtcCountTxt->color = torches < kBossTorchCost ? kShortColor : engine::colors::kWhite;
}

// The charge doubles as the check: if it is refused, the message appears, the window stays open
// and nothing is saved.
void DungeonBStage::Btn_EnterStage(int32_t grade) {
    GameManager& gm = *GameManager::instance;
    if (!gm.SetEtc(kTorch, -kBossTorchCost)) {
        Message::instance->Setting("횃불이 부족합니다", "확인", false);
        return;
    }
    SoundManager::instance->PlayEffect(0);
    // The spent torches are saved before the move begins, so the entry is already paid for when
    // the area changes.
    gm.SaveEtcList();
    gm.MoveDungeonB(grade);
    // Only hidden, not destroyed, so the rows and texts made in Awake serve the next opening.
    node().SetActive(false);
}

void DungeonBStage::Btn_cancel() {
    SoundManager::instance->PlayEffect(0);
    node().SetActive(false);
}

}  // namespace game
