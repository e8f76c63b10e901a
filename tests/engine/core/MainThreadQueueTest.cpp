/*
 * Checks a queue that collects tasks from other threads and runs them only when Drain() is called,
 * in the order they were posted. A drain takes just the tasks that were waiting when it began, and
 * a task that throws does not stop the rest.
 */
#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(MainThreadQueueTest, RunsPostsFromOtherThreadsInOrderOnDrain) {
    MainThreadQueue q;
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) q.Post([&ran, i] { ran.push_back(i); });
    });
    // Joining first proves that all 100 posts were made and none ran on the worker.
    worker.join();
    EXPECT_TRUE(ran.empty());
    q.Drain();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[static_cast<size_t>(i)], i);
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForNextDrain) {
    MainThreadQueue q;
    int runs = 0;
    // Posts itself again on every run, so a drain that also took new work would never return.
    std::function<void()> again = [&] {
        ++runs;
        q.Post(again);
    };
    q.Post(again);
    q.Drain();
    EXPECT_EQ(runs, 1);
    q.Drain();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTest, ThrowingTaskIsReportedAndOthersStillRun) {
    MainThreadQueue q;
    std::vector<std::string> errors;
    q.SetErrorHandler([&](std::string_view m) { errors.emplace_back(m); });
    bool after = false;
    q.Post([] { throw std::runtime_error("boom"); });
    q.Post([&] { after = true; });
    q.Drain();
    EXPECT_TRUE(after);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

}  // namespace
}  // namespace engine
