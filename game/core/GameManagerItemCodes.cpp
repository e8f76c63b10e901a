// Item codes: the digit strings the record keeps for weapons, necklaces, materials and jewels,
// the stat values of worn equipment, and the generation of new equipment.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/EnumItem.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/core/records/Etc.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/Weapon.h"
#include "game/data/DataTableManager.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {

// Weapon and necklace codes share one layout of 18 digits:
// union(2) stats(5, the last stat first) reinforce(2) grade(1) level(3) row(3) lock(1) wear(1).
constexpr size_t kCodeLength = 18;
// Field starts, counted from the left of a full 18-digit code. The weapon code 010004207512001310
// splits into 01 00042 07 5 120 013 1 0: fused once, stats 2 and 4, reinforcement 7, grade 5,
// level 120, row 13, locked, not worn.
constexpr size_t kUnionPos = 0;
constexpr size_t kStatPos = 2;
constexpr size_t kReinforcePos = 7;
constexpr size_t kGradePos = 9;
constexpr size_t kLevelPos = 10;
constexpr size_t kRowPos = 13;
constexpr size_t kLockPos = 16;
constexpr size_t kWearPos = 17;
constexpr size_t kMaxStats = 5;
constexpr size_t kEtcLength = 6;
constexpr int32_t kMaxCount = 999;        // three digits
// These two are upper bounds for a random row draw, so the first rows of the weapon table must be
// the ones that drop on every floor.
constexpr int32_t kFieldWeaponRows = 30;  // below floor 8 the last four kinds do not drop
constexpr int32_t kAllWeaponRows = 34;
constexpr int32_t kDeepFloor = 8;
constexpr int32_t kSandbagStage = 1000;

// Digit d (1 ... 9) of a code names the stat at index d.
using StatDigits = std::array<const char*, 10>;
// The position in this table is what the codes store, so reordering the names would change the
// stats of equipment already saved. Entry 0 is empty because digit 0 marks the end of the stat
// list. Necklaces have their own table: digits 6 to 9 agree, 1 to 5 do not.
constexpr StatDigits kWeaponStats = {
    "",         "moveSpeed", "attackSpeed", "critical",    "criticalDamage",
    "cooltime", "addGold",   "skillCount",  "skillChance", "skillRange"};
constexpr StatDigits kNecklaceStats = {"",
                                       "perPhysicsSkillDamage",
                                       "perElectricSkillDamage",
                                       "perFlameSkillDamage",
                                       "perIceSkillDamage",
                                       "perEarthSkillDamage",
                                       "addGold",
                                       "skillCount",
                                       "skillChance",
                                       "skillRange"};

struct StatRate {
    const char* name;
    float perLevel;
};
// Gain per item level before the grade factor. The cooltime rate is negative because that stat
// lowers a value. skillCount has no row, as GetWeaponStatValue answers it before looking here.
constexpr std::array<StatRate, 8> kWeaponStatRates = {{{"moveSpeed", 0.003f},
                                                       {"attackSpeed", 0.003f},
                                                       {"critical", 0.00012f},
                                                       {"criticalDamage", 0.0007f},
                                                       {"cooltime", -0.00012f},
                                                       {"addGold", 0.0006f},
                                                       {"skillChance", 0.00015f},
                                                       {"skillRange", 0.00015f}}};
constexpr std::array<StatRate, 8> kNecklaceStatRates = {{{"perPhysicsSkillDamage", 0.0003f},
                                                         {"perElectricSkillDamage", 0.0003f},
                                                         {"perFlameSkillDamage", 0.0003f},
                                                         {"perIceSkillDamage", 0.0003f},
                                                         {"perEarthSkillDamage", 0.0003f},
                                                         {"addGold", 0.0006f},
                                                         {"skillChance", 0.00015f},
                                                         {"skillRange", 0.00015f}}};

// The jewel row of each stat; a stat not listed (moveSpeed among them) is row 0.
struct JewelRow {
    const char* statName;
    int32_t row;
};
constexpr std::array<JewelRow, 13> kJewelRows = {{{"attackSpeed", 1},
                                                  {"critical", 2},
                                                  {"criticalDamage", 3},
                                                  {"cooltime", 4},
                                                  {"addGold", 5},
                                                  {"skillCount", 6},
                                                  {"skillChance", 7},
                                                  {"skillRange", 8},
                                                  {"perPhysicsSkillDamage", 9},
                                                  {"perElectricSkillDamage", 10},
                                                  {"perFlameSkillDamage", 11},
                                                  {"perIceSkillDamage", 12},
                                                  {"perEarthSkillDamage", 13}}};

