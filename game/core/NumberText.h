#pragma once
// Whole numbers as the screens write them.

#include <cstdint>
#include <string>

namespace game {

// Thousands separated by commas ("N0"): 1234567 gives "1,234,567".
std::string GroupThousands(int64_t value);

}  // namespace game
