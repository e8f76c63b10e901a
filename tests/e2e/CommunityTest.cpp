// Three players, each its own game process with its own profile, and one changgo-cloud on
// loopback: the gold board they agree on, an operator's mail, the chat between them, the ban
// and the length limit, and damaged entries in the cloud.

#include <gtest/gtest.h>

#include <signal.h>
#include <chrono>
#include <memory>

#include "game/online/DateTime.h"
#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/LiveProcess.h"

namespace e2e {
namespace {

using nlohmann::json;

const std::filesystem::path kGame = CHANGGO_BINARY_DIR "/apps/changgo/changgo";
const std::filesystem::path kCloud = CHANGGO_BINARY_DIR "/apps/changgo-cloud/changgo-cloud";
const std::string kAdminKey = "CHANGGO_ADMIN_KEY=community-test-admin-key";

// Korean date of today moved by `days`, as the game writes dates.
std::string Day(int days) {
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    game::DateTime day = game::DateTime::KoreaFromUnix(now + int64_t{days} * 86400);
    day.hour = day.minute = day.second = 0;
    return day.ToTimeString();
}

class CommunityE2E : public testing::Test {
  protected:
    CommunityE2E() : root_(FreshProfile()) {
        cloud_ = std::make_unique<LiveProcess>(
            kCloud,
            std::vector<std::string>{"serve", "--listen", "127.0.0.1:0", "--data",
                                     (root_ / "cloud").string(), "--quiet"},
            root_ / "cloud.err", std::vector<std::string>{kAdminKey});
        const auto first = cloud_->ReadLine(20);
        if (first && first->rfind("listening on ", 0) == 0)
            url_ = "http://" + first->substr(std::string("listening on ").size());
    }
    ~CommunityE2E() override {
        players_.clear();
        cloud_->Signal(SIGTERM);
    }

    // Starts (or starts again) the player's game on its own profile, waiting for the sign-in and
    // the mailbox.
    LiveProcess& Start(const std::string& name) {
        players_[name].reset();
        players_[name] = std::make_unique<LiveProcess>(
            kGame,
            std::vector<std::string>{"--headless", "--profile", (root_ / name).string(), "--cloud",
                                     url_, "--script", "-"},
            root_ / (name + ".err"));
        LiveProcess& game = *players_[name];
        EXPECT_EQ(game.Send("wait-online")["settled"], true) << name;
        return game;
    }
    LiveProcess& Game(const std::string& name) { return *players_.at(name); }
    json State(const std::string& name) { return Game(name).Send("state"); }
    void Settle(const std::string& name) {
        EXPECT_EQ(Game(name).Send("wait-screens")["settled"], true) << name;
    }

    // `changgo-cloud admin --url URL --as 운영자 ARGS…`; false when it fails.
    bool Admin(std::vector<std::string> args) {
        args.insert(args.begin(), {"admin", "--url", url_, "--as", "운영자"});
        LiveProcess admin(kCloud, args, root_ / "admin.err", {kAdminKey});
        while (admin.ReadLine(20)) {
        }
        return admin.Finish() == 0;
    }

