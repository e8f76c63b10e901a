// Boxes and floors: box health and stacks, the damage a floor asks for, drops, the boss dungeon
// and sandbag rewards, and the box-book counters.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/core/SafeIndex.h"
#include "game/core/Saturating.h"
#include "game/core/records/PlayerDT.h"
#include "game/ui/Stage.h"

namespace game {

namespace {

// Computes box health, the damage each floor asks for, drops, rewards and box kill counts. Up to
// floor 7 a box has plain health only; beyond that the plain part is constant and a growing number
// of stacks carries the difficulty. A floor's requirement comes from the health and stacks of its
// first box level, and GetMaxStageFromLimitDamage compares the player's damage with it floor by
// floor. Kills gather in boxKill during a room and move to the player record when the room is
// left.
constexpr int32_t kBoxLevels = 4;
constexpr int32_t kLastPlainFloor = 7;  // from floor 8 on, health is counted in stacks
constexpr int64_t kStackHealth = 1'000'000'000'000;
// Plain damage that counts as one unit of stack damage when the two are compared.
constexpr int64_t kStackToDamage = 50'000'000;
constexpr int64_t kMaxDropBase = 5'000'000;
constexpr int64_t kMinDropGold = 120;
constexpr int32_t kMaxBookCount = 99999;
constexpr size_t kDishBoxHealthA = 20;
constexpr size_t kDishBoxHealthB = 21;

bool IsUnderground() {
    return Stage::instance && Stage::instance->isUnderground;
}

// Holds out-of-range values at the int32 limits instead of letting them wrap.
int32_t ToInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The first box level of a floor, whose health and stacks set the floor's damage requirement.
int32_t FirstLevelOf(int32_t curStage) {
    // Floor 1 gives 1 and floor 8 gives 29, the level from which GetHealthStack starts counting.
    return ToInt(int64_t{curStage} * kBoxLevels - 3);
}

float Cube(int32_t value) {
    return static_cast<float>(MulCapped(MulCapped(value, value), value));
}

}  // namespace

// Floor 3 with a draw of 2 gives 10. The argument hides the member of the same name, so any floor
// can be asked about.
int32_t GameManager::GetBoxLevel(int32_t curStage, int32_t level_1to4) {
    return ToInt(int64_t{level_1to4} + int64_t{curStage} * kBoxLevels - kBoxLevels);
}

// On floor 2 at level 5, p is 32 + 20 = 52, q is 3125 * 52 = 162500, and the floor term adds
// 20000, making 182500. Each of the two dishes takes off a tenth of that total, and the result is
// at least 1. Past floor 7 neither dish nor level matters.
int64_t GameManager::GetBoxHealth(int32_t curStage, int32_t level) {
    if (curStage > kLastPlainFloor) return kStackHealth;
    const std::vector<bool>& cooking = record().cookingList;
    float m = Owns(cooking, kDishBoxHealthA) ? 0.9f : 1.0f;
    if (Owns(cooking, kDishBoxHealthB)) m = m - 0.1f;
    const int64_t p = TruncLong(powf(static_cast<float>(curStage), 5.0f)) + int64_t{curStage} * 10;
    const int64_t q = TruncLong(powf(static_cast<float>(level), 5.0f) * static_cast<float>(p));
    const int64_t r = q + int64_t{curStage} * (int64_t{curStage} - 1) * 10000;
    return std::max<int64_t>(TruncLong(m * static_cast<float>(r)), 1);
}

// Multiplies the floors past 7 by a triangular number of the levels past 29. Floor 9 at level 33
// gives 2 * (5 * 6 / 2) = 30.
int64_t GameManager::GetHealthStack(int32_t curStage, int32_t level) {
    if (curStage <= kLastPlainFloor) return 0;
    const int64_t n = std::max<int64_t>(int64_t{level} - 29, 0);
    int64_t s = MulCapped(std::max<int64_t>(int64_t{curStage} - kLastPlainFloor, 1),
                          MulCapped(n + 1, n + 2) / 2);
    // The two extra factors add up at high levels: floor 12 at level 45 goes from 765 to 765 * 11
    // * 2 = 16830.
    if (level >= 37) s = MulCapped(s, int64_t{level} - 34);
    if (level >= 45) s = MulCapped(s, int64_t{level} - 43);
    return IsUnderground() ? GetUndergroundScale(s) : s;
}

// Squares the stacks and multiplies by ten, so 30 becomes 9000.
int64_t GameManager::GetUndergroundScale(int64_t stack) {
    return MulCapped(MulCapped(stack, stack), 10);
}

// Truncation makes this 0 for small stacks: floor 12 above ground has 16830, which comes to about
// 0.01, while its underground count gives about 1821.
int64_t GameManager::GetStageLimitStackDamage(int32_t curStage) {
    const float stack = static_cast<float>(GetHealthStack(curStage, FirstLevelOf(curStage)));
    return TruncLong(stack / (15.0f * Cube(curStage)) / (5.0f * static_cast<float>(curStage)));
}

// The requirement in plain damage. Floor 2 without dishes needs 182500 / (15 * 8), cut to 1520.
// From floor 8 on the stacks are converted and added; underground, where they are far larger, that
// part is divided by five times the floor.
int64_t GameManager::GetStageLimitDamage(int32_t curStage) {
    const int32_t level = FirstLevelOf(curStage);
    const int64_t h = GetBoxHealth(curStage, level);
    int64_t b = 0;
    if (curStage > kLastPlainFloor) {
        const float divisor = IsUnderground() ? 5.0f * static_cast<float>(curStage) : 1.0f;
        b = TruncLong(static_cast<float>(GetHealthStack(curStage, level)) *
                      static_cast<float>(kStackToDamage) / divisor);
    }
    return TruncLong(static_cast<float>(h) / (15.0f * Cube(curStage)) + static_cast<float>(b));
}

// Returns the floor before the first one whose requirement the damage does not exceed; merely
// equalling it is not enough. With no floor reached the answer is 0, and with only floor 1 reached
// it is 1.
int32_t GameManager::GetMaxStageFromLimitDamage() {
    if (maxStage < 1) return 0;
    const int64_t damage = player ? player->damage : 0;
    const bool isStackDamage = player && player->isStackDamage;
    for (int32_t f = 2; f <= maxStage; ++f) {
        const int64_t c = GetStageLimitStackDamage(f);
        // Stack damage is compared in stacks; plain damage is compared with both parts turned into
        // plain units.
        const int64_t requirement =
            isStackDamage ? c : GetStageLimitDamage(f) + MulCapped(c, kStackToDamage);
        if (requirement >= damage) return f - 1;
    }
    return maxStage;
}

int64_t GameManager::GetDropGold(int32_t level) {
    // Beyond ±1000 the base is past its cap (or negative) anyway; the clamp keeps it in range.
    const int64_t l = std::clamp<int64_t>(level, -1000, 1000);
    // Level 5 gives (1000 + 50) * 5 = 5250, and the cap takes hold from level 50. It applies
    // before the gold bonus, which can therefore exceed it, while the minimum applies after: level
    // 1 has a base of 90 and still pays 120 without a bonus.
    const int64_t a = std::min((l * l * 40 + 50) * l, kMaxDropBase);
    const float addGold = player ? player->addGold : 1.0f;
    return std::max(TruncLong(addGold * static_cast<float>(a)), kMinDropGold);
}

float GameManager::GetExpRand(int32_t curStage) {
    static constexpr std::array<float, 7> kDeepFloors = {0.01f,  0.01f,  0.015f, 0.02f,
                                                         0.025f, 0.025f, 0.03f};
    // Only floors 6 to 12 use the table, so the index stays within its seven entries; floor 8
    // reads the third, 0.015.
    if (curStage < 6 || curStage > 12) return 0.03f;
    return kDeepFloors[static_cast<size_t>(curStage - 6)];
}

// Reads the manager's current floor, unlike GetExpRand, which is given one.
float GameManager::GetWeaponDropRand() {
    if (curStage < 3) return 0.05f;
    if (curStage <= 9) return 0.035f;
    return 0.04f;
}

std::string GameManager::GetStageBoxKorName(int32_t stage) {
    static constexpr std::array<const char*, 12> kNames = {
        "종이박스", "목재박스",   "특수목재박스", "돌박스",   "대리석박스", "강화유리박스",
        "철판박스", "쇠창살박스", "사슬박스",     "용암박스", "빙산박스",   "맨틀박스"};
    if (stage < 1 || stage > 12) return "";
    return kNames[static_cast<size_t>(stage - 1)];
}

// --- Boss dungeon and sandbag.

int64_t GameManager::GetDungeonBBossMaxHealth(int32_t grade) {
    static constexpr std::array<int64_t, 5> kHealth = {300'000'000, 8'000'000'000, 360'000'000'000,
                                                       1'000'000'000'000, 1'000'000'000'000};
    // Unknown grades count as grade 5, matching the routine SpawnDungeonBBox picks for them.
    if (grade < 1 || grade > 5) return 1'000'000'000'000;
    return kHealth[static_cast<size_t>(grade - 1)];
}

// Grades 4 and 5 have equal plain health, so the stacks alone set them apart.
int64_t GameManager::GetDungeonBBossMaxHealthStack(int32_t grade) {
    static constexpr std::array<int64_t, 5> kStacks = {0, 0, 0, 18, 26000};
    if (grade < 1 || grade > 5) return 26000;
    return kStacks[static_cast<size_t>(grade - 1)];
}

// Only grade 1 pays the lower base; the bonus applies without the cap and minimum of GetDropGold.
int64_t GameManager::GetDungeonBDropGold(int32_t grade) {
    const float addGold = player ? player->addGold : 1.0f;
    return TruncLong((grade == 1 ? 30000.0f : 90000.0f) * addGold);
}

// A rank of 0 or less earns nothing; any rank past 100 still earns 10.
int32_t GameManager::GetSandbagReward1(int32_t rank) {
    if (rank <= 0) return 0;
    if (rank == 1) return 40;
    if (rank == 2) return 35;
    if (rank <= 10) return 30;
    if (rank <= 30) return 25;
    if (rank <= 50) return 20;
    if (rank <= 100) return 15;
    return 10;
}

// Ranks 11 to 100 are decided by a random draw, so two calls can differ; keep the result if it is
// needed again.
int32_t GameManager::GetSandbagReward2(int32_t rank) {
    if (rank <= 0 || rank > 100) return 0;
    if (rank == 1) return 3;
    if (rank == 2) return 2;
    if (rank <= 10) return 1;
    const float chance = rank <= 30 ? 0.6f : (rank <= 50 ? 0.3f : 0.1f);
    return scene().random().Value() <= chance ? 1 : 0;
}

int32_t GameManager::GetSandbagReward3(int32_t rank) {
    if (rank <= 0) return 0;
    if (rank == 1) return 15;
    if (rank <= 3) return 12;
    if (rank <= 5) return 9;
    if (rank <= 10) return 7;
    if (rank <= 15) return 5;
    return 3;
}

// --- Box books.

void GameManager::AddBoxKillCount(int32_t level) {
    if (curArea != EnumArea::STAGE) return;
    // Turns a box level into its place on the floor: level 10 on floor 3 gives 10 - 12 + 3 = 1. A
    // level 1 chest there gives -8 and is not counted.
    const int64_t index = int64_t{level} - int64_t{curStage} * kBoxLevels + 3;
    if (index < 0 || index >= kBoxLevels) return;  // not a box of this floor
    boxKill[static_cast<size_t>(index)] += 1;
}

// Books the room's kills under the current floor, so it must run before curStage or curArea
// changes. The floor check also keeps curStage - 1 from going negative before the unsigned cast.
void GameManager::ApplyBoxKillCount() {
    if (curStage <= 0 || curArea != EnumArea::STAGE) return;
    std::vector<int32_t>& counts = record().boxKillCount;
    for (size_t i = 0; i < boxKill.size(); ++i) {
        // Four rows per floor: floor 3, place 1 is row 2 * 4 + 1 = 9.
        const size_t index = static_cast<size_t>(curStage - 1) * kBoxLevels + i;
        if (index < counts.size()) {
            // Added in 64 bits and then held at the book's maximum, so the sum cannot overflow.
            counts[index] = static_cast<int32_t>(
                std::min<int64_t>(int64_t{counts[index]} + boxKill[i], kMaxBookCount));
        }
        // Emptied once booked, so that a second call adds nothing twice.
        boxKill[i] = 0;
        // Only this floor's rows change; every room change passes here, so the rest is not
        // rewritten.
        SaveBookKillCount(static_cast<int32_t>(index));
    }
}

}  // namespace game
