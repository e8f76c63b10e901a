#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

// Noon of 29 February 2024, Korean time: the embedded cloud's clock stands still there.
constexpr const char* kCloudTime = "1709175600";
constexpr const char* kDevice = "golden-phone";

// A new player's first minutes: the name, the day's check-in, the walk onto the stage screen's
// beacon, three rooms of the first warehouse, the way home, two strength levels, the training room
// and home again, with a digest after each part and the account record at the end.
const std::string kScript =
    std::string("newgame 창고왕\nadvance 3\nhash\n") + kClaimCheckIn + kWalkToTheStageBeacon +
    "press Stage/stageSelectBoxList[0]/Enter\nadvance 2\nhash\n"
    "advance 20\ncall MoveStage\nadvance 20\ncall MoveStage\nadvance 20\nhash\n"
    "press TopMenu/stageBox/Btn_LeaveStage\nwait-online\nadvance 2\nhash\n"
    "press TopMenu/Btn_StatUpBox\n"
    "press TopMenu/statUpBox/rowA[0]/upBtn[0]\npress TopMenu/statUpBox/rowA[0]/upBtn[0]\nhash\n"
    "call MoveTrainingRoom\nadvance 30\ncall MoveLobby\nwait-online\nhash\n"
    "userinfo\nstate\n";

// The run as it was last meant to be, checked in: a change of game behaviour shows up as a change
// of this file, reviewed like code. CHANGGO_REWRITE_GOLDEN=1 writes it anew.
const std::filesystem::path kGoldenFile =
    std::filesystem::path(CHANGGO_SOURCE_DIR) / "tests/e2e/golden/first-minutes.json";

struct Golden {
    std::vector<std::string> hashes;
    nlohmann::json account;
    nlohmann::json state;

    nlohmann::json ToJson() const {
        return {{"hashes", hashes}, {"account", account}, {"state", state}};
    }
};

Golden Play(uint32_t seed) {
    HeadlessRun run = RunHeadless(FreshProfile(), kScript, seed,
                                  {"--device-id", kDevice, "--cloud-time", kCloudTime});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    Golden out;
    for (const auto& a : run.answers) {
        if (a.contains("hash")) out.hashes.push_back(a["hash"]);
        if (a.contains("dailyTime")) out.account = a;
        if (a.contains("area")) {
            out.state = a;
            // Where the checkout stands is no part of the run.
            if (out.state["assets"].is_object()) out.state["assets"].erase("root");
        }
    }
    return out;
}

// The cloud answers at its own speed each time, yet the same seed, device, cloud clock and script
// on fresh profiles give the same digest at every point, the same account record and the same
// state; another seed gives another run.
TEST(GoldenRunTest, TheSameSeedDeviceClockAndScriptGiveTheSameRunEveryTime) {
    const Golden first = Play(5);
    ASSERT_EQ(first.hashes.size(), 6u);
    EXPECT_EQ(first.account["dailyTime"], "2024-2-29-12-0-0");
    EXPECT_EQ(first.account["deviceID"], kDevice);
    EXPECT_EQ(first.state["online"]["time"], "2024-2-29-12-0-0");

    const Golden second = Play(5);
    EXPECT_EQ(second.hashes, first.hashes);
    EXPECT_EQ(second.account, first.account);
    EXPECT_EQ(second.state, first.state);

    const Golden other = Play(6);
    ASSERT_EQ(other.hashes.size(), first.hashes.size());
    EXPECT_NE(other.hashes.back(), first.hashes.back());
}

// The same run in every build (Debug and RelWithDebInfo alike) and on every commit, until a change
// of behaviour is meant and the file is written anew.
TEST(GoldenRunTest, TheRunIsTheOneCheckedIn) {
    const nlohmann::json run = Play(5).ToJson();
    ASSERT_EQ(run["hashes"].size(), 6u);
    if (std::getenv("CHANGGO_REWRITE_GOLDEN")) {
        std::ofstream(kGoldenFile) << run.dump(2) << "\n";
        GTEST_SKIP() << "wrote " << kGoldenFile << "; review its diff like code";
    }
    const auto pinned = nlohmann::json::parse(ReadFile(kGoldenFile), nullptr, false);
    ASSERT_FALSE(pinned.is_discarded()) << kGoldenFile << " is missing or not JSON";
    const nlohmann::json changes = nlohmann::json::diff(pinned, run);
    EXPECT_TRUE(changes.empty())
        << "the run differs from " << kGoldenFile << " (a JSON patch from the file to this run):\n"
        << changes.dump(1)
        << "\nIf the change of behaviour is meant, write the file anew and review its diff:\n"
           "    CHANGGO_REWRITE_GOLDEN=1 ctest --preset ci -R GoldenRun";
}

}  // namespace
}  // namespace e2e
