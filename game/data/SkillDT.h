#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// A skill. `explain` holds the markers (n), (r), (s), (c), (v), (d1), (d2) that the skill menu
// replaces with the skill's numbers.
struct SkillDT {
    std::string sprPath;
    int32_t categoryIndex;  // 0 none, 1 physics, 2 electric, 3 flame, 4 ice, 5 earth
    std::string name;
    std::string explain;
    float value;
    float addValue;
    float cooltime;
    float range;
    int32_t count;
    float chance;
    float damage1;
    float damageScale1;
    float damage2;
    float damageScale2;

    SkillDT(std::string sprPath, int32_t categoryIndex, std::string name, std::string explain,
            float value, float addValue, float cooltime, float range, int32_t count, float chance,
            float damage1, float damageScale1, float damage2, float damageScale2)
        : sprPath(std::move(sprPath)),
          categoryIndex(categoryIndex),
          name(std::move(name)),
          explain(std::move(explain)),
          value(value),
          addValue(addValue),
          cooltime(cooltime),
          range(range),
          count(count),
          chance(chance),
          damage1(damage1),
          damageScale1(damageScale1),
          damage2(damage2),
          damageScale2(damageScale2) {}

    bool operator==(const SkillDT&) const = default;
};

}  // namespace game
