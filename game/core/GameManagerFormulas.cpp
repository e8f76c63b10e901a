// The economy: currencies and experience with their caps, prices, reinforcement chances,
// equipment multipliers, the random helpers and the number texts.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/SafeIndex.h"
#include "game/core/Saturating.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/Weapon.h"
#include "game/data/DataTableManager.h"
#include "game/ui/TopState.h"

namespace game {

namespace {

// The cap lies close under the 64-bit limit of about 9.22e18, so a large gain on top of a full
// purse can overflow before the cap is applied. That is why AddGold uses a checked addition
// instead of a plain min.
constexpr int64_t kMaxGold = 9'000'000'000'000'000'000;
constexpr int32_t kMaxCoin = 999'999'999;
constexpr int32_t kMaxExp = 10'000'000;
// Positions inside the record's stat list. They are part of the stored layout, so moving one would
// read another value as experience.
constexpr int32_t kExpSlot = 9;
constexpr int32_t kExp2Slot = 17;
constexpr int64_t kMaxStatPrice = 1'000'000'000'000;
constexpr int32_t kMaxResetNum = 10000;
constexpr int32_t kMaxJobStatLevel = 10000;

// Dishes that change prices.
constexpr size_t kDishStatPrice5 = 18;
constexpr size_t kDishStatPrice15 = 19;

// The sum is made in 64 bits, so two large ints cannot wrap before the cap is applied: 999,999,990
// + 20 with a cap of 999,999,999 gives 999,999,999. Only the top is bounded; a negative add lowers
// the value with no floor at zero.
int32_t AddCapped(int32_t value, int32_t add, int32_t cap) {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{value} + add, cap));
}

// value - spend, refused (false, nothing changed) below zero. A negative spend adds, and is held
// to the cap like every other gain.
bool SubCapped(int32_t& value, int32_t spend, int32_t cap) {
    const int64_t rest = int64_t{value} - spend;
    if (rest < 0) return false;
    // The cap touches gains only. With value 5, a spend of -3 gives 8, held to the cap, while a
    // positive spend from an amount above the cap keeps the full remainder.
    value = static_cast<int32_t>(spend < 0 ? std::min<int64_t>(rest, cap) : rest);
    return true;
}

// The top bar's amounts, rewritten by the currency operations (when the bar exists).
void ShowGold(GameManager& gm) {
    // Gold goes through ToSimpleString and so follows the short-number setting, whereas ShowCoin
    // writes the full grouped number whatever that setting is.
    if (TopState::instance) TopState::instance->goldTxt->text = gm.ToSimpleString(gm.record().gold);
}

void ShowCoin(const PlayerDT& record) {
    if (TopState::instance) TopState::instance->coinTxt->text = GroupThousands(record.coin);
}

}  // namespace

// --- Currencies and experience.

void GameManager::AddGold(int64_t value) {
    int64_t& gold = record().gold;
    int64_t sum = 0;
    // On overflow the builtin returns true and leaves a wrapped sum, so the sum is replaced by the
    // end of the range the value was heading for. Without this a huge gain would turn into
    // negative gold.
    if (__builtin_add_overflow(gold, value, &sum))
        sum = value > 0 ? kMaxGold : std::numeric_limits<int64_t>::min();
    gold = std::min(sum, kMaxGold);
    ShowGold(*this);
}

bool GameManager::SubGold(int64_t value) {
    int64_t& gold = record().gold;
    // Unlike SubCoin, a negative amount is refused here. Past this test 0 <= value <= gold holds,
    // so the subtraction can neither overflow nor go below zero; a refusal leaves both the gold
    // and the top bar as they were.
    if (value < 0 || gold < value) return false;
    gold -= value;
    ShowGold(*this);
    return true;
}

void GameManager::AddCoin(int32_t value) {
    record().coin = AddCapped(record().coin, value, kMaxCoin);
    ShowCoin(record());
}

