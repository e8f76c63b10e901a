/*
 * Converts between HTTP date text, seconds since 1970 and calendar fields. Parsing splits the text
 * into parts, picks the form by how many there are, and lets Compose check the ranges before
 * DaysFromCivil turns the date into a day number. Formatting goes the other way through
 * CivilFromUnix and CivilFromDays. The functions share no mutable state, and unreadable text gives
 * nullopt.
 */
#include "engine/http/HttpDate.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};

// Runs of separators yield no empty parts, so the two spaces in "Nov  6" do not change the count
// ParseHttpDate relies on. The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The extra pass at i == size closes the last part, which has no separator after it.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            if (i > start) parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::optional<int64_t> Number(std::string_view s) {
    // Nine digits at most keeps the later arithmetic on seconds far from overflowing int64_t.
    if (s.empty() || s.size() > 9) return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<int32_t> Month(std::string_view s) {
    for (size_t i = 0; i < kMonths.size(); ++i) {
        if (s == kMonths[i]) return static_cast<int32_t>(i + 1);
    }
    return std::nullopt;
}

std::optional<int64_t> Compose(std::optional<int64_t> year, std::optional<int32_t> month,
                               std::optional<int64_t> day, std::string_view clock) {
    const auto hms = Split(clock, ":");
    if (!year || !month || !day || hms.size() != 3) return std::nullopt;
    const auto h = Number(hms[0]), mi = Number(hms[1]), s = Number(hms[2]);
    // Second 60 is let through for leap seconds and counts as the first second of the next minute.
    if (!h || !mi || !s || *h > 23 || *mi > 59 || *s > 60) return std::nullopt;
    if (*day > 31 || !IsCivilDate(*year, *month, static_cast<int32_t>(*day))) return std::nullopt;
    return DaysFromCivil(*year, *month, static_cast<int32_t>(*day)) * 86400 + *h * 3600 + *mi * 60 +
           *s;
}

bool IsGmt(std::string_view zone) {
    return zone == "GMT" || zone == "UTC";
}

}  // namespace

int64_t DaysFromCivil(int64_t y, int32_t m, int32_t d) {
    // Years are counted from March, so a leap day falls at the end of its year and January and
    // February belong to the year before. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and
    // doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    // Subtracting 399 first makes the division round down for negative years, which keeps yoe
    // within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& year, int32_t& month, int32_t& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. Day 11016 gives era 4 and doe
    // 146096, the last day of the era; yoe is 399 and doy 365, which comes out as 2000-02-29.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2);
}

bool IsCivilDate(int64_t year, int32_t month, int32_t day) {
    static constexpr std::array<int32_t, 12> kDays = {31, 28, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};
    // The month is checked before it is used as an index into kDays.
    if (month < 1 || month > 12 || day < 1) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= (month == 2 && leap ? 29 : kDays[static_cast<size_t>(month - 1)]);
}

CivilTime CivilFromUnix(int64_t unixSeconds) {
    int64_t days = unixSeconds / 86400;
    int64_t rest = unixSeconds % 86400;
    // Division truncates towards zero, so times before 1970 need a borrowed day: -1 becomes day -1
    // with 86399 seconds, 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    CivilTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int32_t>(rest / 3600);
    t.minute = static_cast<int32_t>(rest / 60 % 60);
    t.second = static_cast<int32_t>(rest % 60);
    t.weekday = static_cast<int32_t>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
    return t;
}

std::optional<int64_t> ParseHttpDate(std::string_view text) {
    // The weekday name takes up a part but is not compared with the date.
    const auto t = Split(text, " ,\t");
    if (t.size() == 6 && IsGmt(t[5])) {  // IMF-fixdate
        return Compose(Number(t[3]), Month(t[2]), Number(t[1]), t[4]);
    }
    if (t.size() == 4 && IsGmt(t[3])) {  // RFC 850, two-digit year
        const auto dmy = Split(t[1], "-");
        if (dmy.size() != 3) return std::nullopt;
        auto year = Number(dmy[2]);
        // Two digits below 70 mean 20xx and the others 19xx: 94 becomes 1994, 25 becomes 2025.
        if (year && dmy[2].size() == 2) *year += *year < 70 ? 2000 : 1900;
        return Compose(year, Month(dmy[1]), Number(dmy[0]), t[2]);
    }
    if (t.size() == 5) {  // asctime
        return Compose(Number(t[4]), Month(t[1]), Number(t[2]), t[3]);
    }
    return std::nullopt;
}

std::string FormatHttpDate(int64_t unixSeconds) {
    const CivilTime t = CivilFromUnix(unixSeconds);
    char buf[64];
    // Passing data() to %s works because these views cover whole string literals, which end in a
    // zero byte.
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04lld %02d:%02d:%02d GMT",
                  kWeekdays[static_cast<size_t>(t.weekday)].data(), t.day,
                  kMonths[static_cast<size_t>(t.month - 1)].data(), static_cast<long long>(t.year),
                  t.hour, t.minute, t.second);
    return buf;
}

}  // namespace engine
