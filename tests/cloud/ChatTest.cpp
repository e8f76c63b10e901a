// The chat's export and posting form, with the checks on who posts and what.

#include <gtest/gtest.h>

#include <ctime>

#include "cloud/chat/BanDate.h"
#include "cloud/chat/ChatApi.h"
#include "cloud/chat/ChatForm.h"
#include "engine/http/UrlEncoding.h"
#include "tests/support/TestCloud.h"

namespace {

using cloudtest::json;
using cloudtest::Player;
using cloudtest::TestCloud;

// Each test gets its own cloud with one signed-up player who owns a nickname and has no ban. The
// cloud has to be declared before the player, because members are initialised in that order and
// signing up needs a running cloud.
class Chat : public ::testing::Test {
  protected:
    Chat() : cloud_(Options()), player_(cloud_.SignUp()) {
        // The nickname entry holds the uid of its owner, which is what ties a name in the form to
        // an account. The name is encoded because it becomes part of a path.
        cloud_.AdminPut("list/nickname/" + engine::UrlEncode("창고왕"), player_.uid);
        cloud_.AdminPut("user/" + player_.uid + "/userInfo", json{{"loginLimitTime", ""}});
    }
    // The fields are encoded so that a message such as "a=b&c" stays one field. An empty token
    // leaves the auth parameter out, which covers a request with no token at all.
    int Post(const std::string& tier, const std::string& nickname, const std::string& chat,
             const std::string& token) {
        std::string form = "tier=" + engine::UrlEncode(tier) +
                           "&nickname=" + engine::UrlEncode(nickname) +
                           "&chat=" + engine::UrlEncode(chat);
        std::string target = "/chat/post" + (token.empty() ? "" : "?auth=" + token);
        return cloud_.Send("POST", target, form).status;
    }
    int Post(const std::string& chat) { return Post("03", "창고왕", chat, player_.idToken); }
    std::string Export() {
        auto answer = cloud_.Send("GET", "/chat/export?format=tsv&range=B:B");
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.Header("content-type"), "text/tab-separated-values; charset=utf-8");
        return answer.body;
    }
    // The Korean date of a day offset from today, as a time string.
    static std::string KoreanDay(int dayOffset) {
        // Adding nine hours and then reading the result as UTC gives the Korean calendar date
        // without a time zone setting: 15:30 UTC becomes 00:30 of the next day. Offsets are added
        // in seconds, so month and year ends roll over by themselves. Month and day are written
        // without leading zeros.
        std::time_t t = std::time(nullptr) + 9 * 3600 + dayOffset * 86400;
        std::tm tm{};
        gmtime_r(&t, &tm);
        return std::to_string(tm.tm_year + 1900) + "-" + std::to_string(tm.tm_mon + 1) + "-" +
               std::to_string(tm.tm_mday) + "-23-59-59";
    }

    // Static, because the constructor calls it while the members are still being initialised.
    static cloud::ServiceOptions Options() {
        cloud::ServiceOptions options;
        options.limits.chatLinesPerMinute = 1000;  // these tests post many lines at once
        return options;
    }

    TestCloud cloud_;
    Player player_;
};

TEST_F(Chat, PostedLinesAreExportedNewestFirstWithTheirTier) {
    // With 100 gold the writer stands third, behind A1 and A2.
    cloud_.AdminPut("list/rank/gold", json::parse(R"({"창고왕": 100, "A1": 500, "A2": 300})"));
    EXPECT_EQ(Export(), "");
    // A claimed tier of 0 is kept and exported as 00. The claims of 6 and 01 below are replaced by
    // the writer's place, 03.
    EXPECT_EQ(Post("0", "창고왕", "첫 줄", player_.idToken), 200);
    EXPECT_EQ(Post("6", "창고왕", "a=b&c <color=red>x</color>", player_.idToken), 200);
    EXPECT_EQ(Export(), "03창고왕 : a=b&c <color=red>x</color>\n00창고왕 : 첫 줄");
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(Post("01", "창고왕", std::to_string(i), player_.idToken), 200);
    std::string text = Export();
    // The last line has no line break after it, so 100 lines hold 99 breaks. 122 lines were posted
    // by now, and the oldest 22 drop out of the export.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 99) << "at most 100 lines";
    EXPECT_EQ(text.substr(0, text.find('\n')), "03창고왕 : 119");
}