    std::filesystem::path root_;
    std::unique_ptr<LiveProcess> cloud_;
    std::string url_;
    std::map<std::string, std::unique_ptr<LiveProcess>> players_;
};

TEST_F(CommunityE2E, ThreePlayersShareTheBoardTheMailboxAndTheChat) {
    ASSERT_FALSE(url_.empty()) << ReadFile(root_ / "cloud.err");
    const std::vector<std::pair<std::string, int64_t>> players = {
        {"가람", 30000}, {"나래", 20000}, {"다솜", 10000}};
    for (const auto& [name, gold] : players) {
        LiveProcess& game = Start(name);
        ASSERT_EQ(game.Send("newgame " + name)["nickname"], name)
            << ReadFile(root_ / (name + ".err"));
        Settle(name);
        game.Send("prefs set gold " + std::to_string(gold));
        game.Send("call SetGoldRank");
        Settle(name);
    }

    // The gold board: the same for all, each at its place with its tier.
    for (size_t i = 0; i < players.size(); ++i) {
        const std::string& name = players[i].first;
        Game(name).Send("widget RANK");
        Settle(name);
        json rank = State(name)["rank"];
        ASSERT_EQ(rank["rows"].size(), 3u) << name << rank.dump();
        for (size_t j = 0; j < players.size(); ++j) {
            const json& row = rank["rows"][j];
            EXPECT_EQ(row["nickname"], players[j].first) << name;
            EXPECT_EQ(row["rank"], std::to_string(j + 1));
            EXPECT_EQ(row["self"], i == j) << name;
            EXPECT_EQ(row["tierImage"], "Sprite/RankTier/Tier" + std::to_string(j + 1));
        }
        EXPECT_EQ(rank["badge"], static_cast<int>(i) + 1) << name;
        Game(name).Send("press Rank/rankWindow/Btn_Cancel");
    }

    // An operator's mail: offered once to each at the next start, and paid.
    ASSERT_TRUE(Admin({"mail", "add", "coin100", "점검 보상", Day(1)}));
    for (const auto& [name, gold] : players) {
        Start(name);
        Settle(name);
        json post = State(name)["post"];
        ASSERT_EQ(post["shown"], true) << name;
        ASSERT_EQ(post["mails"].size(), 1u);
        EXPECT_EQ(post["mails"][0]["explain"], "점검 보상");
        EXPECT_EQ(post["mails"][0]["name"], "금괴 x100");
        const int coins = Game(name).Send("prefs coin")["value"];
        Game(name).Send("press Post/postWindow/Btn_GetPost");
        EXPECT_EQ(Game(name).Send("prefs coin")["value"], coins + 100) << name;
        Start(name);
        Settle(name);
        EXPECT_EQ(State(name)["post"]["shown"], false) << name << ": offered once";
        EXPECT_EQ(Game(name).Send("prefs coin")["value"], coins + 100) << name;
    }

    // A line from one reaches the others' windows within a second, with the writer's tier of
    // this run (its board opened again since the start).
    Game("가람").Send("widget RANK");
    Settle("가람");
    Game("가람").Send("press Rank/rankWindow/Btn_Cancel");
    for (const auto& [name, gold] : players) Game(name).Send("press Chat/Btn_Chat");
    Game("가람").Send("type @Chat/chatBox/sendBox/chatInput 안녕하세요 여러분");
    Game("가람").Send("press Chat/chatBox/sendBox/Btn_SendChat");
    for (const char* reader : {"나래", "다솜"}) {
        json seen = Game(reader).Send("chat-wait \"안녕하세요 여러분\" 5");
        EXPECT_EQ(seen["found"], true) << reader;
        EXPECT_LT(seen["seconds"].get<double>(), 1.0) << reader;
        json line = State(reader)["chat"]["lines"][0];
        EXPECT_EQ(line["text"], "가람 : 안녕하세요 여러분");
        EXPECT_EQ(line["badge"], "Sprite/RankTier/LobbyTier1") << "가람 is first on the board";
    }

    // 31 characters are refused.
    Game("나래").Send("type @Chat/chatBox/sendBox/chatInput " + std::string(31, 'a'));
    Game("나래").Send("press Chat/chatBox/sendBox/Btn_SendChat");
    EXPECT_EQ(State("나래")["dialog"]["text"], "메세지가 너무 길어요");

    // A banned player gets the dialog with the date.
    ASSERT_TRUE(Admin({"player", "ban", "다솜", Day(0)}));
    Start("다솜");
    Settle("다솜");
    Game("다솜").Send("press Chat/Btn_Chat");
    Game("다솜").Send("type @Chat/chatBox/sendBox/chatInput 들리나요");
    Game("다솜").Send("press Chat/chatBox/sendBox/Btn_SendChat");
    const game::DateTime today = game::DateTime::FromTimeString(Day(0));
    EXPECT_EQ(State("다솜")["dialog"]["text"],
              "'" + std::to_string(today.year) + "년" + std::to_string(today.month) + "월" +
                  std::to_string(today.day) + "일' 까지 채팅이 제한됩니다");
    EXPECT_EQ(State("다솜")["chat"]["banned"], true);
}

TEST_F(CommunityE2E, DamagedEntriesInTheCloudAreShownSafelyAndPayNothing) {
    ASSERT_FALSE(url_.empty()) << ReadFile(root_ / "cloud.err");
    LiveProcess& game = Start("가람");
    ASSERT_EQ(game.Send("newgame 가람")["nickname"], "가람");
    Settle("가람");
    ASSERT_TRUE(Admin({"set", "list/rank/gold/잡음", R"("숫자 아님")"}));
    ASSERT_TRUE(Admin({"set", "list/rank/gold/큰수", "1e300"}));
    ASSERT_TRUE(Admin({"set", "list/postMail/postInfo/name",
                       R"(["", "", "밑줄없음", "", "coin1000__", "coin1000_날짜 없음"])"}));
    Start("가람");
    Settle("가람");
    json state = State("가람");
    EXPECT_EQ(state["post"]["shown"], false) << state["post"].dump();
    Game("가람").Send("widget RANK");
    Settle("가람");
    json rank = State("가람")["rank"];
    ASSERT_EQ(rank["rows"].size(), 1u) << rank.dump();
    EXPECT_EQ(rank["rows"][0]["nickname"], "가람");
    EXPECT_EQ(Game("가람").Send("prefs coin")["value"], 0) << "nothing paid";
}

}  // namespace
}  // namespace e2e