// Armed stat kinds 1 ... 9: the key and what one slot level adds.
constexpr int32_t kArmedSlots = 5;
// Kind k is entry k - 1, and presets store k as one digit, so the order is part of the saved data
// and the table cannot grow past nine entries.
constexpr std::array<StatRate, 9> kArmedStats = {{{"perStrength", 0.001f},
                                                  {"criticalDamage", 0.002f},
                                                  {"perPhysicsSkillDamage", 0.001f},
                                                  {"perElectricSkillDamage", 0.001f},
                                                  {"perFlameSkillDamage", 0.001f},
                                                  {"perIceSkillDamage", 0.001f},
                                                  {"perEarthSkillDamage", 0.001f},
                                                  {"addGold", 0.001f},
                                                  {"magnet", 0.005f}}};

// A stored digit that is not a digit reads as 0, so a damaged code decodes to something sane.
int32_t DigitAt(const std::string& code, size_t pos) {
    if (pos >= code.size()) return 0;
    const char c = code[pos];
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

int32_t DigitsAt(const std::string& code, size_t pos, size_t count) {
    int32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value * 10 + DigitAt(code, pos + i);
    return value;
}

// `count` digits that end `fromEnd` digits before the end of the code (fromEnd 0: the last
// digit); positions before the start read as the "0" of a left-padded code.
int32_t DigitsFromEnd(const std::string& code, size_t fromEnd, size_t count) {
    int32_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        // Positions are counted back from the last digit, highest first. For "042007" with fromEnd
        // 3 and count 3, back runs 5, 4, 3 and gives 42; for a bare "7" the same call gives 0.
        const size_t back = fromEnd + count - 1 - i;
        value = value * 10 + (back < code.size() ? DigitAt(code, code.size() - 1 - back) : 0);
    }
    return value;
}

// A count that is not a plain decimal number (a damaged store) reads as none held; a huge one
// as the most an int holds.
int32_t ReadCount(const std::string& piece) {
    if (piece.empty()) return 0;
    int64_t value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') return 0;
        // Limiting inside the loop matters: value never exceeds the int limit, so the next
        // multiplication by ten fits in 64 bits however long the piece is.
        value = std::min<int64_t>(value * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
    }
    return static_cast<int32_t>(value);
}

void AppendDigits(std::string& out, int32_t value, size_t width) {
    int32_t cap = 1;
    for (size_t i = 0; i < width; ++i) cap *= 10;
    // A value too big for its field is stored as the largest that fits, 1000 in three digits as
    // 999, and a negative one as 0. The clamp also keeps digits.size() within width; otherwise the
    // unsigned subtraction below would wrap, and an extra digit would shift the fields after it.
    std::string digits = std::to_string(std::clamp(value, 0, cap - 1));
    out.append(width - digits.size(), '0');
    out += digits;
}

std::string PadCode(const std::string& code) {
    // Missing digits count as leading zeros, so the wear and lock flags stay the last two digits
    // of a short code.
    if (code.size() >= kCodeLength) return code;
    return std::string(kCodeLength - code.size(), '0') + code;
}

// The fields both equipment views share.
struct EquipFields {
    // FieldsOf fills this struct by position, so the order of the members matters. Note that
    // isWear comes before isLock here, while the code stores the lock first.
    int32_t row;
    int32_t level;
    int32_t grade;
    int32_t reinforce;
    std::vector<std::string> stat;
    int32_t union_;
    bool isWear;
    bool isLock;
};

