#pragma once
// Numbers as the screens write them.

#include <cstdint>
#include <string>

namespace game {

// Thousands separated by commas ("N0"): 1234567 gives "1,234,567".
std::string GroupThousands(int64_t value);

// `decimals` places after the point, rounded ("F2"): Fixed(12.5f, 2) gives "12.50".
std::string Fixed(float value, int32_t decimals);

}  // namespace game
