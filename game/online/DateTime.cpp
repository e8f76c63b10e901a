#include "game/online/DateTime.h"

#include <charconv>
#include <vector>

#include "engine/http/HttpDate.h"

namespace game {

namespace {

constexpr int64_t kKoreaOffsetSeconds = 9 * 3600;

bool ValidDate(int64_t y, int64_t m, int64_t d) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    int64_t ny = 0;
    int32_t nm = 0, nd = 0;
    engine::CivilFromDays(
        engine::DaysFromCivil(y, static_cast<int32_t>(m), static_cast<int32_t>(d)), ny, nm, nd);
    return ny == y && nm == m && nd == d;
}

std::optional<int32_t> Whole(std::string_view s) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

DateTime DateTime::KoreaFromUnix(int64_t unixSeconds) {
    const int64_t t = unixSeconds + kKoreaOffsetSeconds;
    int64_t days = t / 86400;
    int64_t rest = t % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    int64_t year = 0;
    int32_t month = 0, day = 0;
    engine::CivilFromDays(days, year, month, day);
    return DateTime{static_cast<int32_t>(year),
                    month,
                    day,
                    static_cast<int32_t>(rest / 3600),
                    static_cast<int32_t>(rest / 60 % 60),
                    static_cast<int32_t>(rest % 60)};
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
    return clockOk && ValidDate(t.year, t.month, t.day) ? t : Min();
}

int64_t DateTime::DayNumber() const {
    return engine::DaysFromCivil(year, month, day);
}

int64_t DateTime::FieldSeconds() const {
    return DayNumber() * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    return KoreaFromUnix(FieldSeconds() + seconds - kKoreaOffsetSeconds);
}

}  // namespace game
