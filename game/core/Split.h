#pragma once
// The stores and the cloud join lists with '_' ("kim_lee_park", "CODE_TEXT_EXPIRY").

#include <string>
#include <vector>

namespace game {

// The parts of `joined` between its '_'s: "a__b" gives {"a", "", "b"}; "" gives no part.
std::vector<std::string> SplitUnderscores(const std::string& joined);

}  // namespace game
