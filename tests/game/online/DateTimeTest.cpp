/*
 * Checks the calendar type from several sides: turning an HTTP Date header into Korean time,
 * writing and reading the dash-separated time string, comparing by day, and adding seconds. Text
 * that cannot be read as a time string becomes Min(), while an unreadable header becomes nullopt,
 * so callers meet two different kinds of failure. The tests share no state and can run in any
 * order.
 */
#include "game/online/DateTime.h"

#include <gtest/gtest.h>

namespace {

using game::DateTime;

TEST(DateTime, ShiftsTheDateHeaderToKoreanTime) {
    // Korea is nine hours ahead of GMT, so 20:02:32 becomes 29:02:32, which is 05:02:32 on the
    // next day.
    EXPECT_EQ(DateTime::KoreaFromHttpDate("Tue, 20 Feb 2018 20:02:32 GMT"),
              (DateTime{2018, 2, 21, 5, 2, 32}));
    EXPECT_EQ(DateTime::KoreaFromHttpDate("Tue, 31 Dec 2024 23:59:59 GMT"),
              (DateTime{2025, 1, 1, 8, 59, 59}));
    // Lands exactly on Korean midnight; in a leap year the day after 28 February is the 29th.
    EXPECT_EQ(DateTime::KoreaFromHttpDate("Wed, 28 Feb 2024 15:00:00 GMT"),
              (DateTime{2024, 2, 29, 0, 0, 0}));
    // The older header form has a two-digit year, and 94 must come out as 1994.
    EXPECT_EQ(DateTime::KoreaFromHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"),
              (DateTime{1994, 11, 6, 17, 49, 37}));
    EXPECT_EQ(DateTime::KoreaFromHttpDate("not a date"), std::nullopt);
}

TEST(DateTime, WritesTimeStringsWithoutLeadingZeros) {
    EXPECT_EQ((DateTime{2024, 12, 1, 0, 5, 30}).ToTimeString(), "2024-12-1-0-5-30");
    EXPECT_EQ((DateTime{2024, 3, 5, 7, 4, 9}).ToTimeString(), "2024-3-5-7-4-9");
    EXPECT_EQ(DateTime::Min().ToTimeString(), "1-1-1-0-0-0");
}

TEST(DateTime, ReadsTimeStringsAndTakesAnythingElseAsNever) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Leading zeros and a surplus seventh field are tolerated; too few fields, an empty field,
    // impossible dates and a year beyond 32 bits are not.
    const Case cases[] = {
        {"2024-3-5-7-4-9", {2024, 3, 5, 7, 4, 9}},
        {"2024-12-1-0-5-30", {2024, 12, 1, 0, 5, 30}},
        {"2024-03-05-07-04-09", {2024, 3, 5, 7, 4, 9}},
        {"2024-3-5-7-4-9-99", {2024, 3, 5, 7, 4, 9}},
        {"", DateTime::Min()},
        {"2024-1-1", DateTime::Min()},
        {"2024-1-1-1", DateTime::Min()},
        {"2024-1-1-1-1", DateTime::Min()},
        {"2024-x-1-1-1-1", DateTime::Min()},
        {"2024-2-30-0-0-0", DateTime::Min()},
        {"2024-1-1-24-0-0", DateTime::Min()},
        {"99999999999-1-1-0-0-0", DateTime::Min()},
        {"2024--1-1-0-0-0", DateTime::Min()},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTime::FromTimeString(c.text), c.expected) << c.text;
    const DateTime t{2031, 7, 9, 23, 0, 1};
    EXPECT_EQ(DateTime::FromTimeString(t.ToTimeString()), t);
}

TEST(DateTime, ComparesCalendarDatesOnly) {
    const DateTime late{2024, 3, 5, 23, 59, 59};
    const DateTime nextMorning{2024, 3, 6, 0, 0, 0};
    const DateTime sameDayEarly{2024, 3, 5, 0, 0, 0};
    EXPECT_TRUE(late.IsEarlierDateThan(nextMorning));
    EXPECT_TRUE(nextMorning.IsLaterDateThan(late));
    // Almost 24 hours apart, yet neither is earlier, because the time of day is ignored.
    EXPECT_FALSE(sameDayEarly.IsEarlierDateThan(late));
    EXPECT_FALSE(late.IsLaterDateThan(sameDayEarly));
    EXPECT_TRUE(DateTime::Min().IsEarlierDateThan(sameDayEarly));
}

TEST(DateTime, AddsSecondsAcrossDaysAndYears) {
    EXPECT_EQ((DateTime{2024, 12, 31, 23, 55, 0}).AddSeconds(600), (DateTime{2025, 1, 1, 0, 5, 0}));
    EXPECT_EQ((DateTime{2024, 3, 1, 0, 0, 0}).AddSeconds(-1), (DateTime{2024, 2, 29, 23, 59, 59}));
}

}  // namespace
