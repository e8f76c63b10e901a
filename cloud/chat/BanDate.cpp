/*
 * Reads the ban's year, month and day from a dashed string and compares them with today's date in
 * Korea; later fields must be numbers but do not affect the result.
 */
#include "cloud/chat/BanDate.h"

#include <ctime>
#include <tuple>
#include <vector>

namespace cloud {

namespace {
constexpr int64_t kKoreaOffset = 9 * 3600;
}  // namespace

bool BanDate::IsBanned(const std::string& loginLimitTime, int64_t nowSeconds) {
    std::vector<int> parts;
    size_t start = 0;
    while (start <= loginLimitTime.size()) {
        size_t dash = loginLimitTime.find('-', start);
        std::string part =
            loginLimitTime.substr(start, dash == std::string::npos ? dash : dash - start);
        // Nine digits at most keep std::stoi within int. The loop also runs once for "", whose
        // empty part ends here.
        if (part.empty() || part.size() > 9 ||
            part.find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        parts.push_back(std::stoi(part));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    // A date alone bans as well as one with its time of day.
    if (parts.size() < 3) return false;
    // Shifting the clock by nine hours makes gmtime_r give Korean calendar fields, whatever the
    // server's own time zone.
    std::time_t korea = static_cast<std::time_t>(nowSeconds + kKoreaOffset);
    std::tm tm{};
    gmtime_r(&korea, &tm);
    // Tuples compare year, then month, then day. A ban to 2024-3-5 still holds at 14:59:59 UTC
    // that day, 23:59:59 in Korea, and ends one second later.
    return std::make_tuple(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) <=
           std::make_tuple(parts[0], parts[1], parts[2]);
}

}  // namespace cloud
