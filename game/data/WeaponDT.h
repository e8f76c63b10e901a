#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// A weapon kind. Weapon codes carry the row index of their kind.
struct WeaponDT {
    std::string sprPath;
    std::string name;
    float perDamage;
    int32_t attackSpeedStep;  // 1 low, 2 middle, 3 high
    int32_t attackRangeStep;  // 1 low, 2 middle, 3 high
    int32_t typeIndex;        // weapon kind 1 ... 4; each kind adds its own stat when worn

    WeaponDT(std::string sprPath, std::string name, float perDamage, int32_t attackSpeedStep,
             int32_t attackRangeStep, int32_t typeIndex)
        : sprPath(std::move(sprPath)),
          name(std::move(name)),
          perDamage(perDamage),
          attackSpeedStep(attackSpeedStep),
          attackRangeStep(attackRangeStep),
          typeIndex(typeIndex) {}

    bool operator==(const WeaponDT&) const = default;
};

}  // namespace game
