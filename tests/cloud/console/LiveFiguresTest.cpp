#include "cloud/console/LiveFigures.h"

#include <gtest/gtest.h>

namespace cloud {
namespace {

TEST(LiveFiguresTest, RatesAndThePercentileCoverTheLastSecondsOnly) {
    LiveFigures figures;
    EXPECT_EQ(figures.Take(100).requestsPerSecond, 0);
    EXPECT_EQ(figures.Take(100).p99Ms, 0);
    // 99 quick answers and one slow one a second, for ten seconds; half of them writes.
    for (int64_t second = 90; second < 100; ++second) {
        for (int i = 0; i < 99; ++i) figures.Record(i % 2 == 0, 400, second);
        figures.Record(true, 80'000, second);
    }
    LiveFigures::Snapshot now = figures.Take(100);
    EXPECT_DOUBLE_EQ(now.requestsPerSecond, 100);
    EXPECT_DOUBLE_EQ(now.writesPerSecond, 51);
    // The 99th slowest of a hundred is a quick one, within a quarter above 400 us.
    EXPECT_GE(now.p99Ms, 0.4);
    EXPECT_LE(now.p99Ms, 0.5);

    // Two slow ones a second put the percentile on the slow answers.
    for (int64_t second = 100; second < 110; ++second) {
        for (int i = 0; i < 98; ++i) figures.Record(false, 400, second);
        figures.Record(false, 80'000, second);
        figures.Record(false, 80'000, second);
    }
    now = figures.Take(110);
    EXPECT_GE(now.p99Ms, 80);
    EXPECT_LE(now.p99Ms, 100);
    EXPECT_DOUBLE_EQ(now.writesPerSecond, 0);

    // A minute later the same slots hold other seconds: the old counts are gone.
    figures.Record(false, 1000, 174);
    now = figures.Take(175);
    EXPECT_DOUBLE_EQ(now.requestsPerSecond, 0.1);
    EXPECT_LE(now.p99Ms, 1.25);
}

}  // namespace
}  // namespace cloud
