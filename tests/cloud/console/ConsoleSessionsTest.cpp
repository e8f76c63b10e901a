#include "cloud/console/ConsoleSessions.h"

#include <gtest/gtest.h>

namespace cloud {
namespace {

TEST(ConsoleSessionsTest, ATokenFindsItsSessionUntilItExpiresOrCloses) {
    ConsoleSessions sessions;
    ConsoleSession opened;
    const std::string token = sessions.Open("kim", 1000, &opened);
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(opened.actor, "kim");
    EXPECT_EQ(opened.expires, 1000 + ConsoleSessions::kLifetime);
    EXPECT_NE(opened.csrf, token);

    auto found = sessions.Find(token, 1001);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->csrf, opened.csrf);
    EXPECT_FALSE(sessions.Find(token.substr(1), 1001));
    EXPECT_FALSE(sessions.Find("", 1001));
    EXPECT_FALSE(sessions.Find(token, opened.expires)) << "expired";
    EXPECT_FALSE(sessions.Find(token, 1001)) << "an expired session is gone for good";

    const std::string other = sessions.Open("lee", 2000, nullptr);
    sessions.Close(other);
    EXPECT_FALSE(sessions.Find(other, 2001));
}

TEST(ConsoleSessionsTest, BeyondTheLimitTheOldestSessionGoes) {
    ConsoleSessions sessions;
    const std::string first = sessions.Open("first", 0, nullptr);
    std::string last;
    for (size_t i = 1; i <= ConsoleSessions::kMaxSessions; ++i)
        last = sessions.Open("n", static_cast<int64_t>(i), nullptr);
    EXPECT_FALSE(sessions.Find(first, 10));
    EXPECT_TRUE(sessions.Find(last, 10));
}

TEST(SignInThrottleTest, EachWrongKeyInARowDoublesTheWaitOfThatAddressAlone) {
    SignInThrottle throttle;
    EXPECT_EQ(throttle.WaitFor("10.0.0.1", 0), 0);
    const struct {
        int64_t at;
        int32_t failures;
        int64_t wait;
    } steps[] = {{0, 1, 1}, {1, 2, 2}, {3, 3, 4}, {7, 4, 8}, {15, 5, 16}};
    for (const auto& s : steps) {
        EXPECT_EQ(throttle.Failed("10.0.0.1", s.at), s.failures);
        EXPECT_EQ(throttle.WaitFor("10.0.0.1", s.at), s.wait) << "after " << s.failures;
    }
    EXPECT_EQ(throttle.WaitFor("10.0.0.1", 31), 0);
    EXPECT_EQ(throttle.WaitFor("10.0.0.2", 15), 0) << "another address is not slowed";
    for (int i = 0; i < 40; ++i) throttle.Failed("10.0.0.1", 100);
    EXPECT_EQ(throttle.WaitFor("10.0.0.1", 100), SignInThrottle::kMaxWait);
    throttle.Succeeded("10.0.0.1");
    EXPECT_EQ(throttle.WaitFor("10.0.0.1", 100), 0);
    EXPECT_EQ(throttle.Failed("10.0.0.1", 100), 1) << "the count starts again";
}

}  // namespace
}  // namespace cloud
