/*
 * Trades torches for red stones in one step, with a slider for the number of clears. Init takes a
 * snapshot of the stock and sets the slider's range from it; Slider_Setting then turns the
 * slider's value into a cost, a reward and the texts. Btn_AutoClear charges the needCount that
 * Slider_Setting left behind, so that method has to run after every change of the slider. The
 * snapshot is not refreshed while the window is open.
 */
#include "game/side/DungeonAAutoClear.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/SoundManager.h"
#include "game/core/DungeonCost.h"
#include "game/core/GameManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr int32_t kClearSound = 76;
}

void DungeonAAutoClear::Awake() {
    if (!RegisterSingleton()) return;
    BuildLayout();
    // Has to follow BuildLayout, which creates the slider.
    clearNumSlider->AddListener([this](float) { Slider_Setting(); });
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->dungeonAAutoClear = this;
        canvas->SetWidgetToggle(EnumWidget::DUNGEON_A_AUTOCLEAR, node(), [this] { Init(); });
    }
}

void DungeonAAutoClear::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    engine::Node& window = UiLayout::Window(root, "window", {40, 300, 460, 420});
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 360, 44}, "<b>지하굴 자동 클리어</b>", 28);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Cancel(); });
    ui::Make<ui::Text>(window, "etcLabel", {20, 80, 200, 36}, "필요한 횃불", 22,
                       engine::TextAlign::Left);
    etcCountTxt = &ui::Make<ui::Text>(window, "etcCountTxt", {220, 80, 220, 36}, "", 22,
                                      engine::TextAlign::Right);
    ui::Make<ui::Text>(window, "clearLabel", {20, 124, 200, 36}, "클리어 횟수", 22,
                       engine::TextAlign::Left);
    clearNumTxt = &ui::Make<ui::Text>(window, "clearNumTxt", {220, 124, 220, 36}, "", 22,
                                      engine::TextAlign::Right);
    clearNumSlider = &ui::Make<ui::Slider>(window, "clearNumSlider", {20, 172, 420, 40});
    clearNumSlider->wholeNumbers = true;
    ui::Make<ui::Text>(window, "rewardLabel", {20, 226, 200, 36}, "붉은 강화석", 22,
                       engine::TextAlign::Left);
    rewardCountTxt = &ui::Make<ui::Text>(window, "rewardCountTxt", {160, 226, 280, 36}, "", 22,
                                         engine::TextAlign::Right);
    ui::MakeButton(window, "Btn_MaxValue", {20, 330, 200, 60}, "최대").Bind("Btn_MaxValue", [this] {
        Btn_MaxValue();
    });
    ui::MakeButton(window, "Btn_AutoClear", {240, 330, 200, 60}, "클리어")
        .Bind("Btn_AutoClear", [this] { Btn_AutoClear(); });
}

// The cast loses nothing, as BuildLayout limits the slider to whole numbers.
int32_t DungeonAAutoClear::ClearNum() const {
    return static_cast<int32_t>(clearNumSlider->value());
}

void DungeonAAutoClear::Init() {
    GameManager& gm = *GameManager::instance;
    curRewardC = gm.GetEtcCount(kRedStone);
    curC = gm.GetEtcCount(kTorch);
    needScale = CaveTorchCost();
    // Integer division drops torches that do not pay for a full clear: 47 torches at 5 each allow
    // 9 clears. The cost must not be 0.
    maxV = curC / needScale;
    clearNumSlider->minValue = 0;
    clearNumSlider->maxValue = static_cast<float>(maxV);
    clearNumSlider->SetValue(0);
    // Called directly so that the texts match the new snapshot even if the slider already stood at
    // 0 and reports no change.
    Slider_Setting();
}

// For 3 clears at 5 torches each, needCount becomes 15 and the reward 30. With 980 stones held and
// a cap of 1000, the sum of 1010 adds the red warning; a sum exactly at the cap does not. The
// warning does not block the claim.
void DungeonAAutoClear::Slider_Setting() {
    const int32_t n = ClearNum();
    const int32_t reward = n * kStonesPerClear;
    needCount = n * needScale;
    etcCountTxt->text = std::to_string(needCount) + "/" + std::to_string(curC);
    clearNumTxt->text = std::to_string(n);
    std::string rewardText = std::to_string(reward);
    if (curRewardC + reward > GameManager::instance->maxEtcCount)
        rewardText += "<color=#ff0000> (최대개수초과)</color>";
    rewardCountTxt->text = rewardText;
}

// Picks the largest number of clears that the torches pay for and whose stones all fit under the
// cap. With room for 75 stones and torches for 9 clears, 75 is less than 90, so the slider goes to
// 75 / 10 = 7; with room for 90 or more it goes to 9.
void DungeonAAutoClear::Btn_MaxValue() {
    const int32_t room = GameManager::instance->maxEtcCount - curRewardC;
    clearNumSlider->SetValue(
        static_cast<float>(room < maxV * kStonesPerClear ? room / kStonesPerClear : maxV));
    Slider_Setting();
}

void DungeonAAutoClear::Btn_AutoClear() {
    GameManager& gm = *GameManager::instance;
    // Taking the torches is also the test for having enough. It comes first, so a refusal leaves
    // the stones, the save and the window as they were.
    if (!gm.SetEtc(kTorch, -needCount)) {
        Message::instance->Setting("횃불이 부족합니다", "확인", false);
        return;
    }
    // The material cap discards what does not fit.
    gm.SetEtc(kRedStone, ClearNum() * kStonesPerClear);
    // Saved once after both changes, so the torches spent and the stones gained are stored
    // together.
    gm.SaveEtcList();
    SoundManager::instance->PlayEffect(kClearSound);
    gm.MoveLobby();
    node().SetActive(false);
}

void DungeonAAutoClear::Btn_Cancel() {
    SoundManager::instance->PlayEffect(0);
    node().SetActive(false);
}

}  // namespace game
