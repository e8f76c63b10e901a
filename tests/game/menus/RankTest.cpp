// The leaderboard against a real cloud: where the player's live value stands among the others,
// the tiers and the lobby's badge, the 10-minute cache, a rename, the failures and damaged data.

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/records/PlayerDT.h"
#include "game/ui/Loading.h"
#include "tests/game/menus/CommunityWorld.h"

namespace test {
namespace {

using game::Rank;
using nlohmann::json;

std::string Tier(int tier) {
    return "Sprite/RankTier/Tier" + std::to_string(tier);
}

// `count` other players from `top` down in steps of `step`: "p01" holds the largest value.
json Board(int count, int64_t top, int64_t step) {
    // Values fall by step from top: Board(12, 19000, 1000) runs from p01 with 19,000 through p10
    // with 10,000 to p12 with 8,000.
    json board = json::object();
    for (int i = 0; i < count; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "p%02d", i + 1);
        board[name] = top - step * i;
    }
    return board;
}

TEST(RankTier, ByPositionOnTheGoldBoard) {
    // The pairs are a position and its tier; 49 and 50 sit on the two sides of the step from tier
    // 5 to tier 6.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2},  {3, 3},  {4, 4},
                                         {5, 5}, {49, 5}, {50, 6}, {100, 6}};
    for (auto [position, tier] : cases)
        EXPECT_EQ(Rank::GetGoldRankTier(position), tier) << position;
}

class RankTest : public CommunityTest {};

TEST_F(RankTest, ThePlayerStandsAboveTheOthersItEqualsWithTheTierOfItsPlace) {
    // 19,000 - 9 * 1,000 equals the player's starting gold, so the tie decides the order: the
    // player takes place 10 and p10 moves to 11. Twelve others and the player make the 13 rows.
    cloud.AdminPut("list/rank/gold", Board(12, 19000, 1000));  // the 10th holds 10,000
    Phone& phone = Player("철수");
    ASSERT_EQ(phone.gm().record().gold, 10000);
    OpenRank(phone);
    std::vector<RankRow> rows = Rows();
    ASSERT_EQ(rows.size(), 13u);
    for (int i = 0; i < 9; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "p%02d", i + 1);
        EXPECT_EQ(rows[i],
                  (RankRow{std::to_string(i + 1), name, game::GroupThousands(19000 - 1000 * i),
                           false, Tier(Rank::GetGoldRankTier(i + 1))}));
    }
    EXPECT_EQ(rows[9], (RankRow{"10", "철수", "10,000", true, Tier(5)}));
    EXPECT_EQ(rows[10], (RankRow{"11", "p10", "10,000", false, Tier(5)}));
    EXPECT_EQ(rows[12].nickname, "p12");
    EXPECT_EQ(phone.gm().lobbyGoldRankTier, 5);
    EXPECT_TRUE(phone.gm().lobbyGoldRankTierSpr->activeSelf());
    EXPECT_EQ(cloud.AdminGet("list/rank/gold/철수"), 10000) << "the opening wrote the live gold";
}

TEST_F(RankTest, BelowAFullBoardOrWithRankLimitThePlayerIsNotListedAndTakesTierSix) {
    // The lowest of the hundred holds 1,000,000 - 99 * 100 = 990,100, far above the 10,000 a new
    // player starts with.
    cloud.AdminPut("list/rank/gold", Board(100, 1'000'000, 100));
    Phone& phone = Player("철수");
    OpenRank(phone);
    std::vector<RankRow> rows = Rows();
    ASSERT_EQ(rows.size(), 100u);
    for (const RankRow& row : rows) EXPECT_FALSE(row.self) << row;
    EXPECT_EQ(phone.gm().lobbyGoldRankTier, 6);

    // Within the cache's time, at the top of the board, but kept off by the operators.
    rank().Btn_Cancel();
    // Five million beats p01's one million, so on value alone the player would be first; it is
    // rankLimit that keeps the row off the board.
    phone.gm().record().gold = 5'000'000;
    phone.online().userInfo.rankLimit = true;
    phone.gm().UpdateLobbyGoldRankTierSpr(0);
    OpenRank(phone);
    rows = Rows();
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows[0].nickname, "p01");
    for (const RankRow& row : rows) EXPECT_FALSE(row.self) << row;
    EXPECT_EQ(phone.gm().lobbyGoldRankTier, 6);
}