EquipFields DecodeEquip(const std::string& code, const StatDigits& stats) {
    const std::string padded = PadCode(code);
    EquipFields f;
    f.isWear = DigitAt(padded, kWearPos) == 1;
    f.isLock = DigitAt(padded, kLockPos) == 1;
    f.row = DigitsAt(padded, kRowPos, 3);
    f.level = DigitsAt(padded, kLevelPos, 3);
    f.grade = DigitAt(padded, kGradePos);
    f.reinforce = DigitsAt(padded, kReinforcePos, 2);
    // stat[0] is the rightmost stat digit; the first empty digit ends the list.
    for (size_t i = 0; i < kMaxStats; ++i) {
        // The digits are read from right to left: 00042 gives stat[0] = digit 2 and stat[1] =
        // digit 4. A digit to the left of a zero is ignored, so 10042 decodes to the same two
        // stats.
        const int32_t digit = DigitAt(padded, kStatPos + kMaxStats - 1 - i);
        if (digit == 0) break;
        f.stat.emplace_back(stats[digit]);
    }
    f.union_ = DigitsAt(padded, kUnionPos, 2);
    return f;
}

std::string StatDigit(const StatDigits& stats, const std::string& statName) {
    // The search starts at 1 so that an empty name does not match entry 0 by accident of order. An
    // unknown name becomes "0", which DecodeEquip takes as the end of the list, hiding the stats
    // stored after it.
    for (size_t d = 1; d < stats.size(); ++d) {
        if (statName == stats[d]) return std::to_string(d);
    }
    return "0";
}

std::string EncodeEquip(const EquipFields& f, const StatDigits& stats) {
    std::string code;
    code.reserve(kCodeLength);
    AppendDigits(code, f.union_, 2);
    // The test comes before the decrement, so the unsigned index visits 4 down to 0 without
    // wrapping. Writing the last stat first mirrors DecodeEquip; stats beyond the fifth are not
    // stored.
    for (size_t i = kMaxStats; i-- > 0;)
        code += i < f.stat.size() ? StatDigit(stats, f.stat[i]) : "0";
    AppendDigits(code, f.reinforce, 2);
    AppendDigits(code, f.grade, 1);
    AppendDigits(code, f.level, 3);
    AppendDigits(code, f.row, 3);
    code += f.isLock ? '1' : '0';
    code += f.isWear ? '1' : '0';
    return code;
}

EquipFields FieldsOf(const Weapon& w) {
    return {w.weaponIndex, w.level, w.grade, w.reinforce, w.stat, w.union_, w.isWear, w.isLock};
}

EquipFields FieldsOf(const Necklace& n) {
    return {n.index, n.level, n.grade, n.reinforce, n.stat, n.union_, n.isWear, n.isLock};
}

std::string StatNameOfDigit(const StatDigits& stats, int32_t index) {
    if (index < 1 || index > 9) return "";
    return stats[static_cast<size_t>(index)];
}

template <size_t N>
float StatRateOf(const std::array<StatRate, N>& rates, const std::string& statName) {
    for (const StatRate& rate : rates) {
        // A name without a row falls through to a rate of 0, so an unknown stat adds nothing.
        if (statName == rate.name) return rate.perLevel;
    }
    return 0.0f;
}

// The first worn code of a list, by its last digit.
int32_t FirstWorn(const std::vector<std::string>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        // Looking at the last character alone avoids decoding the whole list, and agrees with
        // DecodeEquip for short codes because padding goes on the left. If several codes are
        // marked as worn, the first one counts.
        if (!list[i].empty() && list[i].back() == '1') return static_cast<int32_t>(i);
    }
    return -1;
}

const DataTableManager& Tables() {
    // The table manager is used without a check, so it has to exist before the item functions that
    // read tables are called.
    return *DataTableManager::instance;
}

