// Box C of the training panel: the job stat and the six second-experience stats bought with
// experience and gold, the three jobs, job experience and the ten job-skill levels.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/data/DataTableManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/Payment.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {

// These are positions in the record's stat list. Jobs count from 1, so job experience fills 11 to
// 13 and job skills 14 to 16, just before the second experience at 17; the six element stats fill
// 18 to 23. The positions must not overlap.
constexpr int32_t kExp = 9;
constexpr int32_t kJobStat = 10;
constexpr int32_t kJobExp = 10;    // + job 1..3
constexpr int32_t kJobSkill = 13;  // + job 1..3
constexpr int32_t kExp2 = 17;
constexpr int32_t kElementStat = 18;
constexpr int32_t kOpenFromFloor = 6;
constexpr int32_t kMaxJobExp = 200;
constexpr int32_t kDearJobExpFrom = 100;
constexpr int32_t kBasicDamageRow = 5;  // the last second-experience row: 4 % a level

// "N1": one decimal with thousands grouped.
std::string GroupedOneDecimal(float value) {
    // Only the whole part is grouped, and the decimal is put back as text: 1234.5 splits into
    // "1234" and ".5" and gives "1,234.5". The sign is taken off first because -0.4 has the whole
    // part "-0", which as a number would lose its minus.
    const std::string fixed = Fixed(value, 1);
    const size_t dot = fixed.find('.');
    const std::string whole = fixed.substr(0, dot);
    const bool negative = !whole.empty() && whole[0] == '-';
    const int64_t magnitude = std::stoll(negative ? whole.substr(1) : whole);
    return (negative ? "-" : "") + GroupThousands(magnitude) + fixed.substr(dot);
}

// Returns a reference into the record, so assigning to it changes the stat in memory; the callers
// still have to save it. An index outside the list throws.
int32_t& Stat(int32_t index) {
    return GameManager::instance->record().stat.at(static_cast<size_t>(index));
}

// Turns a 1-based job into its table row. Null means no job (0) or a number past the table, and
// callers use it as their test for a chosen job. The pointer leads into the table's own vector, so
// don't keep it.
const JobDT* JobRow(int32_t jobIndex) {
    const std::vector<JobDT>& rows = DataTableManager::instance->jobDT;
    if (jobIndex < 1 || static_cast<size_t>(jobIndex) > rows.size()) return nullptr;
    return &rows[static_cast<size_t>(jobIndex - 1)];
}

}  // namespace

// While locked, nothing under the lock is refreshed. Once open, the job menu is redrawn by
// pressing its stored choice, so a refresh also plays the click and saves the same index again.
void TopMenu::UpdateStatUpBoxC() {
    const bool isLocked = GameManager::instance->GetMaxStageFromLimitDamage() < kOpenFromFloor;
    jobLockBox->SetActive(isLocked);
    if (isLocked) return;
    UpdateExpPage();
    Btn_JobMenu(GameManager::instance->LoadJobIndex());
}

void TopMenu::UpdateExpPage() {
    switch (expMenuIndex) {
        case 0:
            UpdateJopStatUpBox();
            break;
        case 1:
            UpdateExpBox2();
            break;
        // Index 2 has no page box of its own: ShowExpPage finds no match and hides both.
        default:
            UpdateExpBox3();
            break;
    }
}

// Only the page: the job menu keeps its state (and outside the lobby it would refuse).
void TopMenu::Btn_ExpMenu(int32_t index) {
    // The upper bound is inclusive on purpose, since 2 is the choice that closes both pages.
    if (index < 0 || index > kExpPages) return;
    SoundManager::instance->PlayEffect(0);
    expMenuIndex = index;
    UpdateExpPage();
}

void TopMenu::ShowExpPage() {
    for (int32_t page = 0; page < kExpPages; ++page) expBox[page]->SetActive(page == expMenuIndex);
}

void TopMenu::UpdateJopStatUpBox() {
    GameManager& gm = *GameManager::instance;
    ShowExpPage();
    jobExpTxt1->text = gm.ToSimpleString(Stat(kExp));
    jobExp2Txt->text = gm.ToSimpleString(Stat(kExp2));
    const int32_t level = Stat(kJobStat);
    // Each level adds 0.2 %: level 37 shows "+7.4%".
    jobStatValueTxt->text = "+" + GroupedOneDecimal(static_cast<float>(level) * 0.2f) + "%";
    jobStatUpPriceTxt1->text = gm.ToSimpleString(gm.GetJobStatUpPrice(level));
    // Widened before adding, so the highest 32-bit level can't overflow. The experience price is
    // the number of the level being bought.
    jobStatUpPriceTxt2->text = gm.ToSimpleString(int64_t{level} + 1);
}

