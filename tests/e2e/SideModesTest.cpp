// The side modes played through the console: the sandbag challenge from its screen to the
// settlement, the auto rail over two tickets of virtual time, and the check-in of the next day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/ReadTree.h"

namespace e2e {
namespace {

using nlohmann::json;

// Noon, Korean time, of a fixed day, and the noon after.
constexpr const char* kToday = "1766631600";
constexpr const char* kTomorrow = "1766718000";

std::string DialogText(const json& state) {
    return state["dialog"].is_object() ? state["dialog"]["text"].get<std::string>() : "";
}

// An attempt from the screen: the scripted hits land before the sandbag first moves (it waits
// 2 s), then the 30 s run out and the character is home.
std::string Attempt(const std::string& hits) {
    return "widget SANDBAG\npress Sandbag/window/Btn_Try\n" + hits +
           "state\nadvance 32.5\nstate\npress Message/btn\n";
}

TEST(SideModesTest, ThreeSandbagAttemptsEndInARecordTheBestScoreAndTheReinforcedSandbag) {
    std::string script = std::string("newgame 샌드백\nadvance 3\n") + kClaimCheckIn;
    script += Attempt("call SandAnyDamage 3 true\ncall SandAnyDamage 99999 false\n");
    script += Attempt("call SandAnyDamage 1 true\n");
    script += Attempt("call SandAnyDamage 800000000000 true\n");
    script += "widget SANDBAG\nstate\npress Sandbag/window/Btn_Try\nstate\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script, 3, {"--cloud-time", kToday});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(NoErrorAnswers(run));
    const std::vector<json> s = AnswersWith(run, "area");
    ASSERT_EQ(s.size(), 8u);

    EXPECT_EQ(s[0]["area"], "SANDBAG");
    EXPECT_EQ(s[0]["side"]["sandbag"]["score"], 30'000'000) << "a plain 99,999 scores nothing";
    EXPECT_EQ(s[0]["side"]["sandbag"]["count"], 2);
    EXPECT_EQ(s[1]["area"], "LOBBY");
    EXPECT_EQ(DialogText(s[1]), "<color=#ffff00>기록경신 : 30,000,000</color>");
    EXPECT_EQ(s[1]["side"]["sandbag"]["best"], 30'000'000);

    EXPECT_EQ(s[2]["side"]["sandbag"]["score"], 10'000'000);
    EXPECT_EQ(DialogText(s[3]),
              "<color=#ffff00>최고기록 : 30,000,000</color>\n현재기록 : 10,000,000");
    EXPECT_EQ(s[3]["side"]["sandbag"]["best"], 30'000'000);

    EXPECT_EQ(s[4]["side"]["sandbag"]["score"], 8'000'000'000'000'000'000) << "the cap";
    EXPECT_EQ(DialogText(s[5]), "<color=#ffff00>강화 샌드백이 오픈되었습니다</color>");
    EXPECT_EQ(s[5]["side"]["sandbag"]["isHighSandbag"], true);
    EXPECT_EQ(s[5]["side"]["sandbag"]["best"], 1);

    EXPECT_EQ(s[6]["side"]["sandbag"]["count"], 0);
    EXPECT_EQ(DialogText(s[7]), "도전 가능 횟수가 부족합니다");
    EXPECT_EQ(s[7]["area"], "LOBBY");
}

TEST(SideModesTest, TheRailRunsTwoTicketsOfVirtualTimeBreakingBoxesAndFreezesUnderItsPanel) {
    std::string script = std::string("newgame 레일\nadvance 3\n") + kClaimCheckIn;
    script += "train 0 1000\ncall SetEtc Etc6 2\nwidget DUMMY\nadvance 2\n";
    // From the arrival point up past the dummy and right to the rail's side.
    script +=
        "joystick 0 1\nadvance 0.4\njoystick 1 0\nadvance 1.5\njoystick release\nadvance 0.5\n";
    script += "widget AUTORAIL\npress AutoRail/widget/window/Btn_StartRail\n";
    script += "press AutoRail/widget/window/Btn_Cancel\nadvance 20\nstate\ncall GetEtcCount Etc6\n";
    script += "widget AUTORAIL\nstate\nadvance 60\nstate\nwidget AUTORAIL\n";
    script += "advance 2400\nstate\nprefs gold\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script, 3, {"--cloud-time", kToday});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(NoErrorAnswers(run));
    const std::vector<json> s = AnswersWith(run, "area");
    ASSERT_EQ(s.size(), 4u);
    int tickets = -1;
    for (const auto& a : run.answers)
        if (a.contains("result")) tickets = a["result"];
    EXPECT_EQ(tickets, 1) << "the start took one";

    EXPECT_EQ(s[0]["area"], "TRAININGROOM");
    EXPECT_EQ(s[0]["side"]["rail"]["running"], true);
    EXPECT_GE(s[0]["side"]["rail"]["boxes"].get<int>(), 4) << "a box every 4 s";
    EXPECT_GT(s[0]["player"]["x"].get<double>(), -98.0);

    EXPECT_EQ(s[1]["side"]["rail"]["panel"], true);
    // None comes onto the frozen rail; the character still breaks those in its reach.
    EXPECT_LE(s[2]["side"]["rail"]["boxes"].get<int>(), s[1]["side"]["rail"]["boxes"].get<int>());
    EXPECT_EQ(s[2]["side"]["rail"]["timer"], s[1]["side"]["rail"]["timer"]) << "frozen";

    EXPECT_EQ(s[3]["side"]["rail"]["running"], false);
    EXPECT_EQ(DialogText(s[3]), "티켓이 부족하여 레일이 멈춥니다");
    EXPECT_GT(s[3]["record"]["gold"].get<long long>(), s[0]["record"]["gold"].get<long long>())
        << "the boxes broke on the way and paid";
}

TEST(SideModesTest, TheNextDaysCheckInPaysTheBarsTheGoldAndTheSandbagRank) {
    const auto profile = FreshProfile();
    std::string first = std::string("newgame 출석왕\nadvance 3\n") + kClaimCheckIn;
    first += Attempt("call SandAnyDamage 2 true\n");
    first += "quit\n";
    HeadlessRun today = RunHeadless(profile, first, 3, {"--cloud-time", kToday});
    ASSERT_EQ(today.exitCode, 0) << today.errors;

    const std::string second =
        "advance 3\nstate\npress CheckIn/window/getCoinBox/Btn_GetGoin\nadvance 0.5\nstate\n"
        "press CheckIn/window/getGoldBox/Btn_GetGold\nadvance 0.5\nwait-online\nadvance "
        "0.1\nstate\n"
        "press CheckIn/window/getSandbagBox/Btn_GetSandbag\nstate\n";
    HeadlessRun tomorrow = RunHeadless(profile, second, 3, {"--cloud-time", kTomorrow});
    ASSERT_EQ(tomorrow.exitCode, 0) << tomorrow.errors;
    EXPECT_TRUE(NoErrorAnswers(tomorrow));
    const std::vector<json> s = AnswersWith(tomorrow, "area");
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0]["side"]["checkIn"]["panel"], "coin");
    EXPECT_EQ(s[1]["side"]["checkIn"]["panel"], "gold");
    EXPECT_EQ(s[1]["record"]["coin"].get<int>(), s[0]["record"]["coin"].get<int>() + 40);
    EXPECT_EQ(s[2]["side"]["checkIn"]["panel"], "sandbag");
    EXPECT_EQ(s[3]["side"]["checkIn"]["open"], false);
    // The only player on the board is first: 40 bars and 3 treasure chests.
    EXPECT_EQ(s[3]["record"]["coin"].get<int>(), s[1]["record"]["coin"].get<int>() + 40);
    EXPECT_EQ(s[3]["side"]["sandbag"]["count"], 3);
    EXPECT_EQ(s[3]["side"]["sandbag"]["best"], 0);
}

}  // namespace
}  // namespace e2e
