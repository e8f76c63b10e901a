// The training panel: strength, speed and sight with gold, their boosters with gold bars, the
// three advanced stats with gold, and the buttons that repeat while held.
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/combat/SkillObject.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/records/PlayerDT.h"
#include "game/ui/TopMenu.h"
#include "game/ui/Tutorial.h"

namespace game {

namespace {

// Indices into the record's stat list: 0 to 2 are box A's levels, 3 to 5 the boosters of the same
// rows, 6 to 8 box B. A row's booster therefore sits kPerStrength after its level, and the
// purchase methods find their table row by subtracting the first slot.
constexpr int32_t kStrength = 0;
constexpr int32_t kPerStrength = 3;  // the first booster slot
constexpr int32_t kSkillDamage = 6;  // the first slot of box B
constexpr int32_t kStrengthScale = 20;
constexpr int32_t kSmallStatMaxLevel = 100;  // speed and sight
constexpr int32_t kCoinPerLevel = 10;
constexpr float kFirstRepeatDelay = 0.5f;
constexpr float kRepeatDelay = 0.1f;
constexpr float kStepUpAfter = 3.0f;  // seconds of repeating before the step grows tenfold

struct BoxARow {
    const char* name;
    // Compared with the booster's level; each level shows as one percent.
    int32_t boosterCap;
    const char* shownMax;  // the top of the shown value; strength shows none
};
// The row order is the order of the stat slots. Swapping two rows would put one stat's name and
// cap on another's level.
constexpr BoxARow kBoxA[TopMenu::kStatUpRows] = {
    {"무력", 1000, ""}, {"속력", 100, "5"}, {"시력", 100, "2"}};

struct BoxBRow {
    const char* name;
    // Handed to GetStat1Price, as kStrengthScale is for strength.
    int32_t scale;
    int32_t cap;
};
constexpr BoxBRow kBoxB[TopMenu::kStatUpRows] = {
    {"스킬피해", 8500, 1000}, {"장비증폭", 150000, 1000}, {"평타피해", 1200000, 5000}};

// Box B opens its rows at strength 1,000, 5,000 and 15,000.
int32_t OpenRowsB(int32_t strength) {
    // Tested from the highest bound down: strength 5,000 fails this test, passes the next and
    // opens two rows.
    if (strength > 14999) return 3;
    if (strength > 4999) return 2;
    if (strength >= 1000) return 1;
    return 0;
}

// The price of `count` levels from `level` on: the single levels' prices added up.
int64_t SumPrice(int32_t level, int32_t count, const std::function<int64_t(int32_t)>& price) {
    // Three levels from level 10 ask for the prices at 10, 11 and 12, so a large step costs the
    // same as single presses. The sum is 64-bit because prices are, and a count of 0 costs
    // nothing.
    int64_t sum = 0;
    for (int32_t k = 0; k < count; ++k) sum += price(level + k);
    return sum;
}

std::string LevelName(const char* name, int32_t level) {
    return std::string(name) + "<size=20> Lv. " + std::to_string(level) + "</size>";
}

std::string Grey(const std::string& text) {
    return "<color=#9F9F9F>" + text + "</color>";
}

}  // namespace

int32_t TopMenu::GetSoundEffect(int32_t upNum) {
    switch (upNum) {
        case 10:
            return 62;
        case 100:
            return 67;
        // A step of 1 lands here, and so does the 1,000 that a long hold reaches.
        default:
            return 4;
    }
}

void TopMenu::Btn_StatUpBox() {
    const bool open = !statUpBox->activeSelf();
    SoundManager::instance->PlayEffect(open ? 1 : 0);
    statUpBox->SetActive(open);
    // Closing needs no redraw: the boxes are filled again from the record at the next opening.
    if (!open) return;
    isfirstOpenWidget = true;
    UpdateStatUpBoxA();
    UpdateStatUpBoxB();
    UpdateStatUpBoxC();
    jobSkillBox->SetActive(false);
}

int32_t TopMenu::StrengthCap() const {
    // The orange dish raises the cap; the lemon counts only together with it.
    const std::vector<bool>& cooking = GameManager::instance->record().cookingList;
    if (cooking.at(37) && cooking.at(38)) return 20'000'000;
    if (cooking.at(37)) return 15'000'000;
    return 10'000'000;
}

// Redraws all three rows from the record, so it must run after a purchase has changed the stats
// and the gold or coins.
void TopMenu::UpdateStatUpBoxA() {
    GameManager& gm = *GameManager::instance;
    const PlayerDT& record = gm.record();
    // Btn_StatUp compares this copy with its task. A purchase that completes the task moves the
    // stored step before redrawing, so the next press no longer matches.
    tutorialIndex = gm.LoadTutorial();
    for (int32_t i = 0; i < kStatUpRows; ++i) {
        const BoxARow& row = kBoxA[i];
        const bool isStrength = i == kStrength;
        const int32_t level = record.stat.at(i);
        const int32_t booster = record.stat.at(kPerStrength + i);
        // Only speed and sight end at a fixed level; strength's cap depends on dishes and is
        // tested at the purchase.
        const bool atMax = !isStrength && level >= kSmallStatMaxLevel;
        const int64_t price = GetStatUpPrice(i);

        nameTxt[i]->text = LevelName(row.name, level);
        std::string value =
            Fixed(gm.GetStatScale(i) * static_cast<float>(level), isStrength ? 0 : 2);
        if (!isStrength) value += Grey(std::string("/") + row.shownMax);
        // The second line is the booster: at 40 the strength row reads 40%/1000%.
        value +=
            "\n" + std::to_string(booster) + "%" + Grey("/" + std::to_string(row.boosterCap) + "%");
        valueTxt[i]->text = value;
        upBtn[i]->interactable = record.gold >= price && !atMax;
        priceTxt[i]->text = atMax ? "MAX" : gm.ToSimpleString(price);
        // Judged for a single level; a held button's larger step is checked again in Btn_StatUp2.
        upBtn2[i]->interactable = record.coin >= kCoinPerLevel && booster < row.boosterCap;
        coinPriceTxt[i]->text = booster >= row.boosterCap ? "MAX" : std::to_string(kCoinPerLevel);
    }
}

void TopMenu::UpdateStatUpBoxB() {
    GameManager& gm = *GameManager::instance;
    const PlayerDT& record = gm.record();
    const int32_t open = OpenRowsB(record.stat.at(kStrength));
    for (int32_t i = 0; i < kStatUpRows; ++i) {
        // At strength 5,000 two rows are open, so rows 0 and 1 lose their cover and row 2 keeps
        // it.
        upBoxLockB[i]->SetActive(open < i + 1);
        // The cover takes the presses of a locked row; a script cannot press under it either.
        if (i >= open) {
            upBtnB[i]->interactable = false;
            // A locked row's name, value and price stay as they were.
            continue;
        }
        const BoxBRow& row = kBoxB[i];
        const int32_t level = record.stat.at(kSkillDamage + i);
        const int64_t price = GetStatUpPrice(kSkillDamage + i);
        nameTxtB[i]->text = LevelName(row.name, level);
        valueTxtB[i]->text =
            std::to_string(level) + "%" + Grey("/" + std::to_string(row.cap) + "%");
        upBtnB[i]->interactable = record.gold >= price && level < row.cap;
        priceTxtB[i]->text = level >= row.cap ? "MAX" : gm.ToSimpleString(price);
    }
}

// Prices one level from the current one, for the redraws. A purchase adds up the same price
// functions over its whole step, so the two must use the same scales.
int64_t TopMenu::GetStatUpPrice(int32_t index) const {
    GameManager& gm = *GameManager::instance;
    const int32_t level = gm.record().stat.at(index);
    if (index == kStrength) return gm.GetStat1Price(level, kStrengthScale);
    if (index < kPerStrength) return gm.GetStat2Price(level);
    // Slots 3 to 5 have no gold price, and a slot past box B has no table row to take a scale
    // from.
    if (index < kSkillDamage || index >= kSkillDamage + kStatUpRows)
        throw std::out_of_range("the boosters are bought with gold bars");
    return gm.GetStat1Price(level, kBoxB[index - kSkillDamage].scale);
}

// Call it only once the price is paid: it checks neither cap nor currency. It saves the stat
// alone, so each caller saves its gold or coins afterwards.
void TopMenu::RaiseStat(int32_t index, int32_t count) {
    GameManager& gm = *GameManager::instance;
    SoundManager::instance->PlayEffect(GetSoundEffect(count));
    gm.record().stat.at(index) += count;
    gm.SaveStat(index);
}

// After the rebuild, so that the skills take the new stats.
void TopMenu::RefreshSkillDamage() {
    for (SkillObject* skill : GameManager::instance->player->skillObjectList)
        skill->DamageSetting();
}

void TopMenu::Btn_StatUp(int32_t index, int32_t count) {
    GameManager& gm = *GameManager::instance;
    PlayerDT& record = gm.record();
    const bool isStrength = index == kStrength;
    // A step must fit whole: speed at 95 with a step of 10 would reach 105, over 100, and is
    // refused instead of being cut to 5.
    const int32_t level = record.stat.at(index);
    // The strength cap is checked before the purchase only, so a step may end above it.
    bool bought = level < StrengthCap() && (isStrength || level + count <= kSmallStatMaxLevel);
    if (bought) {
        // Reached only when the cap allows the step, so a refused step takes no gold.
        bought = gm.SubGold(SumPrice(level, count, [&](int32_t l) {
            return isStrength ? gm.GetStat1Price(l, kStrengthScale) : gm.GetStat2Price(l);
        }));
    }
    if (!bought) {
        // Ends a held button's loop: StatUpCor tests the flag after its next wait.
        isStatUpLoop = false;
        return;
    }
    RaiseStat(index, count);
    // The copied step spares the call on other presses; TaskDone compares with the stored step
    // again.
    if (isStrength && tutorialIndex == Tutorial::STAT_UP) Tutorial::TaskDone(Tutorial::STAT_UP);
    gm.SaveGold();
    UpdateStatUpBoxA();
    gm.player->Setting(false);
    if (isStrength) RefreshSkillDamage();
}

// Buys boosters, slots 3 to 5, at ten coins a level, so a step of 10 costs 100. The cap stands
// first in the condition: the strength booster at 995 with a step of 10 is turned away before
// SubCoin can take anything.
void TopMenu::Btn_StatUp2(int32_t index, int32_t count) {
    GameManager& gm = *GameManager::instance;
    PlayerDT& record = gm.record();
    const int32_t level = record.stat.at(index);
    if (level + count > kBoxA[index - kPerStrength].boosterCap ||
        !gm.SubCoin(count * kCoinPerLevel))
        return;
    RaiseStat(index, count);
    gm.SaveCoin();
    UpdateStatUpBoxA();
    gm.player->Setting(false);
    if (index == kPerStrength) RefreshSkillDamage();
}

void TopMenu::Btn_StatUpB(int32_t index, int32_t count) {
    GameManager& gm = *GameManager::instance;
    PlayerDT& record = gm.record();
    // Slots 6 to 8 pick rows 0 to 2; the row gives both the cap and the price scale.
    const BoxBRow& row = kBoxB[index - kSkillDamage];
    const int32_t level = record.stat.at(index);
    bool bought = level + count <= row.cap;
    if (bought)
        bought = gm.SubGold(
            SumPrice(level, count, [&](int32_t l) { return gm.GetStat1Price(l, row.scale); }));
    if (!bought) {
        isStatUpLoop = false;
        return;
    }
    RaiseStat(index, count);
    gm.SaveGold();
    UpdateStatUpBoxB();
    gm.player->Setting(false);
    // Of box B's three stats only this one makes the skills set their damage again.
    if (index == kSkillDamage) RefreshSkillDamage();
}

// Sends a slot to the purchase that knows its currency and cap; slot 4, the speed booster, goes to
// Btn_StatUp2.
void TopMenu::StatUpOnce(int32_t index, int32_t count) {
    if (index < kPerStrength)
        Btn_StatUp(index, count);
    else if (index < kSkillDamage)
        Btn_StatUp2(index, count);
    else
        Btn_StatUpB(index, count);
}

void TopMenu::Btn_StatUp_Down(int32_t index) {
    // Two running loops would share one step, timer and flag, so the old one is stopped before a
    // new one starts.
    iEnumStatUp.Stop();
    iEnumStatUp = StartRoutine(StatUpCor(index));
}

// Stopping the routine drops its pending wait, so nothing is bought after the release. The step
// goes back to 1 for the next hold.
void TopMenu::Btn_StatUp_Up() {
    isStatUpLoop = false;
    upNum = 1;
    upNumTimer = 0;
    iEnumStatUp.Stop();
}

// Buys one level at once, then waits half a second, so a short tap buys exactly one. A longer hold
// repeats about ten times a second with a growing step.
engine::Routine TopMenu::StatUpCor(int32_t index) {
    upNum = 1;
    upNumTimer = 0;
    isStatUpLoop = false;
    StatUpOnce(index, 1);
    co_await engine::Wait(kFirstRepeatDelay);
    isStatUpLoop = true;
    while (isStatUpLoop) {
        // Near a cap or with little gold, a large step is refused whole. For the gold stats that
        // ends the hold; the step does not shrink.
        StatUpOnce(index, upNum);
        // 1,000 is not listed, so the step stops growing there.
        if (upNum == 1 || upNum == 10 || upNum == 100) {
            // Counts rounds, not measured time: at 0.1 a round the limit is passed after about 30
            // rounds. The step thus becomes 10 after some three seconds of repeating, 100 after
            // six and 1,000 after nine.
            upNumTimer += 0.1f;
            if (upNumTimer > kStepUpAfter) {
                upNum *= 10;
                upNumTimer = 0;
            }
        }
        co_await engine::Wait(kRepeatDelay);
    }
}

}  // namespace game
