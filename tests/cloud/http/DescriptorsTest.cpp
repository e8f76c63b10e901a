/*
 * Checks that cloud::ReserveDescriptors raises the process's descriptor limit and grows its table,
 * and that it stops at the hard limit. The limit belongs to the whole process and is not put back,
 * so each test reads it afresh before it works out what to expect.
 */
#include "cloud/http/Descriptors.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

rlimit Limit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    return limit;
}

// The size of the process's descriptor table as the kernel reports it.
int TableSize() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("FDSize:", 0) == 0) return std::stoi(line.substr(7));
    }
    return 0;
}

TEST(DescriptorsTest, RaisesTheLimitAndGrowsTheTableWithoutTouchingOpenFiles) {
    rlimit before = Limit();
    const int wanted = static_cast<int>(std::min<rlim_t>(before.rlim_max, 4096));
    // A pipe whose write end sits at the very top of the range the table grows to.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const int top = wanted - 1;
    // dup2 needs a target below the soft limit. With a soft limit of 1024 and wanted at 4096, the
    // write end keeps its low number.
    if (before.rlim_cur > static_cast<rlim_t>(top)) {
        ASSERT_EQ(::dup2(ends[1], top), top);
        ::close(ends[1]);
        ends[1] = top;
    }

    EXPECT_EQ(cloud::ReserveDescriptors(wanted), wanted);
    EXPECT_GE(Limit().rlim_cur, static_cast<rlim_t>(wanted));
    EXPECT_GE(TableSize(), wanted);

    ASSERT_EQ(::write(ends[1], "x", 1), 1);
    char got = 0;
    ASSERT_EQ(::read(ends[0], &got, 1), 1);
    EXPECT_EQ(got, 'x');
    ::close(ends[0]);
    ::close(ends[1]);
}

TEST(DescriptorsTest, NeverPastTheHardLimit) {
    rlimit limit = Limit();
    // 1u << 20 is 1,048,576. Skipping above it also keeps hard + 1000 inside an int.
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > (1u << 20)) {
        GTEST_SKIP() << "no hard limit to reach";
    }
    const int hard = static_cast<int>(limit.rlim_max);
    EXPECT_EQ(cloud::ReserveDescriptors(hard + 1000), hard);
    EXPECT_EQ(Limit().rlim_cur, limit.rlim_max);
    EXPECT_EQ(cloud::ReserveDescriptors(0), 0);
}

}  // namespace