TEST_F(Chat, TheBadgeIsTheWritersPlaceOnTheGoldBoardWhateverTheFormClaims) {
    json board = json::object();
    // P1 holds 990 gold, P2 980 and so on down to P60 with 400.
    for (int i = 1; i <= 60; ++i) board["P" + std::to_string(i)] = 1000 - i * 10;  // P1 first
    struct Case {
        json value;  // the writer's gold on the board (null: not on it)
        const char* tier;
    } cases[] = {
        {995, "01"}, {990, "01"},  // a tie places the writer above the equal entry
        {975, "03"}, {965, "04"}, {955, "05"},     {511, "05"},  // 49th
        {501, "06"}, {0, "06"},   {nullptr, "06"},
    };
    // The place is one more than the number of entries with more gold. 975 has P1 and P2 above it
    // and is third. 511 has 48 above it, which makes it 49th and still 05, while 501 has 49 above
    // it, is 50th and gets 06. The form claims 01 each time.
    for (const auto& c : cases) {
        board["창고왕"] = c.value;
        cloud_.AdminPut("list/rank/gold", board);
        ASSERT_EQ(Post("01", "창고왕", "hi", player_.idToken), 200);
        std::string text = Export();
        EXPECT_EQ(text.substr(0, 2), c.tier) << c.value;
    }
}

TEST_F(Chat, APostNeedsTheAccountsOwnNicknameAndAMessageOfOneToThirtyCharacters) {
    Player other = cloud_.SignUp();
    cloud_.AdminPut("list/nickname/Other", other.uid);
    // Thirty Korean syllables are 90 bytes in UTF-8 but 30 UTF-16 units, so this string shows that
    // the limit does not count bytes.
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "가";
    // The 401 rows concern who posts: no token, an unknown one, or a nickname that does not belong
    // to the token's account. The 400 rows concern the form: a nickname that cannot be a key, a
    // tier outside 0 to 6 or not a number, or a message that is empty, too long, holds control
    // characters or is not valid UTF-8.
    struct Case {
        std::string tier, nickname, chat;
        std::string token;
        int status;
    } cases[] = {
        {"00", "창고왕", "hello", "", 401},
        {"00", "창고왕", "hello", "forged", 401},
        {"00", "창고왕", "hello", other.idToken, 401},
        {"00", "Other", "hello", player_.idToken, 401},
        {"00", "Nobody", "hello", player_.idToken, 401},
        {"00", "a/b", "hello", player_.idToken, 400},
        {"7", "창고왕", "hello", player_.idToken, 400},
        {"-1", "창고왕", "hello", player_.idToken, 400},
        {"x", "창고왕", "hello", player_.idToken, 400},
        {"", "창고왕", "hello", player_.idToken, 400},
        {"00", "창고왕", "", player_.idToken, 400},
        {"00", "창고왕", thirty + "가", player_.idToken, 400},
        {"00", "창고왕", "two\nlines", player_.idToken, 400},
        {"00", "창고왕", "tab\there", player_.idToken, 400},
        {"00", "창고왕", "\xff\xfe", player_.idToken, 400},
        {"00", "창고왕", std::string(15, 'a') + "😀😀😀😀😀😀😀😀", player_.idToken,
         400},  // 31 UTF-16 units
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Post(c.tier, c.nickname, c.chat, c.token), c.status)
            << c.tier << " " << c.nickname << " " << c.chat;
    }
    EXPECT_EQ(Export(), "") << "nothing is stored on a refusal";
    // A form without the chat field is refused like one with an empty message.
    EXPECT_EQ(
        cloud_.Send("POST", "/chat/post?auth=" + player_.idToken, "tier=00&nickname=x").status,
        400);
    EXPECT_EQ(Post(thirty), 200);
    // An emoji takes two UTF-16 units, so 14 letters and 8 emoji make exactly 30 and pass; one
    // more letter made 31 in the table above.
    EXPECT_EQ(Post(std::string(14, 'a') + "😀😀😀😀😀😀😀😀"), 200);
    EXPECT_EQ(cloud_.Send("GET", "/chat/export?format=csv").status, 400);
    EXPECT_EQ(cloud_.Send("GET", "/chat/post").status, 405);
}

