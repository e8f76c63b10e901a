#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// A treasure. Owning n of it adds n x `statValue` to `statName`.
struct TreasureDT {
    int32_t index;  // equals the row's position
    std::string sprPath;
    std::string name;
    int32_t stage;  // lowest floor it drops on; 1000 = sandbag rewards only
    std::string statName;
    float statValue;
    int32_t maxCount;  // most that can be owned

    TreasureDT(int32_t index, std::string sprPath, std::string korName, int32_t stage,
               std::string statName, float statValue, int32_t maxCount)
        : index(index),
          sprPath(std::move(sprPath)),
          name(std::move(korName)),
          stage(stage),
          statName(std::move(statName)),
          statValue(statValue),
          maxCount(maxCount) {}

    bool operator==(const TreasureDT&) const = default;
};

}  // namespace game
