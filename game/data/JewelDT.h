#pragma once

#include <string>
#include <utility>

namespace game {

// A jewel kind; its bonus is `statValue` x the highest level owned.
struct JewelDT {
    std::string imgPath;
    std::string statName;
    float statValue;

    JewelDT(std::string imgPath, std::string statName, float statValue)
        : imgPath(std::move(imgPath)), statName(std::move(statName)), statValue(statValue) {}

    bool operator==(const JewelDT&) const = default;
};

}  // namespace game
