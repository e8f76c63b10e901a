#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace game {

// A necklace code decoded; GameManager::ConvertNecklace makes it and turns it back into a code.
struct Necklace {
    int32_t index;
    std::string name;
    int32_t level;
    int32_t grade;
    int32_t reinforce;
    std::vector<std::string> stat;
    int32_t union_;  // fusion count; `union` is a C++ keyword
    bool isWear;
    bool isLock;

    Necklace(int32_t index, std::string name, int32_t level, int32_t grade, int32_t reinforce,
             std::vector<std::string> stat, int32_t union_, bool isWear, bool isLock)
        : index(index),
          name(std::move(name)),
          level(level),
          grade(grade),
          reinforce(reinforce),
          stat(std::move(stat)),
          union_(union_),
          isWear(isWear),
          isLock(isLock) {}

    bool operator==(const Necklace&) const = default;
};

// The view with its field names ("union" for union_), for the console and tools.
void to_json(nlohmann::json& json, const Necklace& necklace);

}  // namespace game
