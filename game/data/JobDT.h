/*
 * Defines one row of the job table, filled in a single constructor call and compared member by
 * member. The label texts and the numeric bonuses are stored separately, so nothing here keeps
 * them in agreement.
 */
#pragma once

#include <string>
#include <utility>

namespace game {

// A job: two stat bonuses with their labels, and the texts of its four skill levels.
struct JobDT {
    std::string jobImgPath;
    std::string name;
    std::string explain;
    // Ready-made label for the first bonus; it is not computed from statValue1, so the two must be
    // changed together.
    std::string statStr1;
    std::string statStr2;
    std::string skillImgPath;
    // Stat that statValue1 applies to; statName2 and statValue2 form the second pair.
    std::string statName1;
    std::string statName2;
    float statValue1;
    float statValue2;
    std::string skillExplain1;
    std::string skillExplain2;
    std::string skillExplain3;
    std::string skillExplain4;

    // Twelve of the fourteen parameters are strings, so two swapped arguments would still compile.
    // The order is that of the members.
    JobDT(std::string jobImgPath, std::string name, std::string explain, std::string statStr1,
          std::string statStr2, std::string skillImgPath, std::string statName1,
          std::string statName2, float statValue1, float statValue2, std::string skillExplain1,
          std::string skillExplain2, std::string skillExplain3, std::string skillExplain4)
        : jobImgPath(std::move(jobImgPath)),
          name(std::move(name)),
          explain(std::move(explain)),
          statStr1(std::move(statStr1)),
          statStr2(std::move(statStr2)),
          skillImgPath(std::move(skillImgPath)),
          statName1(std::move(statName1)),
          statName2(std::move(statName2)),
          statValue1(statValue1),
          statValue2(statValue2),
          skillExplain1(std::move(skillExplain1)),
          skillExplain2(std::move(skillExplain2)),
          skillExplain3(std::move(skillExplain3)),
          skillExplain4(std::move(skillExplain4)) {}

    bool operator==(const JobDT&) const = default;
};

}  // namespace game
