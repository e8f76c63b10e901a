/*
 * Plays one trip to the warehouse in a single headless run: lobby, floor, fight and home. The
 * script is built first and run as a whole, then its four `state` answers are compared with each
 * other, so that targets must fall and gold must match what was stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

// The character walks in the lobby onto a beacon, enters warehouse 1, breaks the boxes around the
// arrival point by standing and turning, picks up their gold and goes home.
TEST(WarehouseTest, AFloorIsEnteredItsBoxesBrokenAndTheGoldKept) {
    std::string script =
        "newgame 창고왕\n"
        "advance 3\n"
        "joystick 4 14\n"  // up to the bank's beacon
        "advance 6\n"
        "state\n"
        "floor 1\n"
        "train 0 100000000\n"
        "state\n";
    // Twelve short walks of 0.6 s, each followed by 2.2 s of standing, about 34 s in all. The four
    // directions cancel out, which keeps the character near the arrival point.
    for (int round = 0; round < 3; ++round) {
        for (const char* dir : {"1 0", "0 1", "-1 0", "0 -1"}) {
            script +=
                std::string("joystick ") + dir + "\nadvance 0.6\njoystick release\nadvance 2.2\n";
        }
    }
    // The stored gold is read right after the state, with no time advanced between them, so both
    // must show the same amount.
    script += "state\nprefs gold\ncall MoveLobby\nadvance 2\nstate\n";

    const auto profile = FreshProfile();
    HeadlessRun run = RunHeadless(profile, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<nlohmann::json> states;
    nlohmann::json storedGold;
    for (const auto& a : run.answers) {
        ASSERT_FALSE(a.contains("error")) << a;
        // Picked by key, since the loop adds many answers whose positions would be awkward to
        // count.
        if (a.contains("area")) states.push_back(a);
        if (a.contains("key")) storedGold = a["value"];
    }
    ASSERT_EQ(states.size(), 4u);

    const auto& lobby = states[0];
    EXPECT_EQ(lobby["area"], "LOBBY");
    ASSERT_EQ(lobby["open"].size(), 1u);
    EXPECT_EQ(lobby["open"][0], "BANK");

    const auto& entered = states[1];
    EXPECT_EQ(entered["area"], "STAGE");
    EXPECT_EQ(entered["stage"], 1);
    EXPECT_EQ(entered["room"], 1);
    EXPECT_EQ(entered["player"]["x"], 0.0);
    EXPECT_EQ(entered["player"]["y"], -19.0);
    const int targets = entered["player"]["targets"];
    EXPECT_GT(targets, 300);
    // The three kinds of box account for every target.
    EXPECT_EQ(entered["field"]["boxes"].get<int>() + entered["field"]["boxMoney"].get<int>() +
                  entered["field"]["boxWaffle"].get<int>(),
              targets);

    const auto& fought = states[2];
    EXPECT_EQ(fought["area"], "STAGE");
    EXPECT_LT(fought["player"]["targets"].get<int>(), targets);
    const long long gold = fought["record"]["gold"];
    EXPECT_GT(gold, 10000);
    EXPECT_EQ(storedGold, gold);  // stored as it was picked up

    const auto& home = states[3];
    EXPECT_EQ(home["area"], "LOBBY");
    // Going home clears the field and the character's targets, although boxes were left unbroken.
    EXPECT_EQ(home["field"]["boxes"], 0);
    EXPECT_EQ(home["player"]["targets"], 0);
    EXPECT_EQ(home["player"]["x"], -100.0);
}

}  // namespace
}  // namespace e2e