bool GameManager::SubCoin(int32_t value) {
    // A refused spend skips the redraw because nothing changed. A negative value passes and adds
    // coins up to the cap, following SubCapped.
    if (!SubCapped(record().coin, value, kMaxCoin)) return false;
    ShowCoin(record());
    return true;
}

namespace {

void AddExpTo(std::vector<int32_t>& stat, int32_t slot, int32_t value) {
    // A stat list too short to have the slot drops the gain silently. SubExpFrom answers false in
    // the same case, so a purchase fails rather than being free.
    if (stat.size() <= static_cast<size_t>(slot)) return;
    stat[static_cast<size_t>(slot)] = AddCapped(stat[static_cast<size_t>(slot)], value, kMaxExp);
}

bool SubExpFrom(std::vector<int32_t>& stat, int32_t slot, int32_t value) {
    if (stat.size() <= static_cast<size_t>(slot)) return false;
    return SubCapped(stat[static_cast<size_t>(slot)], value, kMaxExp);
}

}  // namespace

void GameManager::AddExp(int32_t value) {
    AddExpTo(record().stat, kExpSlot, value);
}

bool GameManager::SubExp(int32_t value) {
    return SubExpFrom(record().stat, kExpSlot, value);
}

void GameManager::AddExp2(int32_t value) {
    AddExpTo(record().stat, kExp2Slot, value);
}

bool GameManager::SubExp2(int32_t value) {
    return SubExpFrom(record().stat, kExp2Slot, value);
}

// --- Prices.

namespace {

// The training discount of the two dishes.
float StatPriceScale(const std::vector<bool>& cooking) {
    // The two discounts add instead of multiplying: one dish gives 0.95, the other 0.85, both
    // together 0.80.
    float m = Owns(cooking, kDishStatPrice5) ? 0.95f : 1.0f;
    if (Owns(cooking, kDishStatPrice15)) m = m - 0.15f;
    return m;
}

float Discount(const Player* player) {
    return player ? player->discount : 1.0f;
}

}  // namespace

int64_t GameManager::GetStat1Price(int32_t level, int32_t scale) {
    const float m = StatPriceScale(record().cookingList);
    // The unit price is truncated before it is multiplied by the level, so the fraction is lost
    // once per level. With scale 10, no player discount and the 5% dish, the unit is 9, and level
    // 100 costs 900 rather than 950.
    const int64_t unit = TruncLong(m * (Discount(player) * static_cast<float>(scale)));
    return MulCapped(level, unit, kMaxStatPrice);
}

int64_t GameManager::GetStat2Price(int32_t level) {
    const float m = StatPriceScale(record().cookingList);
    const int64_t unit = TruncLong(m * (Discount(player) * 10.0f));
    // The price grows with the square of the level: at full price level 100 costs 100 x 100 x 10 =
    // 100,000. The square is capped on its own first, so the second product starts from a bounded
    // number.
    return MulCapped(MulCapped(level, level, kMaxStatPrice), unit, kMaxStatPrice);
}

int64_t GameManager::GetSkillPrice(int32_t level) {
    // Squaring would turn a negative level into a positive price, so it is answered with 0 first.
    // Level 0 costs 2,000 and level 10 costs 100 x 3500 + 2000 = 352,000.
    if (level < 0) return 0;
    return int64_t{level} * level * 3500 + 2000;
}

int64_t GameManager::GetEquipReinforcePrice(int32_t reinforce, bool isUnion) {
    // Step 3 costs 9 x 5000 + 5000 = 50,000, or 5,000,000 for a fused item.
    const int64_t price = int64_t{reinforce} * reinforce * 5000 + 5000;
    return isUnion ? price * 100 : price;
}

int64_t GameManager::GetResetSkillPrice() {
    // The stored count is clamped for the price only. A count of 0 makes the reset free, 3 costs
    // 45,000, and from 10,000 resets on the price stays at 500,000,000,000.
    const int64_t n = std::clamp(LoadSkillResetNum(), 0, kMaxResetNum);
    return n * n * 5000;
}