int32_t EtcRow(const std::string& engName) {
    const auto& rows = Tables().etcDT;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row number found here is what material codes store, so the order of etcDT is tied to
        // saved data.
        if (rows[i].engName == engName) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

Weapon GameManager::ConvertWeapon(const std::string& code) {
    EquipFields f = DecodeEquip(code, kWeaponStats);
    // The name is not part of the code; it is built from the row, so row 13 is always "Weapon13".
    return Weapon(f.row, "Weapon" + std::to_string(f.row), f.level, f.grade, f.reinforce,
                  std::move(f.stat), f.union_, f.isWear, f.isLock);
}

std::string GameManager::ConvertWeapon(const Weapon& weapon) {
    // Fields are held to their digit widths on the way in: level and row to 999, reinforcement and
    // fusion count to 99, grade to 9. Decoding the result can therefore differ from the weapon
    // that was passed in.
    return EncodeEquip(FieldsOf(weapon), kWeaponStats);
}

Necklace GameManager::ConvertNecklace(const std::string& code) {
    EquipFields f = DecodeEquip(code, kNecklaceStats);
    return Necklace(f.row, "Necklace" + std::to_string(f.row), f.level, f.grade, f.reinforce,
                    std::move(f.stat), f.union_, f.isWear, f.isLock);
}

std::string GameManager::ConvertNecklace(const Necklace& necklace) {
    return EncodeEquip(FieldsOf(necklace), kNecklaceStats);
}

std::string GameManager::ConvertWeaponStatName(int32_t index) {
    return StatNameOfDigit(kWeaponStats, index);
}

std::string GameManager::ConvertNecklaceStatName(int32_t index) {
    return StatNameOfDigit(kNecklaceStats, index);
}

std::string GameManager::ConvertWeaponStatName(const std::string& statName) {
    return StatDigit(kWeaponStats, statName);
}

std::string GameManager::ConvertNecklaceStatName(const std::string& statName) {
    return StatDigit(kNecklaceStats, statName);
}

Etc GameManager::ConvertEtc(const std::string& code) {
    // The index is in the last three digits and the count in front of it: "042007" is 42 pieces of
    // row 7. Reading from the end keeps the index right when leading zeros are missing.
    return Etc(DigitsFromEnd(code, 0, 3), DigitsFromEnd(code, 3, 3));
}

std::string GameManager::ConvertEtc(const Etc& etc) {
    std::string code;
    code.reserve(kEtcLength);
    // The count goes first, the reverse of the Etc constructor's order. A count above 999 is
    // stored as 999.
    AppendDigits(code, etc.count, 3);
    AppendDigits(code, etc.index, 3);
    return code;
}

std::vector<int32_t> GameManager::ConvertJewelCode(const std::string& code) {
    std::vector<int32_t> counts;
    size_t start = 0;
    // Entry i is the count for level i + 1. Empty pieces are kept as 0, so "3__5" gives 3, 0, 5
    // and the levels do not shift; an empty code gives a single 0.
    while (true) {
        const size_t end = code.find('_', start);
        const std::string piece =
            code.substr(start, end == std::string::npos ? std::string::npos : end - start);
        counts.push_back(ReadCount(piece));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return counts;
}

std::string GameManager::ConvertJewelCode(const std::vector<int32_t>& countList) {
    // Every count is followed by "_" except the last, so no level is lost or merged whatever the
    // list's length; for the twenty levels of a jewel this is the stored form.
    std::string code;
    for (size_t i = 0; i < countList.size(); ++i) {
        if (i > 0) code += '_';
        code += std::to_string(countList[i]);
    }
    return code;
}

bool GameManager::GetWeaponIsWear(const std::string& code) {
    return !code.empty() && code.back() == '1';
}

bool GameManager::GetNecklaceIsWear(const std::string& code) {
    return GetWeaponIsWear(code);
}

int32_t GameManager::GetWeaponGrade(const std::string& code) {
    // The position is turned into a distance from the end, 18 - 9 - 1 = 8 digits after the grade,
    // so a short code is read correctly without building a padded copy.
    return DigitsFromEnd(code, kCodeLength - kGradePos - 1, 1);
}

int32_t GameManager::GetWeaponLevel(const std::string& code) {
    // Five digits follow the level: 18 - 10 - 3 for row, lock and wear.
    return DigitsFromEnd(code, kCodeLength - kLevelPos - 3, 3);
}

int32_t GameManager::GetEtcIndex(const std::string& code) {
    return DigitsFromEnd(code, 0, 3);
}

std::string GameManager::SetWeaponIsWear(const std::string& code, bool isWear) {
    // The flag is changed by decoding and encoding again, which also pads a short code to 18
    // digits. The result is only returned: the caller must write it back to the list, and must
    // clear the flag of the item worn before, since FirstWorn takes the first match.
    Weapon weapon = ConvertWeapon(code);
    weapon.isWear = isWear;
    return ConvertWeapon(weapon);
}

std::string GameManager::SetNecklaceIsWear(const std::string& code, bool isWear) {
    Necklace necklace = ConvertNecklace(code);
    necklace.isWear = isWear;
    return ConvertNecklace(necklace);
}

std::string GameManager::SetWeaponIsLock(const std::string& code, bool isLock) {
    Weapon weapon = ConvertWeapon(code);
    weapon.isLock = isLock;
    return ConvertWeapon(weapon);
}

std::optional<Weapon> GameManager::GetWearWeapon() {
    const int32_t i = FirstWorn(record().weaponList);
    if (i < 0) return std::nullopt;
    // The result is a decoded copy, so changing it does not touch the record.
    return ConvertWeapon(record().weaponList[static_cast<size_t>(i)]);
}

std::optional<Necklace> GameManager::GetWearNecklace() {
    const int32_t i = FirstWorn(record().necklaceList);
    if (i < 0) return std::nullopt;
    return ConvertNecklace(record().necklaceList[static_cast<size_t>(i)]);
}

int32_t GameManager::GetWearWeaponIndex() {
    // No worn weapon also gives 0, even for an empty list, so 0 does not prove that the first
    // weapon is worn. GetWearWeapon tells the two cases apart.
    return std::max(FirstWorn(record().weaponList), 0);
}

int32_t GameManager::GetWearNecklaceIndex() {
    return std::max(FirstWorn(record().necklaceList), 0);
}

float GameManager::GetWeaponStatValue(const std::string& statName, int32_t grade, int32_t level) {
    if (statName == "skillCount") return 1.0f;
    const float x = StatRateOf(kWeaponStatRates, statName);
    // Levels above 500 add nothing more here, although GetFieldWeaponLevel can return up to 700.
    // Grade 4, level 100, critical: 1.4 x (0.00012 x 100) = 0.0168.
    return (grade * 0.1f + 1.0f) * (x * static_cast<float>(std::clamp(level, 1, 500)));
}

float GameManager::GetNecklaceStatValue(const std::string& statName, int32_t grade, int32_t level) {
    if (statName == "skillCount") return 1.0f;
    const float x = StatRateOf(kNecklaceStatRates, statName);
    // The level is used as it comes, without the limit weapons have; GetNecklaceLevel keeps rolled
    // levels within 1 to 500.
    return (grade * 0.1f + 1.0f) * (x * static_cast<float>(level));
}

int32_t GameManager::GetRandomGrade() {
    // GetChanceArr numbers from the back, so the list reads from the best grade down: 0.8% grade
    // 5, 4.2% grade 4, 15% grade 3, and 40% each for grades 2 and 1. Grade 6 does not come from
    // this draw.
    return GetChanceArr({0.8, 4.2, 15, 40, 40}) + 1;
}

std::string GameManager::GetWeaponRandomStat() {
    // The upper bound is exclusive, giving digits 1 to 9. Each call draws on its own, so one item
    // can carry the same stat twice.
    return ConvertWeaponStatName(scene().random().Range(1, 10));
}

std::string GameManager::GetNecklaceRandomStat() {
    return ConvertNecklaceStatName(scene().random().Range(1, 10));
}

int32_t GameManager::GetFieldWeaponLevel(int32_t boxLevel) {
    // 64-bit so that no box level, however wrong, overflows on the way to the clamp.
    const int64_t w = std::clamp<int64_t>(int64_t{boxLevel} * 20 - 10, 1, 500);
    if (boxLevel < 29) return static_cast<int32_t>(w);
    // From box 29 on, each two further boxes add 15 levels, as the half step is truncated: box 29
    // still gives 500, box 30 gives 515, and box 56 reaches the limit of 700.
    const int64_t steps = TruncLong(static_cast<float>(boxLevel - 28) * 0.5f);
    return static_cast<int32_t>(std::clamp<int64_t>(w + steps * 15, 1, 700));
}

int32_t GameManager::GetNecklaceLevel(int32_t grade) {
    // The level is drawn from the fifty values below grade x 80, so grade 3 gives 190 to 239. The
    // wide clamp makes the narrowing casts fit for an absurd grade; the one after the draw sets
    // the real range of 1 to 500.
    const int64_t high = std::clamp<int64_t>(int64_t{grade} * 80, -1000, 1000);
    const int32_t draw =
        scene().random().Range(static_cast<int32_t>(high - 50), static_cast<int32_t>(high));
    return std::clamp(draw, 1, 500);
}

std::optional<Weapon> GameManager::AddRandomWeapon(int32_t level, int32_t grade) {
    std::vector<std::string>& list = record().weaponList;
    // A full inventory is refused before anything is drawn or stored, so the caller must handle
    // the empty result. On success only the record in memory changes; no save is made here.
    if (static_cast<int64_t>(list.size()) >= maxInven) return std::nullopt;
    engine::Random& random = scene().random();
    const int32_t weaponIndex =
        random.Range(0, curStage < kDeepFloor ? kFieldWeaponRows : kAllWeaponRows);
    // A grade of 0 or less asks for a random one. This must come before the stat loop, which draws
    // one stat per grade up to the five a code can hold; grade 6 also gets five.
    if (grade <= 0) grade = GetRandomGrade();
    std::vector<std::string> stats;
    for (int32_t i = 0; i < std::min(grade, 5); ++i) stats.push_back(GetWeaponRandomStat());
    const Weapon made(weaponIndex, "Weapon" + std::to_string(weaponIndex), level, grade, 0,
                      std::move(stats), 0, false, false);
    list.push_back(ConvertWeapon(made));
    // The view of what was stored, so a caller never shows a value the code could not hold.
    return ConvertWeapon(list.back());
}

std::optional<Necklace> GameManager::AddRandomNecklace(int32_t level, int32_t grade) {
    std::vector<std::string>& list = record().necklaceList;
    if (static_cast<int64_t>(list.size()) >= maxInven) return std::nullopt;
    // The range follows the size of the necklace table, so new rows can drop without a change
    // here, unlike the fixed row counts used for weapons.
    const int32_t index =
        scene().random().Range(0, static_cast<int32_t>(Tables().necklaceDT.size()));
    std::vector<std::string> stats;
    // No grade is rolled for necklaces: a grade of 0 or less simply yields one without stats.
    for (int32_t i = 0; i < std::min(grade, 5); ++i) stats.push_back(GetNecklaceRandomStat());
    const Necklace made(index, "Necklace" + std::to_string(index), level, grade, 0,
                        std::move(stats), 0, false, false);
    list.push_back(ConvertNecklace(made));
    return ConvertNecklace(list.back());
}

int32_t GameManager::GetEtcCount(const std::string& engName) {
    const int32_t row = EtcRow(engName);
    // An unknown name and a material not held both read as 0.
    if (row < 0) return 0;
    for (const std::string& code : record().etcList) {
        if (GetEtcIndex(code) == row) return ConvertEtc(code).count;
    }
    return 0;
}

bool GameManager::SetEtc(const std::string& engName, int32_t count) {
    const int32_t row = EtcRow(engName);
    if (row < 0) return false;
    const EtcDT& etc = Tables().etcDT[static_cast<size_t>(row)];
    std::vector<std::string>& list = record().etcList;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const std::string& c) { return GetEtcIndex(c) == row; });
    if (found == list.end()) {
        // The count is a change, not a new total: with 5 held, -2 leaves 3, -5 removes the stack,
        // and -6 is refused. With no stack yet there is nothing to spend, so zero or less fails.
        if (count <= 0) return false;
        // A new stack is limited by what three digits can store, not by maxEtcCount, which is how
        // a stack can start above the normal limit.
        list.push_back(ConvertEtc(Etc(row, std::min(count, kMaxCount))));
        if (TopMenu::instance)
            TopMenu::instance->AddGettingSlot(etc.grade, EnumItem::ETC, etc.name, 1);
        return true;
    }
    int64_t newCount = int64_t{ConvertEtc(*found).count} + count;
    if (newCount < 0) return false;
    // The cap stops gains only: spending from a stack that came in above it (a large reward)
    // must not throw the rest away.
    const bool isFull = count > 0 && newCount > maxEtcCount;
    // A gain cut at the limit still returns true; the player sees the "full" message instead of
    // the pickup entry.
    if (isFull) {
        newCount = maxEtcCount;
        if (TopMenu::instance)
            TopMenu::instance->AddGettingMessage(etc.name + " 이(가) 가득찼습니다", false);
    }
    if (newCount == 0) {
        // An empty stack leaves the list, so no code with a zero count stays behind. The erase
        // invalidates found, hence the return right after it.
        list.erase(found);
        return true;
    }
    *found = ConvertEtc(Etc(row, static_cast<int32_t>(newCount)));
    if (count > 0 && !isFull && TopMenu::instance) {
        TopMenu::instance->AddGettingSlot(etc.grade, EnumItem::ETC, etc.name, 1);
    }
    return true;
}