// Refreshes the six rows. The page shown still follows expMenuIndex, so calling this does not
// switch to it.
void TopMenu::UpdateExpBox2() {
    GameManager& gm = *GameManager::instance;
    ShowExpPage();
    jobExpTxt1->text = gm.ToSimpleString(Stat(kExp));
    jobExp2Txt->text = gm.ToSimpleString(Stat(kExp2));
    for (int32_t r = 0; r < kElementRows; ++r) {
        const int32_t level = Stat(kElementStat + r);
        // At level 10 the last row shows 40.0 %, the others 2.0 %.
        const float perLevel = r == kBasicDamageRow ? 4.0f : 0.2f;
        elementStatTxt[r]->text =
            "+" + GroupedOneDecimal(static_cast<float>(level) * perLevel) + "%";
        elementGoldPriceTxt[r]->text = gm.ToSimpleString(gm.GetJobStatUpPrice(level));
        elementExpPriceTxt[r]->text = gm.ToSimpleString(int64_t{level} + 1);
    }
}

void TopMenu::UpdateExpBox3() {
    ShowExpPage();
}

// Buys one level of the job stat with gold and experience. Both amounts are worked out from the
// level before it is raised.
void TopMenu::Btn_JobStatUp() {
    GameManager& gm = *GameManager::instance;
    const int32_t level = Stat(kJobStat);
    const int64_t price = gm.GetJobStatUpPrice(level);
    // Gold is tested first and SubExp comes last, because a successful SubExp already takes the
    // experience. In the other order, a player short of gold would lose experience for nothing.
    if (gm.record().gold < price || !gm.SubExp(level + 1)) return;
    SoundManager::instance->PlayEffect(4);
    gm.SaveExp();
    gm.SubGold(price);
    gm.SaveGold();
    Stat(kJobStat) = level + 1;
    gm.SaveStat(kJobStat);
    gm.player->Setting(false);
    // The purchase can't switch pages; the labels are rewritten only while this page is the chosen
    // one.
    if (expMenuIndex == 0) UpdateJopStatUpBox();
}

// Same steps as Btn_JobStatUp, but paid with second experience. Rows 0 to 5 map to stat entries 18
// to 23.
void TopMenu::Btn_Exp2Up(int32_t index) {
    if (index < 0 || index >= kElementRows) return;
    GameManager& gm = *GameManager::instance;
    const int32_t slot = kElementStat + index;
    const int32_t level = Stat(slot);
    const int64_t price = gm.GetJobStatUpPrice(level);
    if (gm.record().gold < price || !gm.SubExp2(level + 1)) return;
    SoundManager::instance->PlayEffect(4);
    gm.SaveExp2();
    gm.SubGold(price);
    gm.SaveGold();
    Stat(slot) = level + 1;
    gm.SaveStat(slot);
    gm.player->Setting(false);
    UpdateExpBox2();
}

// Chooses a job, and also redraws the job area for UpdateStatUpBoxC. Outside the lobby it refuses,
// unless isfirstOpenWidget is set; that flag lets one call through and is then cleared.
void TopMenu::Btn_JobMenu(int32_t jobIndex) {
    GameManager& gm = *GameManager::instance;
    if (jobIndex < 0 || jobIndex > kJobs) return;
    if (!isfirstOpenWidget && gm.curArea != EnumArea::LOBBY)
        return Message::Notice("아지트에서만 가능합니다");
    isfirstOpenWidget = false;
    SoundManager::instance->PlayEffect(0);
    gm.SaveJobIndex(jobIndex);
    // Job 0 gives row -1, which matches no button, so none is marked as chosen.
    const int32_t row = jobIndex - 1;
    const CanvasManager* canvas = CanvasManager::instance;
    for (int32_t r = 0; r < kJobs; ++r)
        jobMenuBtnImg[r]->color = r == row ? canvas->menuColorOff : canvas->menuColorOn;
    jobSkillBoxBtn->interactable = jobIndex > 0;
    firstMenuBox->SetActive(jobIndex == 0);
    const JobDT* job = JobRow(jobIndex);
    // Without a job there is no row to show, and row -1 must not reach the colour list below.
    if (!job) return;
    jobBackColorImg->color = backColorList[row];
    jobBackImg->SetSprite(job->jobImgPath);
    jobNameTxt1->text = job->name;
    jobExplainTxt->text = job->explain;
    gm.player->Setting(false);
}

void TopMenu::Btn_JobSkillBox() {
    // The skill box needs a job row for its texts, so without a job it doesn't open.
    if (!JobRow(GameManager::instance->LoadJobIndex())) return;
    SoundManager::instance->PlayEffect(0);
    jobSkillBox->SetActive(true);
    UpdateJobSkillBox();
}

void TopMenu::Btn_CancelJobSkillBox() {
    SoundManager::instance->PlayEffect(0);
    jobSkillBox->SetActive(false);
}