void GameManager::IncreaseResetSkillNum() {
    const int32_t n = LoadSkillResetNum();
    // The counter stops at the largest int because n + 1 would overflow there. It may run past
    // kMaxResetNum, where GetResetSkillPrice no longer rises.
    if (n < std::numeric_limits<int32_t>::max()) SaveSkillResetNum(n + 1);
}

int64_t GameManager::GetJobStatUpPrice(int32_t level) {
    // Level 0 costs 10,000,000 and level 2 costs 190,000,000. The level is limited from above
    // only.
    return int64_t{std::min(level, kMaxJobStatLevel)} * 90'000'000 + 10'000'000;
}

int64_t GameManager::GetWeaponSellPrice(int32_t grade, int32_t level) {
    static constexpr std::array<int64_t, 6> kPerLevel = {20, 40, 100, 500, 1500, 10000};
    // This range test guards the table index below; a grade outside 1 to 6 sells for nothing. A
    // grade 3 weapon of level 50 brings 50 x 100 = 5,000.
    if (grade < 1 || grade > 6) return 0;
    return int64_t{level} * kPerLevel[static_cast<size_t>(grade - 1)];
}

float GameManager::GetEquipReinforceRand(int32_t reinforce, bool isRandUp, bool isUnion) {
    // Chance by reinforcement step: the first row whose upper step is at least `reinforce`.
    struct Step {
        int32_t upTo;
        float chance;
    };
    // The rows must stay in ascending order because the first match wins. The last row takes
    // whatever the others did not, so the search always ends with a match; a reinforcement of 12
    // falls to the row of 13 and gets 0.45.
    static constexpr std::array<Step, 19> kSteps = {{{0, 1.0f},
                                                     {1, 0.95f},
                                                     {2, 0.9f},
                                                     {3, 0.85f},
                                                     {4, 0.8f},
                                                     {5, 0.75f},
                                                     {6, 0.7f},
                                                     {7, 0.65f},
                                                     {8, 0.6f},
                                                     {9, 0.55f},
                                                     {11, 0.5f},
                                                     {13, 0.45f},
                                                     {15, 0.4f},
                                                     {17, 0.35f},
                                                     {19, 0.3f},
                                                     {22, 0.25f},
                                                     {25, 0.2f},
                                                     {29, 0.15f},
                                                     {std::numeric_limits<int32_t>::max(), 0.1f}}};
    float a = 0.1f;
    for (const Step& step : kSteps) {
        if (reinforce <= step.upTo) {
            a = step.chance;
            break;
        }
    }
    // The bonus is added before the fusion factor, so it is worth 0.15 on a normal item but 0.045
    // on a fused one. Step 12 with the bonus gives 0.60, or 0.18 when fused.
    const float result = (isUnion ? 0.3f : 1.0f) * (a + (isRandUp ? 0.15f : 0.0f));
    // Both ends are reachable: step 0 with the bonus comes to 1.15 and is held to 1, and a fused
    // item at step 30 comes to 0.03 and is raised to 0.05.
    return std::clamp(result, 0.05f, 1.0f);
}

// --- Equipment multipliers.

namespace {

float PerEquipDamage(const Player* player) {
    return player ? player->perEquipDamage : 1.0f;
}

// (grade x 0.4 + 1) x (p x e x (level x 0.01) + 1), then the reinforcement factor; the caller
// adds the grade-6 factor of weapons in between.
float GradeLevelFactor(int32_t grade, float p, float e, int32_t level) {
    return (grade * 0.4f + 1.0f) * (p * e * (level * 0.01f) + 1.0f);
}

float ReinforceFactor(int32_t reinforce, int32_t union_) {
    // One fusion weighs as much as 99 steps, so a fused item already sits at the limit with a
    // factor of 99 x 99 x 0.01 + 1 = 99.01. An unfused item at step 10 gets 2.
    const int64_t k = std::min<int64_t>(int64_t{reinforce} + int64_t{union_} * 99, 99);
    return static_cast<float>(k * k) * 0.01f + 1.0f;
}

}  // namespace