bool GameManager::AddTreasure(int32_t treasureIndex, int32_t count) {
    std::vector<int32_t>& list = record().treasureList;
    const auto& rows = Tables().treasureDT;
    // Both lengths are checked because the table and the player's list can differ in size, and the
    // index is used on both.
    if (treasureIndex < 0 || static_cast<size_t>(treasureIndex) >= rows.size() ||
        static_cast<size_t>(treasureIndex) >= list.size()) {
        return false;
    }
    int32_t& owned = list[static_cast<size_t>(treasureIndex)];
    const int32_t maxCount = rows[static_cast<size_t>(treasureIndex)].maxCount;
    if (owned >= maxCount) return false;
    // A gain that only partly fits still succeeds: 8 owned with a maximum of 10 and a count of 5
    // ends at 10. Only a treasure already at its maximum is refused.
    owned = static_cast<int32_t>(std::min<int64_t>(int64_t{owned} + count, maxCount));
    return true;
}

int32_t GameManager::GetTreasureIndex(int32_t curStage) {
    // Stages below 1 are treated as 1. Treasures of earlier stages stay in the draw, each row with
    // the same chance, so the pool grows as the player advances.
    const int32_t floor = std::max(curStage, 1);
    std::vector<int32_t> rows;
    for (const TreasureDT& t : Tables().treasureDT) {
        if (t.stage <= floor) rows.push_back(t.index);
    }
    // With no candidate the result is 0, which a caller cannot tell from a drawn treasure of index
    // 0.
    if (rows.empty()) return 0;
    return rows[static_cast<size_t>(scene().random().Range(0, static_cast<int32_t>(rows.size())))];
}

