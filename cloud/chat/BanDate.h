#pragma once
// The chat ban an operator sets in an account's "loginLimitTime": a time string of the game
// ("2024-3-5-7-4-9") or its date alone ("2024-3-5").

#include <cstdint>
#include <string>

namespace cloud {

class BanDate {
  public:
    // True while the Korean calendar date of nowSeconds is not past the ban's date; "" or an
    // unreadable string bans nobody.
    static bool IsBanned(const std::string& loginLimitTime, int64_t nowSeconds);
};

}  // namespace cloud
