/*
 * Pays the day's rewards through a chain of panels that share one window, with at most one of them
 * shown at a time. The daily hook that Awake installs calls Init, which shows the coin panel. The
 * coin claim pays, saves, hides its panel and opens the gold panel after a short delay, and the
 * gold claim leads on to the sandbag step in the same way. The active panel is therefore the
 * chain's only record of how far it has come, and the claims test it before paying. Without a
 * sandbag score the chain ends at the gold claim.
 */
#include "game/side/CheckIn.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/Saturating.h"
#include "game/core/records/PlayerDT.h"
#include "game/data/DataTableManager.h"
#include "game/online/FirebaseManager.h"
#include "game/side/Market.h"
#include "game/side/Sandbag.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr int32_t kOpenSound = 49;
constexpr int32_t kGoldSound = 14;
constexpr int32_t kRewardSound = 15;
constexpr const char* kNoBuff = "-";

// The three panels take the same rectangle and start hidden, so whoever shows one must see that
// the other two are off.
engine::Node& Panel(engine::Node& window, const char* name) {
    engine::Node& panel = ui::MakeNode(window, name, {20, 70, 420, 400});
    panel.SetActive(false);
    return panel;
}

void PlayClaim(int32_t sound) {
    SoundManager::instance->PlayEffect(0);
    SoundManager::instance->PlayEffect(sound);
}
}  // namespace

void CheckIn::Awake() {
    // A second instance stops here, before it can build a layout or replace the canvas pointer and
    // the daily hook of the first.
    if (!RegisterSingleton()) return;
    chestCount1 = 0;
    chestCount2 = 0;
    BuildLayout();
    node().SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) canvas->checkIn = this;
    // The hook keeps a bare pointer to this component, so the component has to outlive every daily
    // reset that can still call it.
    if (GameManager* gm = GameManager::instance) gm->sideHooks.onDaily = [this] { Init(); };
}

void CheckIn::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    engine::Node& window = UiLayout::Window(root, "window", {40, 240, 460, 500});
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 420, 44}, "<b>출석 보상</b>", 30);
    BuildCoinBox(window);
    BuildGoldBox(window);
    BuildSandbagBox(window);
}

void CheckIn::BuildCoinBox(engine::Node& window) {
    getCoinBox = &Panel(window, "getCoinBox");
    ui::Make<ui::Image>(*getCoinBox, "coinImg", {160, 40, 100, 100}, "Sprite/UI/Coin");
    // The text is built from the same constant that the claim pays, so the amount shown and the
    // amount paid change together.
    ui::Make<ui::Text>(*getCoinBox, "coinTxt", {20, 160, 380, 50},
                       "x " + std::to_string(kCoinReward), 30);
    ui::MakeButton(*getCoinBox, "Btn_GetGoin", {110, 300, 200, 64}, "받기")
        .Bind("Btn_GetGoin", [this] { Btn_GetGoin(); });
}

void CheckIn::BuildGoldBox(engine::Node& window) {
    getGoldBox = &Panel(window, "getGoldBox");
    curGoldBox = &ui::MakeNode(*getGoldBox, "curGoldBox", {0, 0, 420, 50});
    ui::Make<ui::Text>(*curGoldBox, "curGoldLabel", {0, 0, 140, 50}, "보유 골드", 22,
                       engine::TextAlign::Left);
    // The value texts start empty and are filled by UpdateGetGoldBox each time the panel is shown;
    // only the labels are fixed here.
    curGoldTxt = &ui::Make<ui::Text>(*curGoldBox, "curGoldTxt", {140, 0, 280, 50}, "", 22,
                                     engine::TextAlign::Right);
    ui::Make<ui::Text>(*getGoldBox, "scaleLabel", {0, 60, 140, 50}, "지급 비율", 22,
                       engine::TextAlign::Left);
    scaleTxt = &ui::Make<ui::Text>(*getGoldBox, "scaleTxt", {140, 60, 280, 50}, "", 22,
                                   engine::TextAlign::Right);
    rewardGoldBox = &ui::MakeNode(*getGoldBox, "rewardGoldBox", {0, 120, 420, 60});
    ui::Make<ui::Image>(*rewardGoldBox, "goldImg", {0, 6, 48, 48}, "Sprite/UI/Gold");
    rewardGoldTxt = &ui::Make<ui::Text>(*rewardGoldBox, "rewardGoldTxt", {60, 0, 360, 60}, "", 26,
                                        engine::TextAlign::Right);
    ui::Make<ui::Text>(*getGoldBox, "buffLabel", {0, 190, 140, 50}, "오늘의 버프", 22,
                       engine::TextAlign::Left);
    randomBuffTxt = &ui::Make<ui::Text>(*getGoldBox, "randomBuffTxt", {140, 190, 280, 50}, "", 22,
                                        engine::TextAlign::Right);
    ui::MakeButton(*getGoldBox, "Btn_GetGold", {110, 300, 200, 64}, "받기")
        .Bind("Btn_GetGold", [this] { Btn_GetGold(); });
}

