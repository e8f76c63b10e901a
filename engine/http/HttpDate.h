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
// The IMF-fixdate of a time.
std::string FormatHttpDate(int64_t unixSeconds);

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t year, int32_t month, int32_t day);
void CivilFromDays(int64_t days, int64_t& year, int32_t& month, int32_t& day);

}  // namespace engine