int32_t GameManager::GetSandbagTreasureIndex() {
    std::vector<int32_t> rows;
    for (const TreasureDT& t : Tables().treasureDT) {
        // An exact match, while GetTreasureIndex takes everything up to the stage; below stage
        // 1000 these rows are therefore out of the normal draw.
        if (t.stage == kSandbagStage) rows.push_back(t.index);
    }
    if (rows.empty()) return 0;
    return rows[static_cast<size_t>(scene().random().Range(0, static_cast<int32_t>(rows.size())))];
}

void GameManager::AddJewel(int32_t jewelIndex, int32_t jewelLevel, int32_t count) {
    std::vector<std::string>& list = record().jewelCount;
    if (jewelIndex < 0 || static_cast<size_t>(jewelIndex) >= list.size()) return;
    if (jewelLevel < 1 || jewelLevel > maxJewelLevel) return;
    std::vector<int32_t> counts = ConvertJewelCode(list[static_cast<size_t>(jewelIndex)]);
    // A code with fewer levels than maxJewelLevel is filled with zeros first, so the index below
    // exists. A longer one is not shortened, so no count is lost.
    if (counts.size() < static_cast<size_t>(maxJewelLevel))
        counts.resize(static_cast<size_t>(maxJewelLevel), 0);
    int32_t& entry = counts[static_cast<size_t>(jewelLevel - 1)];
    const int64_t sum = int64_t{entry} + count;
    // A negative count spends but stops at 0 and reports nothing, so the caller has to check that
    // enough jewels are held beforehand.
    entry = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    list[static_cast<size_t>(jewelIndex)] = ConvertJewelCode(counts);
}

