/*
 * Shows the daily sandbag challenge and starts an attempt. Awake builds the window once, with a
 * reward table for each of the two sandbags, and registers UpdateBox as the step that fills it.
 * UpdateBox reads the account record to choose the table and write the attempts and the record.
 * Btn_Try stores the reduced count, starts the challenge and closes the window. GameManager must
 * exist before Awake, because the reward tables are computed while the layout is built.
 */
#include "game/side/Sandbag.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
// Rows are kRow - 8 = 32 apart and kRow - 10 = 30 high. The seventh normal row starts at 36 + 6 *
// 32 = 228 and ends at 258, inside the box's 270.
constexpr float kRow = 40;

// `rank` is the first position of the band and is what the reward formulas are asked for, so the
// label and the number must be changed together.
struct RewardRow {
    const char* ranks;
    int32_t rank;  // a position the row stands for
};

// The bands of the reward formulas, best first.
const std::vector<RewardRow> kNormalRows{{"1위", 1},        {"2위", 2},        {"3 ~ 10위", 3},
                                         {"11 ~ 30위", 11}, {"31 ~ 50위", 31}, {"51 ~ 100위", 51},
                                         {"101위 ~", 101}};
// The reinforced sandbag has its own, narrower bands: position 11 stands for 11 to 15 here, but
// for 11 to 30 in the normal table.
const std::vector<RewardRow> kHighRows{{"1위", 1},      {"2 ~ 3위", 2},    {"4 ~ 5위", 4},
                                       {"6 ~ 10위", 6}, {"11 ~ 15위", 11}, {"16위 ~", 16}};

// What a band's chest line says; the draws of the middle bands are shown as chances.
std::string ChestText(int32_t rank) {
    // The tests run from the best rank down, so each needs only its upper bound: rank 11 fails the
    // first three and gets 60%, while rank 101 falls through to the dash.
    if (rank == 1) return "보물함 3";
    if (rank == 2) return "보물함 2";
    if (rank <= 10) return "보물함 1";
    if (rank <= 30) return "보물함 60%";
    if (rank <= 50) return "보물함 30%";
    if (rank <= 100) return "보물함 10%";
    return "-";
}
}  // namespace

void Sandbag::Awake() {
    if (!RegisterSingleton()) return;
    // The layout comes before the toggle, whose filling step UpdateBox writes to the texts and
    // boxes made here.
    BuildLayout();
    node().SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->sandbag = this;
        canvas->SetWidgetToggle(EnumWidget::SANDBAG, node(), [this] { UpdateBox(); });
    }
}

void Sandbag::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    engine::Node& window = UiLayout::Window(root, "window", {30, 220, 480, 600});
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 380, 44}, "<b>샌드백 도전</b>", 30);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Cancel(); });
    ui::Make<ui::Image>(window, "sandbagImg", {20, 70, 90, 110}, "Sprite/Training/Sandbag");
    ui::Make<ui::Text>(window, "tryLabel", {124, 74, 180, 40}, "오늘 도전", 22,
                       engine::TextAlign::Left);
    tryCountTxt = &ui::Make<ui::Text>(window, "tryCountTxt", {300, 74, 160, 40}, "", 24,
                                      engine::TextAlign::Right);
    ui::Make<ui::Text>(window, "maxLabel", {124, 120, 180, 40}, "최고 기록", 22,
                       engine::TextAlign::Left);
    maxDamageTxt = &ui::Make<ui::Text>(window, "maxDamageTxt", {260, 120, 200, 40}, "", 24,
                                       engine::TextAlign::Right);
    ui::Make<ui::Text>(window, "ruleTxt", {20, 190, 440, 40},
                       "30초 동안 준 피해가 기록됩니다 (하루 3회)", 20);
    // Both tables occupy the same place in the window, and UpdateBox leaves only one of them
    // active.
    rewardBox1 = &RewardBox(window, "rewardBox1", false);
    rewardBox2 = &RewardBox(window, "rewardBox2", true);
    ui::MakeButton(window, "Btn_Try", {140, 520, 200, 60}, "도전").Bind("Btn_Try", [this] {
        Btn_Try();
    });
}

