// Three players of one hosted cloud set sandbag scores on one day; on the next (the cloud's clock
// moved a day on) each one's check-in pays the gold bars, the gold share (3 % and a buff with the
// market's credit, 1 % without) and the sandbag reward of its place on the board.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/ReadTree.h"
#include "tests/support/TestCloud.h"

namespace e2e {
namespace {

using nlohmann::json;

// Noon, Korean time, of a fixed day, and the noon after.
constexpr int64_t kToday = 1766631600;
constexpr int64_t kTomorrow = kToday + 24 * 3600;

struct Player {
    const char* nickname;
    int stacks;  // the day's one sandbag hit, in stacks: 10,000,000 points each
    bool hasCredit;
    const char* rank;  // the place the next day's check-in reads
    int bars;          // what that place pays
    int chests;
};

// Lowest first: a claim sets the claimer's entry to 0, below the others, so each claims on the
// board as the day ended.
const Player kPlayers[] = {
    {"하나", 1, false, "< 3위 >", 30, 1},
    {"두울", 2, true, "< 2위 >", 35, 2},
    {"세엣", 3, false, "< 1위 >", 40, 3},
};

cloud::ServiceOptions At(int64_t time) {
    cloud::ServiceOptions options;
    options.fixedTimeSeconds = time;
    return options;
}

// The account's uid, found by its character's name.
std::string UidOf(cloudtest::TestCloud& cloud, const std::string& nickname) {
    const json users = cloud.AdminGet("user");
    for (const auto& [uid, user] : users.items()) {
        if (user.contains("playerDT") && user["playerDT"].value("nickname", "") == nickname)
            return uid;
    }
    return "";
}

TEST(CheckInBoardTest, TheNextDaysCheckInPaysEachOfThreePlayersByItsPlaceAndCredit) {
    cloudtest::TestCloud cloud(At(kToday));
    std::vector<std::filesystem::path> profiles;
    for (const Player& p : kPlayers) {
        SCOPED_TRACE(p.nickname);
        profiles.push_back(FreshProfile());
        std::string script = std::string("newgame ") + p.nickname + "\nadvance 3\n" +
                             kClaimCheckIn + "widget SANDBAG\npress Sandbag/window/Btn_Try\n";
        script += "call SandAnyDamage " + std::to_string(p.stacks) + " true\n";
        script += "advance 32.5\npress Message/btn\nwait-online\nstate\nquit\n";
        HeadlessRun run = RunHeadless(profiles.back(), script, 3, {"--cloud", cloud.base()});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(NoErrorAnswers(run));
        const std::vector<json> s = AnswersWith(run, "area");
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0]["side"]["sandbag"]["best"], p.stacks * 10'000'000);
        const std::string uid = UidOf(cloud, p.nickname);
        ASSERT_FALSE(uid.empty());
        if (p.hasCredit) cloud.AdminPut("user/" + uid + "/userInfo/product/1", true);
    }
    EXPECT_EQ(cloud.AdminGet("list/rank/sandbag").size(), 3u);

    cloud.Restart(At(kTomorrow));
    for (size_t i = 0; i < std::size(kPlayers); ++i) {
        const Player& p = kPlayers[i];
        SCOPED_TRACE(p.nickname);
        const std::string script =
            "advance 3\nstate\npress CheckIn/window/getCoinBox/Btn_GetGoin\nadvance 0.5\nstate\n"
            "press CheckIn/window/getGoldBox/Btn_GetGold\nadvance 0.5\nwait-online\nadvance 0.1\n"
            "state\npress CheckIn/window/getSandbagBox/Btn_GetSandbag\nwait-online\nstate\n";
        HeadlessRun run = RunHeadless(profiles[i], script, 3, {"--cloud", cloud.base()});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(NoErrorAnswers(run));
        const std::vector<json> s = AnswersWith(run, "area");
        ASSERT_EQ(s.size(), 4u);

        EXPECT_EQ(s[0]["side"]["checkIn"]["panel"], "coin");
        EXPECT_EQ(s[1]["record"]["coin"], s[0]["record"]["coin"].get<int>() + 40);
        const json& gold = s[1]["side"]["checkIn"];
        EXPECT_EQ(gold["panel"], "gold");
        const int64_t before = s[1]["record"]["gold"];
        const float share = p.hasCredit ? 0.03f : 0.01f;
        EXPECT_EQ(gold["share"], p.hasCredit ? "3%" : "1%");
        EXPECT_EQ(s[2]["record"]["gold"],
                  before + static_cast<int64_t>(share * static_cast<float>(before)));
        EXPECT_EQ(gold["buffIndex"].get<int>() >= 1, p.hasCredit);
        EXPECT_EQ(gold["buff"] == "-", !p.hasCredit);

        const json& sandbag = s[2]["side"]["checkIn"];
        EXPECT_EQ(sandbag["panel"], "sandbag");
        EXPECT_EQ(sandbag["rank"], p.rank);
        EXPECT_EQ(sandbag["bars"], "x " + std::to_string(p.bars));
        EXPECT_EQ(sandbag["chests"], p.chests);
        EXPECT_EQ(s[3]["side"]["checkIn"]["open"], false);
        EXPECT_EQ(s[3]["record"]["coin"], s[2]["record"]["coin"].get<int>() + p.bars);
        EXPECT_EQ(s[3]["side"]["sandbag"]["count"], 3);
        EXPECT_EQ(s[3]["side"]["sandbag"]["best"], 0);

        const std::string uid = UidOf(cloud, p.nickname);
        const json info = cloud.AdminGet("user/" + uid + "/userInfo");
        EXPECT_EQ(info["randomBuff"], gold["buffIndex"]) << "the day's buff, written at once";
        EXPECT_EQ(info["sandbagMaxDamage"], 0);
        EXPECT_EQ(cloud.AdminGet(std::string("list/rank/sandbag/") + p.nickname), 0);
    }
}

}  // namespace
}  // namespace e2e