int32_t GameManager::GetJewelIndex(const std::string& statName) {
    for (const JewelRow& j : kJewelRows) {
        if (statName == j.statName) return j.row;
    }
    return 0;
}

int32_t GameManager::GetJewelLastLevel(const std::string& code) {
    const std::vector<int32_t> counts = ConvertJewelCode(code);
    // The search runs from the top level down and returns a level counted from 1: "3_0_2_0" gives
    // 3, and 0 means none are held.
    for (size_t i = counts.size(); i-- > 0;) {
        if (counts[i] > 0) return static_cast<int32_t>(i + 1);
    }
    return 0;
}

// Fusion counts above one are from an old rule; every item is brought back to one.
void GameManager::CheckOverUnion() {
    PlayerDT& r = record();
    bool weaponChanged = false;
    for (std::string& code : r.weaponList) {
        Weapon weapon = ConvertWeapon(code);
        // Items within the rule are skipped before encoding, so their stored codes stay exactly as
        // they were and a list without changes is not saved. The others are rewritten in place
        // through the reference.
        if (weapon.union_ <= 1) continue;
        weapon.union_ = 1;
        code = ConvertWeapon(weapon);
        weaponChanged = true;
    }
    bool necklaceChanged = false;
    for (std::string& code : r.necklaceList) {
        Necklace necklace = ConvertNecklace(code);
        if (necklace.union_ <= 1) continue;
        necklace.union_ = 1;
        code = ConvertNecklace(necklace);
        necklaceChanged = true;
    }
    if (weaponChanged) SaveWeaponList();
    if (necklaceChanged) SaveNecklaceList();
}