void CheckIn::BuildSandbagBox(engine::Node& window) {
    getSandbagBox = &Panel(window, "getSandbagBox");
    sandbagRankTxt = &ui::Make<ui::Text>(*getSandbagBox, "sandbagRankTxt", {0, 0, 420, 50}, "", 26);
    ui::Make<ui::Image>(*getSandbagBox, "coinImg", {20, 70, 60, 60}, "Sprite/UI/Coin");
    sandbagRewardTxt = &ui::Make<ui::Text>(*getSandbagBox, "sandbagRewardTxt", {90, 70, 300, 60},
                                           "", 24, engine::TextAlign::Left);
    // Each chest row is a node of its own, so that ShowSandbagReward can hide the picture and the
    // count together when there is nothing of that kind to pay. The pictures must match the item
    // ids that Btn_GetSandbag credits.
    sandbagRewardBox2 = &ui::MakeNode(*getSandbagBox, "sandbagRewardBox2", {20, 140, 380, 60});
    ui::Make<ui::Image>(*sandbagRewardBox2, "chestImg", {0, 0, 60, 60}, "Sprite/Etc/Etc8");
    sandbagRewardTxt2 = &ui::Make<ui::Text>(*sandbagRewardBox2, "sandbagRewardTxt2",
                                            {70, 0, 300, 60}, "", 24, engine::TextAlign::Left);
    sandbagRewardBox3 = &ui::MakeNode(*getSandbagBox, "sandbagRewardBox3", {20, 210, 380, 60});
    ui::Make<ui::Image>(*sandbagRewardBox3, "chestImg", {0, 0, 60, 60}, "Sprite/Etc/Etc21");
    sandbagRewardTxt3 = &ui::Make<ui::Text>(*sandbagRewardBox3, "sandbagRewardTxt3",
                                            {70, 0, 300, 60}, "", 24, engine::TextAlign::Left);
    ui::MakeButton(*getSandbagBox, "Btn_GetSandbag", {110, 300, 200, 64}, "받기")
        .Bind("Btn_GetSandbag", [this] { Btn_GetSandbag(); });
}

float CheckIn::Share() const {
    return Market::HasCredit() ? kCreditShare : kShare;
}

// Restarts the chain from wherever it stood, since the later panels are hidden as well. The root
// has to be active too: the claims test activeInHierarchy, which is false under an inactive
// parent.
void CheckIn::Init() {
    SoundManager::instance->PlayEffect(kOpenSound);
    node().SetActive(true);
    getCoinBox->SetActive(true);
    getGoldBox->SetActive(false);
    getSandbagBox->SetActive(false);
}

void CheckIn::Btn_GetGoin() {
    // Each claim is paid once: only while its panel is up.
    if (!getCoinBox->activeInHierarchy()) return;
    PlayClaim(kRewardSound);
    GameManager& gm = *GameManager::instance;
    gm.AddCoin(kCoinReward);
    gm.SaveCoin();
    // Hiding the panel closes the claim at once. During the delay no panel is up, so a second
    // press finds the guard false and pays nothing.
    getCoinBox->SetActive(false);
    Invoke([this] { UpdateGetGoldBox(); }, kNextPanelDelay);
}

// Fills the gold panel from the current record and draws the day's buff. The draw happens here and
// not at the claim, so that the player sees the buff that Btn_GetGold will register.
void CheckIn::UpdateGetGoldBox() {
    GameManager& gm = *GameManager::instance;
    getGoldBox->SetActive(true);
    const int64_t gold = gm.record().gold;
    curGoldTxt->text = GroupThousands(gold);
    const float x = Share();
    // Rounding comes before the cast because a float product can land just under a whole number;
    // 0.03 shows as 3% and 0.01 as 1%.
    scaleTxt->text = std::to_string(static_cast<int32_t>(std::lround(x * 100))) + "%";
    const std::vector<CheckInBuff>& rows = DataTableManager::instance->checkInBuffDT;
    // Index 0 with the text "-" stands for no buff. It is set first, so it also holds without
    // credit or when the table has no row beyond row 0.
    buffIndex = 0;
    randomBuffTxt->text = kNoBuff;
    if (Market::HasCredit() && rows.size() > 1) {
        // The draw starts at 1 because 0 is taken as the mark for no buff.
        buffIndex = scene().random().Range(1, static_cast<int32_t>(rows.size()));
        const CheckInBuff& buff = rows[static_cast<size_t>(buffIndex)];
        randomBuffTxt->text =
            gm.GetStatValueStr(buff.statName, buff.statValue) + gm.GetStatName(buff.statName);
    }
    rewardGoldTxt->text = GroupThousands(TruncLong(x * static_cast<float>(gold)));
}

void CheckIn::Btn_GetGold() {
    if (!getGoldBox->activeInHierarchy()) return;
    PlayClaim(kGoldSound);
    GameManager& gm = *GameManager::instance;
    FirebaseManager& online = *FirebaseManager::instance;
    // The share is worked out from the gold held now, before AddGold raises it; computing it
    // afterwards would pay a share of the reward as well.
    const int64_t reward = TruncLong(Share() * static_cast<float>(gm.record().gold));
    // Credit is asked for again at the claim, so a drawn index is registered only if the credit
    // still holds.
    online.SetRandomBuff(Market::HasCredit() ? buffIndex : 0);
    gm.AddGold(reward);
    gm.SaveGold();
    // With no best damage there is no position to pay, so the board is not read and the window
    // closes. Only the attempts and the reinforced sandbag's flag are renewed here; the best
    // damage and the board entries are left to ResetSandbag, which runs on the path with a score.
    if (online.userInfo.sandbagMaxDamage <= 0) {
        online.SetSandbagCount(Sandbag::kDailyTries);
        online.userInfo.isHighSandbag = false;
        online.SetIsHighSandbag(false);
        Close();
        return;
    }
    getGoldBox->SetActive(false);
    Invoke([this] { UpdateGetSandbag(); }, kNextPanelDelay);
}

// Common exit for the chain: after the gold claim without a score, after a failed board read and
// after the sandbag claim.
void CheckIn::Close() {
    getCoinBox->SetActive(false);
    getGoldBox->SetActive(false);
    getSandbagBox->SetActive(false);
    node().SetActive(false);
}

}  // namespace game
