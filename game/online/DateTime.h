#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A date and time without a zone; the game keeps every one in Korean time.
struct DateTime {
    int32_t year = 1;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    auto operator<=>(const DateTime&) const = default;

    // 0001-01-01 00:00:00, what "never" reads as.
    static DateTime Min() { return DateTime{}; }
    // Korean time (UTC+9) of a moment given in seconds since 1970 UTC.
    static DateTime KoreaFromUnix(int64_t unixSeconds);
    // Korean time of an HTTP Date header; nullopt when the header is not a date.
    static std::optional<DateTime> KoreaFromHttpDate(std::string_view header);

    // "2024-12-1-0-5-30": the six fields without leading zeros, joined by "-".
    std::string ToTimeString() const;
    // The reverse. "" and strings of three parts or fewer read as Min(); so does anything that
    // is not six whole numbers forming a real date and time.
    static DateTime FromTimeString(std::string_view text);

    // Days since 1970-01-01 of the calendar date (the time of day is ignored).
    int64_t DayNumber() const;
    bool IsEarlierDateThan(const DateTime& other) const { return DayNumber() < other.DayNumber(); }
    bool IsLaterDateThan(const DateTime& other) const { return DayNumber() > other.DayNumber(); }
    DateTime AddSeconds(int64_t seconds) const;
    // Seconds since 1970 taking the fields as UTC (for arithmetic only).
    int64_t FieldSeconds() const;
};

}  // namespace game
