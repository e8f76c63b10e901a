/*
 * Checks how console sessions are opened, found by token, and ended by expiry, closing or crowding
 * out. Times are passed in as plain numbers, so no test has to wait.
 */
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
    // The moment of expiry itself already counts as expired.
    EXPECT_FALSE(sessions.Find(token, opened.expires)) << "expired";
    // Asks with an earlier time at which the token was good: the failed lookup above has removed
    // the session.
    EXPECT_FALSE(sessions.Find(token, 1001)) << "an expired session is gone for good";

    const std::string other = sessions.Open("lee", 2000, nullptr);
    sessions.Close(other);
    EXPECT_FALSE(sessions.Find(other, 2001));
}

TEST(ConsoleSessionsTest, BeyondTheLimitTheOldestSessionGoes) {
    ConsoleSessions sessions;
    const std::string first = sessions.Open("first", 0, nullptr);
    std::string last;
    // With the first one this opens one session more than the limit.
    for (size_t i = 1; i <= ConsoleSessions::kMaxSessions; ++i)
        last = sessions.Open("n", static_cast<int64_t>(i), nullptr);
    EXPECT_FALSE(sessions.Find(first, 10));
    EXPECT_TRUE(sessions.Find(last, 10));
}

}  // namespace
}  // namespace cloud