float GameManager::GetWeaponPerDamage(const Weapon& weapon) {
    const auto& rows = DataTableManager::instance->weaponDT;
    // A row the table does not have (a damaged code) has no damage of its own.
    const float p =
        (weapon.weaponIndex >= 0 && static_cast<size_t>(weapon.weaponIndex) < rows.size())
            ? rows[static_cast<size_t>(weapon.weaponIndex)].perDamage
            : 0.0f;
    // With p at 0 the level part becomes 1, so only grade and reinforcement still count.
    float r = GradeLevelFactor(weapon.grade, p, PerEquipDamage(player), weapon.level);
    if (weapon.grade >= 6) r = r * 1.2f;
    return r * ReinforceFactor(weapon.reinforce, weapon.union_);
}

float GameManager::GetWeaponPerUnionDamage(const Weapon& weapon) {
    if (weapon.union_ <= 0) return 0.0f;
    // For a fused weapon ReinforceFactor is already at its limit, so its new reinforcement steps
    // take effect here: step 10 gives twice the base damage, step 0 gives none.
    return GetWeaponPerDamage(weapon) * (weapon.reinforce * 0.2f);
}

float GameManager::GetUnionScale(int32_t reinforce) {
    // The same rate GetWeaponPerUnionDamage applies to weapons, so the two have to change
    // together. Necklaces use 0.1.
    return reinforce * 0.2f;
}

float GameManager::GetNecklacePerDamage(const Necklace& necklace) {
    const auto& rows = DataTableManager::instance->necklaceDT;
    const float p = (necklace.index >= 0 && static_cast<size_t>(necklace.index) < rows.size())
                        ? rows[static_cast<size_t>(necklace.index)].perDamage
                        : 0.0f;
    // Same formula as for weapons, but without the extra 1.2 for grade 6.
    const float r = GradeLevelFactor(necklace.grade, p, PerEquipDamage(player), necklace.level);
    return r * ReinforceFactor(necklace.reinforce, necklace.union_);
}

float GameManager::GetNecklacePerUnionDamage(const Necklace& necklace) {
    if (necklace.union_ <= 0) return 0.0f;
    return GetNecklacePerDamage(necklace) * (necklace.reinforce * 0.1f);
}

float GameManager::GetWeaponAttackSpeed(int32_t step) {
    if (step == 3) return 3.0f;
    if (step == 2) return 1.2f;
    return 0.2f;
}

float GameManager::GetWeaponAttackRange(int32_t step) {
    if (step == 3) return 2.0f;
    if (step == 2) return 1.0f;
    return 0.5f;
}

float GameManager::GetStatScale(int32_t index) {
    if (index == 0) return 1.0f;
    if (index == 1) return 0.05f;
    if (index == 2) return 0.02f;
    return 0.0f;
}

// --- Random helpers.

bool GameManager::GetChance(float rand) {
    // The argument is the probability itself: 0.25 succeeds when the draw is 0.25 or lower.
    return rand >= scene().random().Value();
}

int32_t GameManager::GetChanceArr(const std::vector<double>& p) {
    // The entries of p are percentages, and results are numbered from the back: the first entry
    // yields the highest index. For {0.8, 4.2, 15, 40, 40} a draw of 3 passes 0.8, stops at the
    // sum 5.0 with i = 1, and returns 5 - 1 - 1 = 3.
    const double r = scene().random().Range(0.0f, 100.0f);
    const int32_t length = static_cast<int32_t>(p.size());
    double sum = 0;
    for (int32_t i = 0; i < length; ++i) {
        sum += p[static_cast<size_t>(i)];
        if (r <= sum) return length - 1 - i;
    }
    // Reached when the entries add up to less than the draw; the result then equals that of the
    // first entry. An empty list gives -1.
    return length - 1;
}

