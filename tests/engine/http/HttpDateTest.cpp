/*
 * Checks the conversion between HTTP date text and seconds since 1970 in UTC, along with the
 * day-count helpers. Parsing accepts three forms and gives an empty optional for anything else,
 * while formatting writes just the first form.
 */
#include "engine/http/HttpDate.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpDate, ReadsTheThreeFormsOfAnHttpDate) {
    const int64_t expected = 784111777;  // 1994-11-06 08:49:37 UTC
    EXPECT_EQ(engine::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), expected);
    EXPECT_EQ(engine::ParseHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"), expected);
    EXPECT_EQ(engine::ParseHttpDate("Sun Nov  6 08:49:37 1994"), expected);
}

TEST(HttpDate, ReadsDatesAcrossYearsAndLeapDays) {
    EXPECT_EQ(engine::ParseHttpDate("Tue, 20 Feb 2018 20:02:32 GMT"), 1519156952);
    EXPECT_EQ(engine::ParseHttpDate("Thu, 29 Feb 2024 00:00:00 GMT"), 1709164800);
    EXPECT_EQ(engine::ParseHttpDate("Tue, 31 Dec 2024 23:59:59 GMT"), 1735689599);
    EXPECT_EQ(engine::ParseHttpDate("Thu, 01 Jan 1970 00:00:00 GMT"), 0);
    // The two-digit year 25 means 2025, whereas 94 in the test above means 1994.
    EXPECT_EQ(engine::ParseHttpDate("Wednesday, 01-Jan-25 00:00:00 GMT"), 1735689600);
}

TEST(HttpDate, RefusesWhatIsNotADate) {
    // A refusal has to be nullopt and not 0, since 0 is the valid start of 1970. 29 Feb 2023 has
    // every field in its usual range and fails only because 2023 is no leap year.
    for (const char* bad :
         {"", "yesterday", "Sun, 06 Nov 1994 08:49:37", "Sun, 06 Foo 1994 08:49:37 GMT",
          "Sun, 32 Nov 1994 08:49:37 GMT", "Thu, 29 Feb 2023 00:00:00 GMT",
          "Sun, 06 Nov 1994 24:00:00 GMT", "Sun, 06 Nov 1994 08:60:00 GMT",
          "Sun, 06 Nov 1994 08:49 GMT", "Sun, -6 Nov 1994 08:49:37 GMT",
          "Sun, 06 Nov 1994 08:49:37 PST", "Sun Nov  6 08:49:37 199x"}) {
        EXPECT_EQ(engine::ParseHttpDate(bad), std::nullopt) << bad;
    }
}

TEST(HttpDate, FormatsTheFixedFormAndReadsItBack) {
    EXPECT_EQ(engine::FormatHttpDate(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(engine::FormatHttpDate(1519156952), "Tue, 20 Feb 2018 20:02:32 GMT");
    for (int64_t t : {int64_t{0}, int64_t{951782400}, int64_t{1735689599}, int64_t{4102444800}}) {
        EXPECT_EQ(engine::ParseHttpDate(engine::FormatHttpDate(t)), t);
    }
}

TEST(HttpDate, ConvertsCivilDatesBothWays) {
    // Day 0 is 1970-01-01, so -1 is the last day of 1969. 11016 is the leap day 2000-02-29, which
    // is why 1 March below is 11017.
    for (int64_t days :
         {int64_t{-719468}, int64_t{-1}, int64_t{0}, int64_t{11016}, int64_t{20088}}) {
        int64_t y = 0;
        int32_t m = 0, d = 0;
        engine::CivilFromDays(days, y, m, d);
        EXPECT_EQ(engine::DaysFromCivil(y, m, d), days);
    }
    EXPECT_EQ(engine::DaysFromCivil(2000, 3, 1), 11017);
}

}  // namespace
