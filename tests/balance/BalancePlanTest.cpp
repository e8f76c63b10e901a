/*
 * Checks how BalancePlan reads its JSON: given keys are taken, absent ones keep their defaults,
 * and bad plans throw std::invalid_argument with a message that points to the fault.
 */
#include "balance/BalancePlan.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace balance {
namespace {

TEST(BalancePlanTest, EveryKeyIsReadAndTheOthersKeepTheirDefaults) {
    BalancePlan plan = BalancePlan::FromJson(R"({"lastFloor": 3, "seeds": [7, 8]})");
    EXPECT_EQ(plan.lastFloor, 3);
    EXPECT_EQ(plan.seeds, (std::vector<uint32_t>{7, 8}));
    // Compared with a fresh plan, so changing the default does not break the test.
    EXPECT_EQ(plan.hours, BalancePlan{}.hours);

    plan = BalancePlan::FromJson(
        R"({"hours": 0.5, "sampleSeconds": 30, "roomSeconds": 90, "portalSeconds": 45})");
    EXPECT_EQ(plan.hours, 0.5);
    EXPECT_EQ(plan.sampleSeconds, 30);
    EXPECT_EQ(plan.roomSeconds, 90);
    EXPECT_EQ(plan.portalSeconds, 45);
}

TEST(BalancePlanTest, ABadPlanIsRefusedWithWhatIsWrong) {
    // Each case pairs a plan with a fragment its message must contain. Among them, 5000000000 is
    // above the 4294967295 a uint32_t can hold, and 0.001 hours is only 3.6 seconds of play.
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {"[1]", "one JSON object"},
        {"{", "one JSON object"},
        {R"({"floors": 6})", "unknown key"},
        {R"({"lastFloor": 0})", "lastFloor"},
        {R"({"lastFloor": 13})", "lastFloor"},
        {R"({"lastFloor": 2.5})", "lastFloor"},
        {R"({"hours": "ten"})", "hours"},
        {R"({"hours": 0})", "hours"},
        {R"({"hours": 5000})", "hours"},
        {R"({"seeds": 4})", "seeds"},
        {R"({"seeds": [-1]})", "seeds"},
        {R"({"seeds": [5000000000]})", "seeds"},
        {R"({"seeds": []})", "seed"},
        {R"({"sampleSeconds": 0})", "sample"},
        {R"({"hours": 0.001, "roomSeconds": 60})", "sample"},
    };
    for (const auto& c : cases) {
        try {
            BalancePlan::FromJson(c.json);
            // Reached only if the plan was accepted; the loop still goes on to the other cases.
            ADD_FAILURE() << c.json << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.json << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace balance
