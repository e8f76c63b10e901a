#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// A costume of the dress room.
struct DressDT {
    int32_t categoryIndex;  // 0 hat slot, 1 clothes slot
    std::string sprPath;
    std::string engName;  // skin name drawn on the character
    std::string korName;
    bool isCoin;  // price in gold bars, else in gold
    int64_t price;

    DressDT(int32_t categoryIndex, std::string sprPath, std::string engName, std::string korName,
            bool isCoin, int64_t price)
        : categoryIndex(categoryIndex),
          sprPath(std::move(sprPath)),
          engName(std::move(engName)),
          korName(std::move(korName)),
          isCoin(isCoin),
          price(price) {}

    bool operator==(const DressDT&) const = default;
};

}  // namespace game
