/*
 * Turns moments and texts into Korean calendar fields and back. A moment arrives as seconds since
 * 1970 UTC, directly or parsed from an HTTP Date header, and is shifted by nine hours before it is
 * split into fields. The text form is taken apart at its dashes and checked field by field, and
 * unusable text falls back to Min().
 */
#include "game/online/DateTime.h"

#include <charconv>
#include <vector>

#include "engine/http/HttpDate.h"

namespace game {

namespace {

constexpr int64_t kKoreaOffsetSeconds = 9 * 3600;

// from_chars stops at the first foreign character, so "12a" yields 12 and is refused only by the
// end check; a number too large for int32_t is refused through ec.
std::optional<int32_t> Whole(std::string_view s) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

DateTime DateTime::KoreaFromUnix(int64_t unixSeconds) {
    const engine::CivilTime t = engine::CivilFromUnix(unixSeconds + kKoreaOffsetSeconds);
    return DateTime{static_cast<int32_t>(t.year), t.month, t.day, t.hour, t.minute, t.second};
}

std::optional<DateTime> DateTime::KoreaFromHttpDate(std::string_view header) {
    const auto unix = engine::ParseHttpDate(header);
    if (!unix) return std::nullopt;
    return KoreaFromUnix(*unix);
}

std::string DateTime::ToTimeString() const {
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) + "-" +
           std::to_string(hour) + "-" + std::to_string(minute) + "-" + std::to_string(second);
}

DateTime DateTime::FromTimeString(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the end because no dash closes the last part.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '-') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() < 6) return Min();
    std::optional<int32_t> f[6];
    for (size_t i = 0; i < 6; ++i) {
        f[i] = Whole(parts[i]);
        if (!f[i]) return Min();
    }
    const DateTime t{*f[0], *f[1], *f[2], *f[3], *f[4], *f[5]};
    const bool clockOk = t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
                         t.second >= 0 && t.second < 60;
    const bool dateOk =
        t.year >= 1 && t.year <= 9999 && engine::IsCivilDate(t.year, t.month, t.day);
    return clockOk && dateOk ? t : Min();
}

int64_t DateTime::DayNumber() const {
    return engine::DaysFromCivil(year, month, day);
}

int64_t DateTime::FieldSeconds() const {
    return DayNumber() * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    // The fields are Korean but FieldSeconds counts them as UTC, so the offset that KoreaFromUnix
    // adds is taken off first. 23:59:30 plus 60 seconds gives 00:00:30 of the next day.
    return KoreaFromUnix(FieldSeconds() + seconds - kKoreaOffsetSeconds);
}

}  // namespace game
