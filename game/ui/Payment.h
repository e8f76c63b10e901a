#pragma once
// The one way the shops take a price: gold, or gold bars which the cloud also learns of at once.

#include <cstdint>

namespace game {

class Payment {
  public:
    // Takes `price` and saves the currency; when it falls short, shows "금괴가 부족합니다" or
    // "골드가 부족합니다" and takes nothing.
    static bool Pay(bool isCoin, int64_t price);
};

}  // namespace game
