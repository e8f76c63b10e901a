#pragma once

#include <string>
#include <utility>

namespace game {

// A buff drawn at the daily check-in. Row 0 is the empty buff.
struct CheckInBuff {
    std::string statName;
    float statValue;

    CheckInBuff(std::string statName, float statValue)
        : statName(std::move(statName)), statValue(statValue) {}

    bool operator==(const CheckInBuff&) const = default;
};

}  // namespace game