TEST_F(RankTest, TheBoardIsReadOnceInTenMinutesOfServerTime) {
    cloud.AdminPut("list/rank/gold", Board(3, 30000, 5000));
    int reads = 0;
    Phone& phone = NewPhone("device-a");
    // The hook is handed over at Boot, so the phone is set up step by step here instead of through
    // Player(). It counts the reads of the gold board and returns false, which lets the request go
    // on to the cloud.
    ASSERT_TRUE(phone.Boot(cloud.base(), [&reads](const engine::HttpRequest& r) {
        if (r.method == "GET" && r.url.find("/list/rank/gold.json") != std::string::npos) ++reads;
        return false;
    }));
    phone.SubmitName("철수");
    phone.gm().SaveTutorial(game::Tutorial::FINISHED);
    OpenRank(phone);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(Rows().size(), 4u);

    // A second visit within the ten minutes shows the live gold in its place, from the cache.
    rank().Btn_Cancel();
    // The cached board knows nothing of this entry, so four rows remain. The player's live 27,000
    // is merged in between 30,000 and 25,000, which gives place 2.
    cloud.AdminPut("list/rank/gold/newcomer", 26000);
    phone.gm().record().gold = 27000;
    OpenRank(phone);
    EXPECT_EQ(reads, 1);
    std::vector<RankRow> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], (RankRow{"2", "철수", "27,000", true, Tier(2)}));

    rank().Btn_Cancel();
    cloud.Restart(ClockAtNoon(9 * 60));
    OpenRank(phone);
    EXPECT_EQ(reads, 1) << "nine minutes later";

    rank().Btn_Cancel();
    // Past ten minutes the board is read anew: 30,000, the player's 27,000, the newcomer's 26,000,
    // 25,000 and 20,000, with the newcomer at index 2.
    cloud.Restart(ClockAtNoon(11 * 60));
    OpenRank(phone);
    EXPECT_EQ(reads, 2) << "eleven minutes later";
    rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2].nickname, "newcomer");
    EXPECT_EQ(cloud.AdminGet("list/rank/gold/철수"), 27000);
}

TEST_F(RankTest, ARenamedPlayerIsListedOnceUnderItsNewName) {
    cloud.AdminPut("list/rank/gold", Board(2, 50000, 10000));
    cloud.AdminPut("list/rank/sandbag", json{{"p01", 900}});
    Phone& phone = Player("철수");
    phone.online().userInfo.sandbagMaxDamage = 400;
    phone.online().SetSandbagRank();
    // Both tabs are visited under the old name first. An entry left behind by the rename would
    // show as one row too many in the counts below.
    OpenRank(phone);
    Tab(phone, &Rank::Btn_SandbagRank);
    rank().Btn_Cancel();

    phone.gm().record().coin = 500;
    ASSERT_TRUE(phone.online().TryRename("영수", [](game::FirebaseManager::EnumRename) {}));
    ASSERT_TRUE(phone.Settle());
    ASSERT_EQ(phone.gm().record().nickname, "영수");
    OpenRank(phone);
    std::vector<RankRow> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], (RankRow{"3", "영수", "10,000", true, Tier(3)}));
    Tab(phone, &Rank::Btn_SandbagRank);
    rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (RankRow{"1", "p01", "900", false, ""}));
    EXPECT_EQ(rows[1], (RankRow{"2", "영수", "400", true, ""}));
    EXPECT_EQ(rank().rankSlotList[0]->valueImg->sprite(), "Sprite/Damage");
}

