// The service's clock: the Date header on every answer, the headers-only time endpoint and
// the test offset.

#include "cloud/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "EventStream.h"
#include "tests/support/TestCloud.h"

namespace {

using cloudtest::TestCloud;

// Seconds since 1970 of an IMF-fixdate, or -1.
int64_t ParseFixdate(const std::string& text) {
    std::tm tm{};
    const char* end = ::strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &tm);
    // strptime stops where its format ends, so the end check catches trailing text. It also
    // accepts a day without its leading zero, which the fixed length of 29 characters rules out.
    if (!end || *end != '\0' || text.size() != 29) return -1;
    // timegm reads the fields as UTC, so the result does not depend on the machine's time zone.
    return static_cast<int64_t>(::timegm(&tm));
}

int64_t Now() {
    return static_cast<int64_t>(std::time(nullptr));
}

TEST(Clock, FormatsTheFixedHttpDateInGmt) {
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "Thu, 01 Jan 1970 00:00:00 GMT"},
        {1519156952, "Tue, 20 Feb 2018 20:02:32 GMT"},
        {1709164800, "Thu, 29 Feb 2024 00:00:00 GMT"},
        {1735689599, "Tue, 31 Dec 2024 23:59:59 GMT"},
        {4102444800, "Fri, 01 Jan 2100 00:00:00 GMT"},
    };
    // The second argument stops the clock at the given second, so the texts can be compared
    // exactly. The cases include a leap day and the last second of a year.
    for (const auto& c : cases) EXPECT_EQ(cloud::Clock(0, c.seconds).HttpDateNow(), c.text);
    EXPECT_EQ(cloud::Clock(86400).NowSeconds() - cloud::Clock().NowSeconds(), 86400);
}

TEST(Clock, EveryAnswerCarriesTheDate) {
    TestCloud cloud;
    // Refusals are listed next to successes because the header must also be there when a request
    // ends early, as with the broken escape in "/a%zz.json" or a method the path does not take.
    struct Case {
        const char* method;
        const char* target;
        int status;
    } cases[] = {
        {"GET", "/time", 204},
        {"HEAD", "/time", 204},
        {"GET", "/server.json", 200},
        {"GET", "/nowhere", 404},
        {"GET", "/a%zz.json", 400},
        {"GET", "/user/x.json", 401},
        {"POST", "/time", 405},
        {"POST", "/idp/v1/token", 400},
        {"GET", "/chat/export?format=tsv&range=B:B", 200},
        {"GET", "/admin/db/server.json", 401},
    };
    for (const auto& c : cases) {
        auto answer = cloud.Send(c.method, c.target);
        EXPECT_EQ(answer.status, c.status) << c.target;
        // A missing or malformed date parses to -1, which is far more than 5 seconds from now, so
        // it fails the check below as well.
        int64_t date = ParseFixdate(answer.Header("date"));
        EXPECT_LE(std::abs(date - Now()), 5) << c.target << ": " << answer.Header("date");
    }
    auto time = cloud.Send("GET", "/time");
    EXPECT_EQ(time.body, "");
    // An event stream stays open after its headers, so it is checked through its own client. The
    // line break in the search text makes sure that Date begins a header line.
    cloudtest::EventStream stream(cloud.port(), "/server.json");
    ASSERT_EQ(stream.Status(), 200);
    EXPECT_NE(stream.headers().find("\r\nDate: "), std::string::npos) << stream.headers();
}

TEST(Clock, TheOffsetMovesTheDate) {
    cloud::ServiceOptions options;
    // The offset is 25 hours, which changes both the day and the hour of the date.
    options.clockOffsetSeconds = 86400 + 3600;
    TestCloud cloud(options);
    int64_t date = ParseFixdate(cloud.Send("GET", "/time").Header("date"));
    EXPECT_LE(std::abs(date - (Now() + 86400 + 3600)), 5);
}

// A stopped clock answers the same date whenever it is asked, moved by the offset.
TEST(Clock, AFixedTimeStopsTheClock) {
    cloud::ServiceOptions options;
    options.fixedTimeSeconds = 1709164800;
    // The fixed time is midnight on 29 February 2024, and the offset of 3600 seconds moves the
    // answer to 01:00:00.
    options.clockOffsetSeconds = 3600;
    TestCloud cloud(options);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cloud.Send("GET", "/time").Header("date"), "Thu, 29 Feb 2024 01:00:00 GMT");
        // The header shows whole seconds, so the pause has to exceed one second for a running
        // clock to give a different text in the second round.
        if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
    EXPECT_EQ(cloud::Clock(0, 1709164800).NowMs(), 1709164800000);
}

}  // namespace
