/*
 * Holds the constant table that ties each stat text to a Player member, and the two ways to read
 * it. Find goes through a hash index built from the table on first use, while Rows exposes the
 * table itself in its written order. Both hand out the same rows, which are never copied and live
 * as long as the program, so callers may keep the pointers. Changing a row therefore changes
 * lookup and listing together.
 */
#include "game/combat/StatTable.h"

#include <array>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "game/combat/Player.h"

namespace game {

namespace {

// Infinity as a bound lets the same clamping work for every row: no finite value is ever cut by
// it.
constexpr float kNone = std::numeric_limits<float>::infinity();
using F = StatFormat;

// Health is a field of the Target base; as a pointer to a Player member it is one of the rest.
int64_t Player::*const kMaxHealth = &Player::maxHealth;

// The size is written out: a row too many fails to compile, and a size too large leaves trailing
// rows with an empty key. Values run in StatKey's member order. Shares are stored as fractions, so
// critical 0.25 prints as 25.0 and the percent sign comes from the label. The bounds hold the sum:
// dodge 0.4 plus 0.2 stays at 0.5. cooltime and discount start at their upper bound of 1, so they
// can only fall, to 0.1 and 0.3. Rows with an empty label and NONE give no text.
const std::array<StatKey, 41> kKeys = {{
    {"strength", &Player::statStrength, 1, -kNone, kNone, false, " 무력", F::INT},
    {"charm", &Player::statCharm, 1, -kNone, kNone, false, " 속력", F::INT},
    {"eyesight", &Player::statEyesight, 1, -kNone, kNone, false, " 시력", F::INT},
    {"perStrength", &Player::perStrength, 1, 1, kNone, false, "% 무력증가", F::NEAREST_PERCENT},
    {"perCharm", &Player::perCharm, 1, 1, kNone, false, "% 속력증가", F::NEAREST_PERCENT},
    {"perEyesight", &Player::perEyesight, 1, 1, kNone, false, "% 시력증가", F::NEAREST_PERCENT},
    {"maxHealth", kMaxHealth, 3, -kNone, kNone, false, " 체력", F::INT},
    {"moveSpeed", &Player::moveSpeed, 5.5f, 3, 20, true, " 이동속도", F::F1},
    {"attackSpeed", &Player::attackSpeed, 0.8f, 1, 30, false, " 공격속도", F::F1},
    {"attackRange", &Player::attackRange, 1.3f, 1.1f, 4, false, " 공격범위", F::F1},
    {"perDamage", &Player::perDamage, 1, 1, kNone, false, "% 피해증가", F::PERCENT1},
    {"perUnionDamage", &Player::perUnionDamage, 1, 0.1f, kNone, false, "% 피해증가", F::PERCENT1},
    {"critical", &Player::critical, 0, 0, 1, false, "% 급소확률", F::PERCENT1},
    {"criticalDamage", &Player::criticalDamage, 1.8f, 1.5f, kNone, false, "% 급소피해",
     F::PERCENT1},
    {"cooltime", &Player::cooltime, 1, 0.1f, 1, false, "% 스킬쿨타임", F::ABS_PERCENT},
    {"magnet", &Player::magnet, 2, 1.5f, kNone, false, " 당김", F::F1},
    {"vision", &Player::vision, 1.5f, 1.5f, 10, false, " 시야", F::F1},
    {"addGold", &Player::addGold, 1, 1, kNone, false, "% 추가골드", F::PERCENT1},
    {"skillCount", &Player::skillCount, 0, 0, 15, false, " 스킬카운터", F::INT},
    {"skillChance", &Player::skillChance, 1, 1, kNone, false, "% 스킬찬스", F::PERCENT1},
    {"skillRange", &Player::skillRange, 1, 1, kNone, false, "% 스킬범위", F::PERCENT1},
    {"perSkillDamage", &Player::perSkillDamage, 1, 0.1f, kNone, false, "% 스킬피해증가",
     F::PERCENT1},
    {"discount", &Player::discount, 1, 0.3f, 1, false, "% 할인", F::ABS_PERCENT},
    {"dodge", &Player::dodge, 0, 0, 0.5f, false, "% 회피", F::PERCENT1},
    {"perPhysicsSkillDamage", &Player::perPhysicsSkillDamage, 1, 0.1f, kNone, false,
     "% 물리스킬피해증가", F::PERCENT1},
    {"perElectricSkillDamage", &Player::perElectricSkillDamage, 1, 0.1f, kNone, false,
     "% 전기스킬피해증가", F::PERCENT1},
    {"perFlameSkillDamage", &Player::perFlameSkillDamage, 1, 0.1f, kNone, false,
     "% 화염스킬피해증가", F::PERCENT1},
    {"perIceSkillDamage", &Player::perIceSkillDamage, 1, 0.1f, kNone, false, "% 얼음스킬피해증가",
     F::PERCENT1},
    {"perEarthSkillDamage", &Player::perEarthSkillDamage, 1, 0.1f, kNone, false,
     "% 대지스킬피해증가", F::PERCENT1},
    {"perPhysicsSkillDamage2", &Player::perPhysicsSkillDamage2, 1, 0.1f, kNone, false, "", F::NONE},
    {"perElectricSkillDamage2", &Player::perElectricSkillDamage2, 1, 0.1f, kNone, false, "",
     F::NONE},
    {"perFlameSkillDamage2", &Player::perFlameSkillDamage2, 1, 0.1f, kNone, false, "", F::NONE},
    {"perIceSkillDamage2", &Player::perIceSkillDamage2, 1, 0.1f, kNone, false, "", F::NONE},
    {"perEarthSkillDamage2", &Player::perEarthSkillDamage2, 1, 0.1f, kNone, false, "", F::NONE},
    {"perEquipDamage", &Player::perEquipDamage, 1, 0.1f, kNone, false, "% 장비증폭", F::PERCENT1},
    {"perBasicDamage", &Player::perBasicDamage, 1, 0.1f, kNone, false, "% 평타피해증가",
     F::PERCENT1},
    {"perBasicDamage2", &Player::perBasicDamage2, 1, 0.1f, kNone, false, "", F::NONE},
    {"perMaxDamage", &Player::perMaxDamage, 1, 1, kNone, false, "% 최대피해량증가", F::PERCENT1},
    // Labels only: nothing adds to them by key.
    {"damage", std::monostate{}, 0, -kNone, kNone, false, " 피해", F::NONE},
    {"health", std::monostate{}, 0, -kNone, kNone, false, " 체력", F::NONE},
    {"maxInven", std::monostate{}, 0, -kNone, kNone, false, "가방공간증가", F::NONE},
}};

// Built once, on the first call. The views and pointers refer to kKeys, so they stay valid only
// because that array is never moved or resized. emplace keeps the first row of a repeated key, and
// a later duplicate would be listed by Rows but never found.
const std::unordered_map<std::string_view, const StatKey*>& Index() {
    static const std::unordered_map<std::string_view, const StatKey*> index = [] {
        std::unordered_map<std::string_view, const StatKey*> map;
        for (const StatKey& row : kKeys) map.emplace(row.key, &row);
        return map;
    }();
    return index;
}

}  // namespace

// Label-only keys are found too, so a non-null row doesn't promise a field to add to.
const StatKey* StatTable::Find(std::string_view key) {
    const auto& index = Index();
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

std::span<const StatKey> StatTable::Rows() {
    return kKeys;
}

}  // namespace game