TEST_F(RankTest, FailuresShowTheirDialogsAndLeaveNothingHalfDone) {
    // The hook reads these flags by reference, so the test can break and mend the connection while
    // the phone runs. Returning true makes the request fail.
    bool failTime = false, failBoard = false;
    Phone& phone = NewPhone("device-a");
    ASSERT_TRUE(phone.Boot(cloud.base(), [&](const engine::HttpRequest& r) {
        return (failTime && r.url.find("/time") != std::string::npos) ||
               (failBoard && r.url.find("/list/rank/gold.json") != std::string::npos);
    }));
    phone.SubmitName("철수");
    phone.gm().SaveTutorial(game::Tutorial::FINISHED);

    failTime = true;
    OpenRank(phone);
    EXPECT_EQ(Dialog(), "failed : internet");
    EXPECT_FALSE(rank().node().activeSelf());
    EXPECT_FALSE(game::Loading::instance->isLoadingShown());
    game::Message::instance->btn();

    failTime = false;
    failBoard = true;
    OpenRank(phone);
    EXPECT_EQ(Dialog(), "연결 실패");
    EXPECT_TRUE(rank().node().activeSelf()) << "the screen stays open";
    EXPECT_FALSE(game::Loading::instance->isLoadingShown());
    // A failed read must not leave a stored board, or the next visit could be served from it
    // instead of reading again.
    EXPECT_EQ(phone.gm().LoadGoldRankKey(), "");
    game::Message::instance->btn();

    failBoard = false;
    Tab(phone, &Rank::Btn_GoldRank);
    EXPECT_EQ(Rows().size(), 1u) << "the next visit reads again";

    Tab(phone, &Rank::Btn_HighSandbagRank);
    EXPECT_EQ(Dialog(), "강화샌드백 기록이 없습니다");
    EXPECT_EQ(rank().curBoard, Rank::EnumBoard::GOLD);
}

TEST_F(RankTest, DamagedBoardsAndCachesShowWhatTheyCan) {
    // A string, an object and a number beyond 64 bits are left out. What remains is the player
    // with 10,000, then 7 and 5.
    cloud.AdminPut(
        "list/rank/gold",
        json{{"text", "abc"}, {"ok", 5}, {"nested", {{"a", 1}}}, {"big", 1e30}, {"rich<b>", 7}});
    Phone& phone = Player("철수");
    OpenRank(phone);
    std::vector<RankRow> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].nickname, "철수");
    // The bytes EF BC 9C are the full-width less-than sign, shown in place of '<' so that no tag
    // is formed. The literal is split because the b would otherwise be read as another digit of
    // the hex escape.
    EXPECT_EQ(rows[1].nickname,
              "rich\xEF\xBC\x9C"
              "b>")
        << "a nickname cannot style the row";
    EXPECT_EQ(rows[2].nickname, "ok");
    rank().Btn_Cancel();

    // A stored cache that a crash or an old build left damaged.
    game::GameManager& gm = phone.gm();
    // A time this far ahead keeps the stored cache in use, so the openings below show the saved
    // lists and not the cloud's board.
    gm.SaveGoldRankTime("9999-1-1-0-0-0");
    const std::pair<const char*, const char*> caches[] = {
        {"a_b_c", "30_x"},                  // a value that is no number, keys without values
        {"a_b", "40_20_10"},                // values without keys
        {"a__b", "50_60_70"},               // an empty nickname
        {"z_y", "99999999999999999999_5"},  // past 64 bits
    };
    // Names and values are two lists joined by underscores and paired by position. Whatever is
    // broken, the player must be listed once, with at most two others.
    for (const auto& [keys, values] : caches) {
        gm.SaveGoldRankKey(keys);
        gm.SaveGoldRankValue(values);
        OpenRank(phone);
        rows = Rows();
        ASSERT_FALSE(rows.empty()) << keys;
        EXPECT_LE(rows.size(), 3u) << keys;
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const RankRow& r) { return r.self; }),
                  1)
            << keys;
        rank().Btn_Cancel();
    }
    gm.SaveGoldRankKey("lo_hi");
    // The rows follow the values, not the names: 90,000, the player's 10,000, then 1.
    gm.SaveGoldRankValue("90000_1");  // out of order
    OpenRank(phone);
    rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].nickname, "lo");
    EXPECT_EQ(rows[1].nickname, "철수");
    EXPECT_EQ(rows[2].nickname, "hi");
}

}  // namespace
}  // namespace test
