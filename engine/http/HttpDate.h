#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Seconds since 1970-01-01 00:00:00 UTC of an HTTP date: the IMF-fixdate
// ("Sun, 06 Nov 1994 08:49:37 GMT") or one of the two obsolete forms
// ("Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"). nullopt when unreadable.
std::optional<int64_t> ParseHttpDate(std::string_view text);
// The IMF-fixdate of a time. The cloud writes its Date header with this and the game reads it
// with ParseHttpDate, so the two ends of the wire cannot drift apart.
std::string FormatHttpDate(int64_t unixSeconds);

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t year, int32_t month, int32_t day);
void CivilFromDays(int64_t days, int64_t& year, int32_t& month, int32_t& day);
// Whether the day exists (month 1-12, day within the month, leap years counted).
bool IsCivilDate(int64_t year, int32_t month, int32_t day);

// The calendar fields of a moment given in seconds since 1970 UTC.
struct CivilTime {
    int64_t year = 1970;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t weekday = 4;  // 0 is Sunday
};
CivilTime CivilFromUnix(int64_t unixSeconds);

}  // namespace engine