int32_t GameManager::GetRandomLevel1to4(int32_t room) {
    engine::Random& random = scene().random();
    // Each test is a fresh draw, made only when the one before it failed.
    auto draw = [&](float chance) { return random.Value() <= chance; };
    // Since a later draw happens only after a failure, its chance applies to what is left. Room 3
    // gives level 1 in 50%, level 2 in 47.5% and level 3 in 2.5%; room 5 gives 40% level 2, 58.8%
    // level 3 and 1.2% level 4.
    switch (room) {
        case 1:
            return draw(0.98f) ? 1 : 2;
        case 2:
            return draw(0.8f) ? 1 : 2;
        case 3:
            return draw(0.5f) ? 1 : (draw(0.95f) ? 2 : 3);
        case 4:
            return draw(0.8f) ? 2 : (draw(0.5f) ? 1 : 3);
        case 5:
            return draw(0.4f) ? 2 : (draw(0.98f) ? 3 : 4);
        case 6:
            return draw(0.4f) ? 3 : 4;
        case 7:
            return draw(0.8f) ? 4 : 3;
        case 8:
            return draw(0.92f) ? 4 : 3;
        default:
            return 1;
    }
}

// --- Display.

std::string GameManager::ToSimpleString(int64_t value) {
    if (!isSimpleString) return GroupThousands(value);
    // The quotient is whole, so no decimal ever shows: 1500 reads 1K.
    if (value >= 1'000'000'000'000) return GroupThousands(value / 1'000'000'000'000) + "T";
    // From here down the quotient stays below 1000 and needs no grouping, while trillions can
    // reach 9,000,000 at the gold cap. Negative amounts pass all the tests and are printed in
    // full.
    if (value >= 1'000'000'000) return std::to_string(value / 1'000'000'000) + "B";
    if (value >= 1'000'000) return std::to_string(value / 1'000'000) + "M";
    if (value >= 1000) return std::to_string(value / 1000) + "K";
    return std::to_string(value);
}

std::string GameManager::GetGradeName(int32_t grade) {
    static constexpr std::array<const char*, 6> kNames = {"평범", "귀한", "특별",
                                                          "유적", "전설", "신화"};
    if (grade < 1 || grade > 6) return "";
    return kNames[static_cast<size_t>(grade - 1)];
}

std::array<float, 4> GameManager::GetGradeColor(int32_t grade, float opa) {
    switch (grade) {
        case 2:
            return {0.3f, 0.7f, 1.0f, opa};
        case 3:
            return {0.63f, 0.3f, 1.0f, opa};
        case 4:
            return {1.0f, 0.6f, 0.3f, opa};
        case 5:
            return {1.0f, 0.3f, 0.33f, opa};
        case 6:
            return {0.6f, 1.0f, 0.33f, opa};
        default:
            return {1.0f, 1.0f, 1.0f, opa};
    }
}

// --- Inventory size: one more row of six for each of two dishes and one treasure.

void GameManager::UpdateMaxInven() {
    static constexpr int32_t kBaseInven = 66;
    static constexpr int32_t kRow = 6;
    static constexpr size_t kDishRowA = 36;
    static constexpr size_t kDishRowB = 39;
    static constexpr size_t kTreasureRow = 78;
    const PlayerDT& r = record();
    // The size is rebuilt from the base, so repeated calls do not stack the bonuses. It has to run
    // again after a dish or the treasure is gained, because AddRandomWeapon and AddRandomNecklace
    // compare against maxInven. The largest result is 66 + 18 = 84.
    maxInven = kBaseInven;
    if (Owns(r.cookingList, kDishRowA)) maxInven += kRow;
    if (Owns(r.cookingList, kDishRowB)) maxInven += kRow;
    if (ValueAt(r.treasureList, kTreasureRow) > 0) maxInven += kRow;
}

}  // namespace game
