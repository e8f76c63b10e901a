/*
 * Tells the time in milliseconds, seconds and HTTP date text. Seconds are derived from
 * milliseconds, so the offset and the fixed moment are applied in one place.
 */
#include "cloud/Clock.h"

#include <ctime>

namespace cloud {

int64_t Clock::NowMs() const {
    // The offset moves a stopped clock too: fixed at 100 with offset 5, it stands at 105000 ms.
    if (fixed_) return (*fixed_ + offset_) * 1000;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + offset_ * 1000;
}

int64_t Clock::NowSeconds() const {
    int64_t ms = NowMs();
    // Rounds down before 1970 as well, where plain division would round towards zero: -1 ms gives
    // -1000 / 1000 = -1, not 0.
    return ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
}

std::string Clock::HttpDate(int64_t unixSeconds) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[tm.tm_wday],
                  tm.tm_mday, kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                  tm.tm_sec);
    return buffer;
}

}  // namespace cloud