// --- Armed-stat presets: five lock digits, then the stat kind of each slot.

int32_t GameManager::GetArmedCustomStatIndex(const std::string& code, int32_t index) {
    if (index < 0 || index >= kArmedSlots) return 0;
    // The preset 0100031245 has slot 1 locked and holds kind 3 in slot 0, read from position 5.
    // Kind 0 means the slot has no stat.
    return DigitAt(code, static_cast<size_t>(index + kArmedSlots));
}

bool GameManager::GetArmedCustomStatLock(const std::string& code, int32_t index) {
    if (index < 0 || index >= kArmedSlots) return false;
    const auto pos = static_cast<size_t>(index);
    // A missing digit counts as locked here. ChangeArmedCustom first passes the preset through
    // ArmedPreset, which fills missing digits with "0", so it sees those slots as open.
    return pos >= code.size() || code[pos] != '0';
}

// The preset as ten digits: anything but a digit reads as "0", a short preset is filled up.
static std::string* ArmedPreset(PlayerDT& record, int32_t customIndex) {
    // The returned pointer leads into the record, so callers edit the stored preset directly; null
    // means there is no such preset.
    if (customIndex < 0 || static_cast<size_t>(customIndex) >= record.armedCustom.size())
        return nullptr;
    std::string& code = record.armedCustom[static_cast<size_t>(customIndex)];
    // The resize also cuts a longer preset to ten characters, so the setters can index lock and
    // kind positions without a length check.
    code.resize(kArmedSlots * 2, '0');
    for (char& c : code)
        if (c < '0' || c > '9') c = '0';
    return &code;
}

void GameManager::SetArmedCustomStatIndex(int32_t customIndex, int32_t index, int32_t value) {
    std::string* code = ArmedPreset(record(), customIndex);
    // The value has to stay a single digit because it is written as one character; 0 clears the
    // slot.
    if (!code || index < 0 || index >= kArmedSlots || value < 0 || value > 9) return;
    (*code)[static_cast<size_t>(index + kArmedSlots)] = static_cast<char>('0' + value);
}

void GameManager::SetArmedCustomStatLock(int32_t customIndex, int32_t index) {
    std::string* code = ArmedPreset(record(), customIndex);
    if (!code || index < 0 || index >= kArmedSlots) return;
    char& flag = (*code)[static_cast<size_t>(index)];
    // A lock digit other than "0" counts as locked, so it turns to "0" and not to the next digit.
    flag = flag == '0' ? '1' : '0';
}

void GameManager::ChangeArmedCustom(int32_t customIndex) {
    std::string* code = ArmedPreset(record(), customIndex);
    if (!code) return;
    // Locked slots keep their kind; each open one is drawn anew, so two slots can get the same
    // kind. The pointer stays valid through the setter calls because the preset already has ten
    // characters and is not reallocated.
    for (int32_t s = 0; s < kArmedSlots; ++s) {
        if (GetArmedCustomStatLock(*code, s)) continue;
        SetArmedCustomStatIndex(
            customIndex, s,
            scene().random().Range(1, static_cast<int32_t>(kArmedStats.size()) + 1));
    }
}

std::string GameManager::GetArmedStatName(int32_t index) {
    // Kinds start at 1, so the 0 of an empty slot gives an empty name here and a value of 0 from
    // GetArmedStatValue.
    if (index < 1 || index > static_cast<int32_t>(kArmedStats.size())) return "";
    return kArmedStats[static_cast<size_t>(index - 1)].name;
}

float GameManager::GetArmedStatValue(int32_t index) {
    if (index < 1 || index > static_cast<int32_t>(kArmedStats.size())) return 0.0f;
    return kArmedStats[static_cast<size_t>(index - 1)].perLevel;
}

}  // namespace game