TEST_F(Chat, AnAccountIsBannedThroughTheDayOfItsLimit) {
    std::string info = "user/" + player_.uid + "/userInfo/loginLimitTime";
    // The day of the limit still counts as banned; the ban ends with the next Korean day.
    cloud_.AdminPut(info, KoreanDay(0));
    EXPECT_EQ(Post("today's ban"), 401);
    cloud_.AdminPut(info, KoreanDay(5));
    EXPECT_EQ(Post("later ban"), 401);
    cloud_.AdminPut(info, KoreanDay(-1));
    EXPECT_EQ(Post("yesterday's ban is over"), 200);
    std::string today = KoreanDay(0);
    // Cutting off the time part leaves year, month and day, which is enough for a ban.
    cloud_.AdminPut(info, today.substr(0, today.size() - std::string("-23-59-59").size()));
    EXPECT_EQ(Post("a date alone bans too"), 401);
    cloud_.AdminPut(info, "2024-1-1");
    EXPECT_EQ(Post("a past date alone is over"), 200);
    // Two parts do not make a date, so this limit has no effect although the year lies far ahead.
    cloud_.AdminPut(info, "2099-1");
    EXPECT_EQ(Post("a short string bans nobody"), 200);
    // Only the three accepted messages were stored, newest first. The form claims 03, but the
    // writer is not on the gold board and so gets 06.
    EXPECT_EQ(Export(),
              "06창고왕 : a short string bans nobody\n06창고왕 : a past date alone is over\n"
              "06창고왕 : yesterday's ban is over");
}

TEST_F(Chat, AnAccountKeptOffTheBoardsMayNotChat) {
    // The same flag that keeps an account off the boards also refuses its posts, and setting it to
    // false lifts that at once.
    cloud_.AdminPut("user/" + player_.uid + "/userInfo/rankLimit", true);
    EXPECT_EQ(Post("hello"), 401);
    cloud_.AdminPut("user/" + player_.uid + "/userInfo/rankLimit", false);
    EXPECT_EQ(Post("hello"), 200);
}

TEST(ChatBan, ComparesKoreanCalendarDates) {
    // 2024-03-05 14:59:59 UTC is 23:59:59 in Korea; a second later it is the 6th there.
    const int64_t lastSecondOfThe5th = 1709650799;
    // Only the date part counts: the limit names midnight at the start of the 5th, yet the ban
    // lasts to the last second of that day.
    EXPECT_TRUE(cloud::BanDate::IsBanned("2024-3-5-0-0-0", lastSecondOfThe5th));
    EXPECT_FALSE(cloud::BanDate::IsBanned("2024-3-5-0-0-0", lastSecondOfThe5th + 1));
    EXPECT_TRUE(cloud::BanDate::IsBanned("2024-3-6-0-0-0", lastSecondOfThe5th + 1));
    EXPECT_FALSE(cloud::BanDate::IsBanned("", lastSecondOfThe5th));
    // A part that is not a number makes the limit unreadable, and an unreadable limit bans nobody.
    EXPECT_FALSE(cloud::BanDate::IsBanned("2024-x-6-0-0-0", lastSecondOfThe5th));
    EXPECT_TRUE(cloud::BanDate::IsBanned("2024-3-5", lastSecondOfThe5th));
    EXPECT_FALSE(cloud::BanDate::IsBanned("2024-3-5", lastSecondOfThe5th + 1));
    EXPECT_FALSE(cloud::BanDate::IsBanned("2024-3", lastSecondOfThe5th));
    // The syllable and the letter count one unit each and the emoji two, which makes 4.
    EXPECT_EQ(cloud::ChatForm::Utf16Length("가a😀"), 4u);
}

}  // namespace
