// A run without --seed draws a game of its own; the seed it drew is shown, so the run can be
// replayed exactly with --seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

// The first floor's boxes as drawn, and the seed the run used.
struct Drawn {
    nlohmann::json seed;
    nlohmann::json field;
    std::string errors;
};

Drawn DrawFirstFloor(std::optional<uint32_t> seed) {
    const char* script = "newgame 창고왕\nadvance 2\nfloor 1\nadvance 1\nstate\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script, seed, {"--cloud-time", "1798000000"});
    Drawn drawn{nullptr, nullptr, run.errors};
    for (const auto& answer : run.answers) {
        if (answer.contains("area")) {
            drawn.seed = answer["seed"];
            drawn.field = {answer["field"], answer["player"]["targets"]};
        }
    }
    return drawn;
}

TEST(SeedTest, RunsWithoutASeedDifferAndTheShownSeedReplaysThem) {
    const Drawn first = DrawFirstFloor(std::nullopt);
    const Drawn second = DrawFirstFloor(std::nullopt);
    ASSERT_TRUE(first.seed.is_number_unsigned()) << first.errors;
    ASSERT_TRUE(second.seed.is_number_unsigned()) << second.errors;
    EXPECT_NE(first.seed, second.seed);
    EXPECT_NE(first.field, second.field) << "two runs drew the same floor";
    EXPECT_NE(first.errors.find("seed " + first.seed.dump()), std::string::npos)
        << "the seed is written to the log";

    const Drawn replay = DrawFirstFloor(first.seed.get<uint32_t>());
    EXPECT_EQ(replay.seed, first.seed);
    EXPECT_EQ(replay.field, first.field);
}

}  // namespace
}  // namespace e2e
