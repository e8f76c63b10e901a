#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// A dish of the cooking menu. Its effect is carried out by whoever reads the cooking list.
struct CookingDT {
    std::string sprPath;
    std::string name;
    std::string explain;
    bool isCoin;  // price in gold bars, else in gold
    int64_t price;
    bool isUnlimited;  // the game switches it off again after use, so it can be bought again

    CookingDT(std::string sprPath, std::string name, std::string explain, bool isCoin,
              int64_t price, bool isUnlimited)
        : sprPath(std::move(sprPath)),
          name(std::move(name)),
          explain(std::move(explain)),
          isCoin(isCoin),
          price(price),
          isUnlimited(isUnlimited) {}

    bool operator==(const CookingDT&) const = default;
};

}  // namespace game