// Only the button whose index equals the current level can open, so levels are bought in order.
// Level 0 needs a tenth of the bar, 20 of 200 experience, and each further level about another 20.
// At level 10 no index from 0 to 9 matches, so nothing is left to buy.
bool TopMenu::IsJobSkillOpen(int32_t index) const {
    const int32_t job = GameManager::instance->LoadJobIndex();
    if (!JobRow(job)) return false;
    const int32_t level = Stat(kJobSkill + job);
    // In single precision, as the bar reads: 140 of 200 falls just short of level 7.
    const float filled = static_cast<float>(Stat(kJobExp + job)) / static_cast<float>(kMaxJobExp);
    return index == level && filled >= static_cast<float>(level) * 0.1f + 0.1f;
}

// Buttons 0 to 4 cost 50 each and 5 to 9 cost 100, so all ten take 750.
int32_t TopMenu::JobSkillPrice(int32_t index) {
    return index < 5 ? 50 : 100;
}

// The first 100 steps take 10 each, 1,000 in all; the next 100 take 100 each, 10,000 in all.
int32_t TopMenu::JobExpPrice(int32_t jobExp) {
    return jobExp < kDearJobExpFrom ? 10 : 100;
}

void TopMenu::UpdateJobSkillBox() {
    GameManager& gm = *GameManager::instance;
    const int32_t job = gm.LoadJobIndex();
    const JobDT* row = JobRow(job);
    if (!row) return;
    const int32_t exp = Stat(kJobExp + job);
    const int32_t level = Stat(kJobSkill + job);
    jobExpTxt2->text = gm.ToSimpleString(Stat(kExp));
    jobNameTxt2->text = row->name;
    jobExpPriceTxt->text = std::to_string(JobExpPrice(exp));
    // Bar and text use different scales: the bar is full at 200, while the text is the plain
    // count, so 100 experience shows a half bar and "100%".
    jobExpFilledImg->fillAmount = static_cast<float>(exp) / static_cast<float>(kMaxJobExp);
    jobExpPercentTxt->text = std::to_string(exp) + "%";
    for (int32_t i = 0; i < kJobSkillLevels; ++i) {
        // Bought levels disappear. The later ones stay visible, but at most the next can be
        // pressed.
        jobUpgradeBtn[i]->node().SetActive(i >= level);
        jobUpgradeBtn[i]->interactable = IsJobSkillOpen(i);
    }
    for (int32_t line = 0; line < kJobStatLines; ++line)
        jobStatTxt[line]->text = line < kJobStatLines / 2 ? row->statStr1 : row->statStr2;
    const std::string explains[kJobSkillImages] = {row->skillExplain1, row->skillExplain2,
                                                   row->skillExplain3, row->skillExplain4};
    for (int32_t n = 0; n < kJobSkillImages; ++n) {
        // Skill pictures are numbered from 1, so the loop index is raised by one for the path.
        jobSkillImg[n]->SetSprite(row->skillImgPath + std::to_string(n + 1));
        jobSkillInfoTxt[n]->text = explains[n];
        // Each refresh closes the skill explanations, also the one after a purchase.
        jobSkillInfoBox[n]->SetActive(false);
    }
}

void TopMenu::Btn_ChangeJobExp() {
    GameManager& gm = *GameManager::instance;
    const int32_t job = gm.LoadJobIndex();
    if (!JobRow(job)) return;
    const int32_t exp = Stat(kJobExp + job);
    // The cap is tested before SubExp, so a full job takes no more experience.
    if (exp >= kMaxJobExp) return Message::Notice("경험이 충분합니다");
    const int32_t cost = JobExpPrice(exp);
    jobExpPriceTxt->text = std::to_string(cost);
    if (!gm.SubExp(cost)) return Message::Notice("경험이 부족합니다");
    gm.SaveExp();
    SoundManager::instance->PlayEffect(68);
    // One press adds one step, whatever it cost: going from 99 to 100 takes 10, from 100 to 101
    // takes 100.
    Stat(kJobExp + job) = exp + 1;
    gm.SaveStat(kJobExp + job);
    UpdateJobSkillBox();
}

void TopMenu::Btn_BuyJobSkill(int32_t index) {
    GameManager& gm = *GameManager::instance;
    if (!gm.CheckInternet()) return;
    // Checked again on the press, not left to the button's state, and before the payment so that a
    // refused press costs nothing.
    if (!IsJobSkillOpen(index)) return;
    SoundManager::instance->PlayEffect(0);
    if (!Payment::Pay(true, JobSkillPrice(index))) return;
    SoundManager::instance->PlayEffect(4);
    SoundManager::instance->PlayEffect(69);
    const int32_t job = gm.LoadJobIndex();
    // IsJobSkillOpen has shown that index equals the level, so this raises it by exactly one.
    Stat(kJobSkill + job) = index + 1;
    gm.SaveStat(kJobSkill + job);
    // Redrawn after the level is stored: the bought button disappears and the next one is tested
    // against the new level.
    UpdateJobSkillBox();
    gm.player->Setting(false);
}

}  // namespace game
