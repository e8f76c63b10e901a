/*
 * Streams table rows as one braced, comma-separated list of fields, so a failed comparison in a
 * test shows the values of both rows. The overloads sit in namespace game beside the row types,
 * because argument lookup searches there; moved elsewhere, they would no longer be found and gtest
 * would fall back to another form such as a byte dump. They are inline so that several test
 * sources can include them without duplicate definitions at link time.
 */
#pragma once

// Readable failure messages for the table rows (gtest finds PrintTo by argument lookup).

#include <ostream>

#include "game/data/DataTables.h"

namespace game {

inline void PrintTo(const WeaponDT& r, std::ostream* os) {
    *os << "{" << r.sprPath << ", " << r.name << ", " << r.perDamage << ", " << r.attackSpeedStep
        << ", " << r.attackRangeStep << ", " << r.typeIndex << "}";
}

inline void PrintTo(const NecklaceDT& r, std::ostream* os) {
    *os << "{" << r.sprPath << ", " << r.name << ", " << r.perDamage << "}";
}

inline void PrintTo(const EtcDT& r, std::ostream* os) {
    *os << "{" << r.sprPath << ", " << r.engName << ", " << r.name << ", " << r.explain << ", "
        << r.grade << "}";
}

// The quotes mark where the explanation ends, since free text holding a comma would otherwise run
// into the numbers after it.
inline void PrintTo(const SkillDT& r, std::ostream* os) {
    *os << "{" << r.sprPath << ", " << r.categoryIndex << ", " << r.name << ", \"" << r.explain
        << "\", " << r.value << ", " << r.addValue << ", " << r.cooltime << ", " << r.range << ", "
        << r.count << ", " << r.chance << ", " << r.damage1 << ", " << r.damageScale1 << ", "
        << r.damage2 << ", " << r.damageScale2 << "}";
}

inline void PrintTo(const TreasureDT& r, std::ostream* os) {
    *os << "{" << r.index << ", " << r.sprPath << ", " << r.name << ", " << r.stage << ", "
        << r.statName << ", " << r.statValue << ", " << r.maxCount << "}";
}

inline void PrintTo(const CookingDT& r, std::ostream* os) {
    *os << "{" << r.sprPath << ", " << r.name << ", " << r.explain << ", " << r.isCoin << ", "
        << r.price << ", " << r.isUnlimited << "}";
}

inline void PrintTo(const DressDT& r, std::ostream* os) {
    *os << "{" << r.categoryIndex << ", " << r.sprPath << ", " << r.engName << ", " << r.korName
        << ", " << r.isCoin << ", " << r.price << "}";
}

inline void PrintTo(const CheckInBuff& r, std::ostream* os) {
    *os << "{" << r.statName << ", " << r.statValue << "}";
}

// Both stat names come before both stat values, so the first number after the names belongs to
// statName1 and the second to statName2.
inline void PrintTo(const JobDT& r, std::ostream* os) {
    *os << "{" << r.jobImgPath << ", " << r.name << ", " << r.explain << ", " << r.statStr1 << ", "
        << r.statStr2 << ", " << r.skillImgPath << ", " << r.statName1 << ", " << r.statName2
        << ", " << r.statValue1 << ", " << r.statValue2 << ", " << r.skillExplain1 << ", "
        << r.skillExplain2 << ", " << r.skillExplain3 << ", " << r.skillExplain4 << "}";
}

inline void PrintTo(const JewelDT& r, std::ostream* os) {
    *os << "{" << r.imgPath << ", " << r.statName << ", " << r.statValue << "}";
}

}  // namespace game
