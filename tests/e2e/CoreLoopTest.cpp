/*
 * Plays one long session through the headless program and checks that gold, levels and damage
 * agree from the first warehouse to the last level bought. The whole script is built first and run
 * in one go; helpers then sort its answers into state snapshots and stored values. Both are read
 * by position, so adding or moving a state or prefs command shifts the indexes used in the checks.
 * A second run on the same profile asks for a price that depends on the level reached in the
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

// The training panel's first gold button, in picture pixels.
constexpr const char* kStrengthButton = "302 388";
constexpr int kRooms = 8;
// Must be more levels than the gold left after holding can pay for, since the test expects at
// least one tap to be refused.
constexpr int kTaps = 8;

// Keeps the answers that have an area, in script order. The rest are dropped, so positions count
// the state commands only.
std::vector<nlohmann::json> States(const HeadlessRun& run) {
    std::vector<nlohmann::json> out;
    for (const auto& a : run.answers)
        if (a.contains("area")) out.push_back(a);
    return out;
}

// Collects the values of answers with a key, which here come from the three prefs reads: gold
// after leaving, then stat0 and gold after the taps.
std::vector<nlohmann::json> Stored(const HeadlessRun& run) {
    std::vector<nlohmann::json> out;
    for (const auto& a : run.answers)
        if (a.contains("key")) out.push_back(a["value"]);
    return out;
}

long long Kills(const nlohmann::json& state) {
    long long n = 0;
    for (const auto& k : state["record"]["boxKillCount"]) n += k.get<long long>();
    return n;
}

// A new player's loop: name the character, walk onto the stage screen's beacon, enter the first
// warehouse, stand in each of its eight rooms while the character breaks what is in reach, leave,
// and spend the gold on strength, first holding the button, then tapping until it gives out.
TEST(CoreLoopTest, ANewPlayerClearsTheFirstWarehouseAndTrainsWithTheGold) {
    std::string script = std::string("newgame 창고왕\nadvance 3\n") + kClaimCheckIn + "state\n";
    script += kWalkToTheStageBeacon;
    script += "state\npress Stage/stageSelectBoxList[0]/Enter\nadvance 2\nstate\n";
    for (int room = 1; room <= kRooms; ++room) {
        script += "advance 20\nstate\n";
        if (room < kRooms) script += "call MoveStage\nadvance 2\n";  // the portal's move
    }
    script += "press TopMenu/stageBox/Btn_LeaveStage\nadvance 2\nstate\nprefs gold\n";
    script += "press TopMenu/Btn_StatUpBox\n";
    // Down and up are sent apart, with an advance between them, so that the button has time to
    // repeat; the press commands that follow are single taps.
    script += std::string("pointer down ") + kStrengthButton + "\nadvance 20\npointer up " +
              kStrengthButton + "\nstate\n";
    for (int i = 0; i < kTaps; ++i) script += "press TopMenu/statUpBox/rowA[0]/upBtn[0]\n";
    script += "state\nprefs stat0\nprefs gold\n";
    script += "call PlayerSetting false\nstate\n";

    const auto profile = FreshProfile();
    HeadlessRun run = RunHeadless(profile, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<nlohmann::json> states = States(run);
    // Three before the rooms, one for each room and four after: 3 + 8 + 4 = 15. Rooms 1 to 8 are
    // therefore states 3 to 10, then 11 is home, 12 held, 13 tapped and 14 rebuilt.
    ASSERT_EQ(states.size(), 3u + kRooms + 4u);

    const nlohmann::json& start = states[0];
    EXPECT_EQ(start["area"], "LOBBY");
    EXPECT_EQ(start["record"]["nickname"], "창고왕");
    const long long startGold = start["record"]["gold"];
    const long long startDamage = start["player"]["damage"];

    const nlohmann::json& atBeacon = states[1];
    EXPECT_EQ(atBeacon["open"], nlohmann::json::array({"STAGE"}))
        << "the beacon opened the stage screen";

    const nlohmann::json& entered = states[2];
    EXPECT_EQ(entered["area"], "STAGE");
    EXPECT_EQ(entered["stage"], 1);
    EXPECT_EQ(entered["room"], 1);
    EXPECT_EQ(entered["open"], nlohmann::json::array()) << "the stage screen closed";
    EXPECT_EQ(entered["topMenu"]["caption"], "종이박스 창고 1층");

    long long gold = startGold;
    for (int room = 1; room <= kRooms; ++room) {
        SCOPED_TRACE(room);
        const nlohmann::json& s = states[2 + static_cast<size_t>(room)];
        EXPECT_EQ(s["area"], "STAGE");
        EXPECT_EQ(s["room"], room);
        const std::string floor = room < kRooms ? std::to_string(room) + "층" : "마지막 층";
        EXPECT_EQ(s["topMenu"]["caption"], "종이박스 창고 " + floor);
        EXPECT_EQ(s["field"]["portal"], room < kRooms) << "the last room has no portal";
        // A single room may pay nothing, so equal gold passes here; the check after the loop
        // demands a gain overall.
        EXPECT_GE(s["record"]["gold"].get<long long>(), gold);
        gold = s["record"]["gold"];
    }
    EXPECT_GT(gold, startGold) << "the broken boxes paid out";

    const nlohmann::json& home = states[3 + kRooms];
    const std::vector<nlohmann::json> stored = Stored(run);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(home["area"], "LOBBY");
    EXPECT_EQ(home["topMenu"]["caption"], nullptr);
    EXPECT_EQ(home["record"]["gold"], gold);
    EXPECT_EQ(stored[0], gold) << "the gold is in the store";
    EXPECT_GT(Kills(home), 0) << "the kills are folded into the box book";

    // Holding the button buys level after level until a step is more than the gold.
    const nlohmann::json& held = states[4 + kRooms];
    const int heldLevel = held["record"]["stat"][0];
    const long long heldGold = held["record"]["gold"];
    EXPECT_TRUE(held["topMenu"]["statUp"]);
    EXPECT_FALSE(held["topMenu"]["holding"]) << "the repetition ended";
    EXPECT_GT(heldLevel, 31) << "the step had grown to ten";
    EXPECT_LT(heldGold, gold);
    EXPECT_GT(held["player"]["damage"].get<long long>(), startDamage);

    // Taps buy single levels until the button gives out; the gold never goes below zero.
    int taps = 0, refused = 0;
    for (const auto& a : run.answers) {
        // An answer without a handler gives the empty string and isn't counted. A tap either
        // reaches the handler or gives the error, so the two counts must add up to kTaps.
        if (a.value("handler", "") == "Btn_StatUp_Down") ++taps;
        if (a.contains("error") &&
            a["error"].get<std::string>().find("upBtn[0] is not interactable") != std::string::npos)
            ++refused;
    }
    EXPECT_EQ(taps + refused, kTaps);
    EXPECT_GT(refused, 0) << "the gold ran out";
    const nlohmann::json& tapped = states[5 + kRooms];
    const int level = tapped["record"]["stat"][0];
    const long long left = tapped["record"]["gold"];
    EXPECT_EQ(level, heldLevel + taps);
    EXPECT_GE(left, 0);
    // The level is known only once the first run has ended, so asking for its price takes a second
    // one.
    HeadlessRun price =
        RunHeadless(profile, "call GetStat1Price " + std::to_string(level) + " 20\n");
    ASSERT_EQ(price.exitCode, 0) << price.errors;
    ASSERT_EQ(price.answers.size(), 1u);
    EXPECT_LT(left, price.answers[0]["result"].get<long long>())
        << "the next level is beyond the gold";
    EXPECT_EQ(stored[1], level);
    EXPECT_EQ(stored[2], left);
    EXPECT_EQ(tapped["dialog"], nullptr) << "a refused training shows no message";

    // The damage was rebuilt with every purchase: a fresh rebuild gives the same.
    const nlohmann::json& rebuilt = states[6 + kRooms];
    // No purchase lies between these two snapshots, only the PlayerSetting call, so a different
    // damage would mean that a purchase had left it stale.
    EXPECT_EQ(rebuilt["player"]["damage"], tapped["player"]["damage"]);
    // Equal is allowed because the gold may already be too low for the first tap, with all eight
    // refused.
    EXPECT_GE(tapped["player"]["damage"].get<long long>(),
              held["player"]["damage"].get<long long>());
}

}  // namespace
}  // namespace e2e