// The rewards are worked out once, when the window is built; later updates only switch the
// finished boxes.
engine::Node& Sandbag::RewardBox(engine::Node& window, const char* name, bool isHighSandbag) {
    GameManager& gm = *GameManager::instance;
    engine::Node& box = ui::MakeNode(window, name, {20, 236, 440, 270});
    box.AddComponent<ui::Image>().color = UiLayout::kCellColor;
    ui::Make<ui::Text>(box, "titleTxt", {10, 0, 420, 34},
                       isHighSandbag ? "강화 샌드백 순위 보상" : "샌드백 순위 보상", 20);
    const std::vector<RewardRow>& rows = isHighSandbag ? kHighRows : kNormalRows;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t rank = rows[i].rank;
        std::string reward;
        if (isHighSandbag) {
            // On the reinforced board, gold bars and treasure chests are asked for position 1 in
            // every row, and only the jewel boxes follow the row's rank.
            reward = "금괴 " + std::to_string(gm.GetSandbagReward1(1)) + "  보물함 " +
                     std::to_string(gm.GetSandbagReward2(1)) + "  보석함 " +
                     std::to_string(gm.GetSandbagReward3(rank));
        } else {
            // On the normal board the gold bars come from the formula, but the chest part is fixed
            // text chosen by rank, so a change of chest rewards needs ChestText changed too.
            reward = "금괴 " + std::to_string(gm.GetSandbagReward1(rank)) + "  " + ChestText(rank);
        }
        const float y = 36 + static_cast<float>(i) * (kRow - 8);
        ui::Make<ui::Text>(box, "rank[" + std::to_string(i) + "]", {10, y, 140, kRow - 10},
                           rows[i].ranks, 18, engine::TextAlign::Left);
        ui::Make<ui::Text>(box, "reward[" + std::to_string(i) + "]", {150, y, 280, kRow - 10},
                           reward, 18, engine::TextAlign::Right);
    }
    return box;
}

int32_t Sandbag::TriesLeft(const UserInfo& account) {
    return std::clamp(account.sandbagCount, 0, kDailyTries);
}

void Sandbag::UpdateBox() {
    const FirebaseManager* online = FirebaseManager::instance;
    // Without the online manager there is no account to read, and the widgets keep what they last
    // showed.
    if (!online) return;
    const UserInfo& account = online->userInfo;
    rewardBox1->SetActive(!account.isHighSandbag);
    rewardBox2->SetActive(account.isHighSandbag);
    tryCountTxt->text = std::to_string(TriesLeft(account)) + "/" + std::to_string(kDailyTries);
    // A negative stored record is shown as 0. The explicit int64_t lets the literal 0 be compared
    // with the 64-bit value.
    maxDamageTxt->text =
        GameManager::instance->ToSimpleString(std::max<int64_t>(account.sandbagMaxDamage, 0));
}

void Sandbag::Btn_Try() {
    FirebaseManager* online = FirebaseManager::instance;
    if (!online) return;
    // Working from the clamped count also repairs a bad stored value: 9 counts as 3 and is written
    // back as 2.
    const int32_t count = TriesLeft(online->userInfo);
    if (count == 0) {
        Message::instance->Setting("도전 가능 횟수가 부족합니다", "확인", false);
        return;
    }
    // The attempt is spent before the challenge starts, so leaving it early does not give the
    // attempt back.
    online->SetSandbagCount(count - 1);
    GameManager::instance->MoveSandbag();
    node().SetActive(false);
}

void Sandbag::Btn_Cancel() {
    SoundManager::instance->PlayEffect(0);
    node().SetActive(false);
}

}  // namespace game
