#pragma once
// Dates as the game keeps them in its records: "Y-M-D-h-m-s" in Korean time, without leading
// zeros ("2025-3-1-0-0-0"). Operators may write a date alone ("2025-3-1"), meaning its midnight.

#include <string>

namespace cloud {

class TimeString {
  public:
    // The game's form of a date or a time; throws HttpError 400 for anything else, a day that
    // does not exist or a year outside 1 … 9999.
    static std::string Parse(const std::string& text);
};

}  // namespace cloud
