// The game's rules file (cloud/database.rules.json) on a running service: who may read and
// write each part of the game's tree.

#include <gtest/gtest.h>

#include "engine/http/UrlEncoding.h"
#include "tests/support/TestCloud.h"

namespace {

using cloudtest::json;
using cloudtest::Player;
using cloudtest::TestCloud;

class GameRules : public ::testing::Test {
  protected:
    GameRules() : alice_(cloud_.SignUp()), bob_(cloud_.SignUp()) {
        cloud_.AdminPut("list/nickname/" + engine::UrlEncode("앨리스"), alice_.uid);
        cloud_.AdminPut("list/nickname/Bob", bob_.uid);
        cloud_.AdminPut("list/rank/gold/Bob", 50);
        cloud_.AdminPut("user/" + bob_.uid, json::parse(R"({"playerDT": {"gold": 1},
            "userInfo": {"loginLimitTime": "", "rankLimit": false, "postIndex": 0}})"));
    }

    enum Who { kAnonymous, kAlice, kBob };
    struct Case {
        Who who;
        const char* method;
        std::string path;  // "A" and "B" stand for the players' uids
        const char* body;
        int status;
    };

    std::string Token(Who who) {
        return who == kAlice ? alice_.idToken : who == kBob ? bob_.idToken : std::string();
    }
    std::string Path(std::string path) {
        for (auto [mark, uid] : {std::pair{"{A}", alice_.uid}, std::pair{"{B}", bob_.uid}}) {
            for (size_t at; (at = path.find(mark)) != std::string::npos;) path.replace(at, 3, uid);
        }
        return path;
    }
    void Run(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            std::string path = Path(c.path);
            std::string query;
            if (size_t q = path.find('?'); q != std::string::npos) {
                query = path.substr(q + 1);
                path.resize(q);
            }
            auto answer = cloud_.Db(c.method, path, Token(c.who), Path(c.body), query);
            EXPECT_EQ(answer.status, c.status) << "who " << c.who << ": " << c.method << " "
                                               << c.path << " " << c.body << " -> " << answer.body;
            if (c.status == 401) {
                EXPECT_EQ(answer.body, R"({"error":"Permission denied"})");
            }
        }
    }

    // Members are built in declaration order, and both sign-ups need the running service, so
    // cloud_ has to stay first.
    TestCloud cloud_;
    Player alice_, bob_;
};

TEST_F(GameRules, APlayerReadsAndWritesOnlyItsOwnRecords) {
    Run({
        {kAlice, "PUT", "user/{A}/playerDT",
         R"({"nickname": "앨리스", "gold": 9000000000000000000})", 200},
        {kAlice, "PUT", "user/{A}/userInfo",
         R"({"deviceID": "d1", "loginLimitTime": "", "rankLimit": false})", 200},
        {kAlice, "PATCH", "user/{A}/userInfo", R"({"postIndex": 3, "product/1": true})", 200},
        {kAlice, "PUT", "user/{A}/playerDT/weaponList", R"({"0": "100000000000000001"})", 200},
        {kAlice, "DELETE", "user/{A}/playerDT/weaponList", "", 200},
        {kAlice, "GET", "user/{A}", "", 200},
        {kAlice, "GET", "user/{A}/userInfo/postIndex", "", 200},
        {kBob, "GET", "user/{A}/playerDT", "", 401},
        {kBob, "PUT", "user/{A}/playerDT/gold", "1", 401},
        {kBob, "PATCH", "user/{A}/userInfo", R"({"deviceID": "stolen"})", 401},
        {kAnonymous, "GET", "user/{A}", "", 401},
        {kAnonymous, "PUT", "user/{A}/playerDT", "{}", 401},
        {kAlice, "GET", "user", "", 401},
        {kAlice, "PUT", "user/{A}", R"({"playerDT": {"gold": 1}})", 401},
        {kAlice, "PUT", "user/{A}/other", "1", 401},
        // The account record cannot be removed, nor its operator-set keys changed.
        {kAlice, "DELETE", "user/{A}/userInfo", "", 401},
        {kAlice, "PUT", "user/{A}/userInfo/loginLimitTime", R"("2020-1-1-0-0-0")", 401},
        {kAlice, "PUT", "user/{A}/userInfo/loginLimitTime", R"("")", 200},
        {kAlice, "PUT", "user/{A}/userInfo/rankLimit", "true", 401},
        {kAlice, "PATCH", "user/{A}/userInfo", R"({"rankLimit": null})", 401},
        {kAlice, "PUT", "user/{A}/userInfo", R"({"deviceID": "d2"})", 401},
        {kAlice, "PUT", "user/{A}/userInfo",
         R"({"deviceID": "d2", "loginLimitTime": "", "rankLimit": false})", 200},
    });
    cloud_.AdminPut("user/" + alice_.uid + "/userInfo/loginLimitTime", "2099-1-1-0-0-0");
    Run({
        {kAlice, "PUT", "user/{A}/userInfo",
         R"({"deviceID": "d3", "loginLimitTime": "", "rankLimit": false})", 401},
        {kAlice, "PUT", "user/{A}/userInfo/loginLimitTime", R"("")", 401},
        {kAlice, "PUT", "user/{A}/userInfo/deviceID", R"("d3")", 200},
    });
    EXPECT_EQ(cloud_.AdminGet("user/" + alice_.uid + "/userInfo/loginLimitTime"), "2099-1-1-0-0-0");
}

TEST_F(GameRules, NicknamesAreRegisteredOnlyWhenFreeAndOnlyForOneself) {
    Run({
        {kAnonymous, "GET", "list/nickname/Bob", "", 200},
        {kAnonymous, "GET", "list/nickname/Nobody", "", 200},
        {kAnonymous, "GET", "list/nickname", "", 401},
        {kAlice, "GET", "list/nickname?shallow=true", "", 401},
        {kAlice, "PUT", "list/nickname/Bob", R"("{A}")", 401},
        {kAlice, "DELETE", "list/nickname/Bob", "", 401},
        {kAlice, "PUT", "list/nickname/CAROL", R"("{B}")", 401},
        {kAnonymous, "PUT", "list/nickname/CAROL", R"("x")", 401},
        {kAlice, "PUT", "list/nickname/CAROL", "5", 401},
        // One name an account: the old one goes first, as in the game's rename.
        {kAlice, "PUT", "list/nickname/CAROL", R"("{A}")", 401},
        {kAlice, "DELETE", "list/nickname/앨리스", "", 200},
        {kAlice, "PUT", "list/nickname/CAROL", R"("{A}")", 200},
        {kBob, "PUT", "list/nickname/CAROL", R"("{B}")", 401},
        {kAlice, "PUT", "list/nickname/CAROL", R"({"uid": "{A}"})", 401},
        {kAlice, "PUT", "list/nickname", R"({"DAVE": "{A}"})", 401},
        {kAlice, "DELETE", "list/nickname/CAROL", "", 200},
        {kBob, "PUT", "list/nickname/CAROL", R"("{B}")", 401},
        {kBob, "PATCH", "list/nickname", R"({"Bob": null, "CAROL": "{B}"})", 200},
    });
    EXPECT_EQ(cloud_.AdminGet("list/nickname/CAROL"), bob_.uid);
    EXPECT_TRUE(cloud_.AdminGet("list/nickname/Bob").is_null());
}

TEST_F(GameRules, LeaderboardEntriesAreNumbersUnderOnesOwnNickname) {
    std::string top = "?orderBy=" + engine::UrlEncode("\"$value\"") + "&limitToLast=100";
    Run({
        {kAlice, "PUT", "list/rank/gold/앨리스", "9000000000000000000", 200},
        {kAlice, "PUT", "list/rank/sandbag/앨리스", "12345", 200},
        {kAlice, "PUT", "list/rank/highSandbag/앨리스", "1", 200},
        {kAlice, "PUT", "list/rank/gold/앨리스", R"("lots")", 401},
        {kAlice, "PUT", "list/rank/gold/앨리스", R"({"gold": 1})", 401},
        {kAlice, "PUT", "list/rank/gold/Bob", "999", 401},
        {kAlice, "DELETE", "list/rank/gold/Bob", "", 401},
        {kAlice, "PUT", "list/rank/gold/Nobody", "1", 401},
        {kAlice, "PUT", "list/rank/silver/앨리스", "1", 401},
        {kAnonymous, "PUT", "list/rank/gold/앨리스", "1", 401},
        {kAlice, "PUT", "list/rank/gold", R"({"앨리스": 1})", 401},
        {kAnonymous, "GET", "list/rank/gold" + top, "", 200},
        {kAnonymous, "GET", "list/rank", "", 200},
        // All of a request or none: one bad entry refuses the whole PATCH.
        {kAlice, "PATCH", "list/rank", R"({"gold/앨리스": 5, "gold/Bob": 6})", 401},
        {kAlice, "PATCH", "", R"({"list/rank/gold/앨리스": 7, "user/{A}/playerDT/gold": 7})", 200},
    });
    EXPECT_EQ(cloud_.AdminGet("list/rank/gold/Bob"), 50);
    EXPECT_EQ(cloud_.AdminGet("list/rank/gold/" + engine::UrlEncode("앨리스")), 7);
}

TEST_F(GameRules, ARenameRemovesTheOldNameThenItsEntries) {
    // The order matters to a client: after the old name is deleted its entry can still be removed
    // but not updated, and the new name has to be registered before a score can be written under
    // it.
    Run({
        {kAlice, "PUT", "list/rank/gold/앨리스", "10", 200},
        {kAlice, "DELETE", "list/nickname/앨리스", "", 200},
        // Once nobody owns the name, its stale entries may be removed, not rewritten.
        {kAlice, "PUT", "list/rank/gold/앨리스", "11", 401},
        {kAlice, "DELETE", "list/rank/gold/앨리스", "", 200},
        {kAlice, "PUT", "list/nickname/새앨리스", R"("{A}")", 200},
        {kAlice, "PUT", "list/rank/gold/새앨리스", "10", 200},
        {kAlice, "PUT", "user/{A}/playerDT/nickname", R"("새앨리스")", 200},
    });
}

TEST_F(GameRules, TheServerHoldsTheGamesNicknameRule) {
    struct Case {
        const char* name;
        int status;
    } cases[] = {
        {"A", 400},
        {"ABCDEFGHI", 400},
        {"abc", 400},
        {"A_B", 400},
        {"A:B", 400},
        {"AB : C", 400},
        {"<b>AB", 400},
        {"A B", 400},
        {"ÀBC", 400},
        {"AB₩", 400},
        {"가나다라마바사아", 200},
        {"AB-CD", 200},
        {"12", 200},
        {"창고", 200},
    };
    Run({{kAlice, "DELETE", "list/nickname/앨리스", "", 200}});
    for (const auto& c : cases) {
        std::string path = "list/nickname/" + std::string(c.name);
        Run({{kAlice, "PUT", path, R"("{A}")", c.status}});
        if (c.status == 200) Run({{kAlice, "DELETE", path, "", 200}});
    }
}

TEST_F(GameRules, OneAccountCannotFloodTheLeaderboards) {
    // A hundred names at 1e308 once filled the top-100 read; the first name is the only one.
    Run({{kAlice, "DELETE", "list/nickname/앨리스", "", 200}});
    int registered = 0;
    for (int i = 0; i < 100; ++i) {
        std::string name = "F" + std::to_string(i);
        registered +=
            cloud_.Db("PUT", "list/nickname/" + name, alice_.idToken, "\"" + alice_.uid + "\"")
                .status == 200;
        cloud_.Db("PUT", "list/rank/gold/" + name, alice_.idToken, "1e308");
    }
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(cloud_.AdminGet("list/rank/gold"), json::parse(R"({"Bob": 50})"));
    Run({
        {kAlice, "PATCH", "", R"({"list/nickname/F0": null, "list/nickname/G1": "{A}",
                                  "list/nickname/G2": "{A}"})",
         401},
        {kAlice, "PATCH", "", R"({"list/nickname/F0": null, "list/nickname/G1": "{A}"})", 200},
        {kAlice, "PUT", "list/rank/gold/G1", "1e308", 400},
        {kAlice, "PUT", "list/rank/gold/G1", "-1", 400},
        {kAlice, "PUT", "list/rank/gold/G1", "1.5", 400},
        {kAlice, "PUT", "list/rank/gold/G1", "9000000000000000001", 400},
        {kAlice, "PUT", "list/rank/gold/G1", "9000000000000000000", 200},
        {kAlice, "PUT", "list/rank/sandbag/G1", "0", 200},
        {kAlice, "PATCH", "list/rank", R"({"sandbag/G1": 5, "highSandbag/G1": 2.5})", 400},
    });
    EXPECT_EQ(cloud_.AdminGet("list/rank/sandbag/G1"), 0);
}

TEST_F(GameRules, AnAccountKeptOffTheGoldBoardWritesNoEntryThereButMayRemoveIt) {
    cloud_.AdminPut("user/" + bob_.uid + "/userInfo/rankLimit", true);
    Run({
        {kBob, "PUT", "list/rank/gold/Bob", "60", 401},
        {kBob, "PATCH", "list/rank", R"({"sandbag/Bob": 1, "gold/Bob": 60})", 401},
        {kBob, "PUT", "list/rank/highSandbag/Bob", "1", 200},
        {kBob, "PUT", "list/rank/sandbag/Bob", "7", 200},
    });
    EXPECT_EQ(cloud_.AdminGet("list/rank/gold/Bob"), 50);
    Run({{kBob, "DELETE", "list/rank/gold/Bob", "", 200}});
}

TEST_F(GameRules, ARecordCarriesOnlyTheNicknameRegisteredToItsPlayer) {
    Run({
        {kAlice, "PUT", "user/{A}/playerDT", R"({"nickname": "Bob", "gold": 1})", 401},
        {kAlice, "PUT", "user/{A}/playerDT/nickname", R"("NOBODY")", 401},
        {kAlice, "PUT", "user/{A}/playerDT/nickname", "5", 401},
        {kAlice, "PUT", "user/{A}/playerDT", R"({"nickname": "", "gold": 1})", 200},
        {kAlice, "PUT", "user/{A}/playerDT", R"({"nickname": "앨리스", "gold": 2})", 200},
        {kAlice, "PUT", "user/{A}/playerDT/gold", "3", 200},
    });
    // A rename: the old name goes, the new one is registered, then the record follows.
    Run({
        {kAlice, "DELETE", "list/nickname/앨리스", "", 200},
        {kAlice, "PUT", "user/{A}/playerDT/coin", "10", 200},
        {kAlice, "PUT", "list/nickname/새앨리스", R"("{A}")", 200},
        {kAlice, "PUT", "user/{A}/playerDT/nickname", R"("새앨리스")", 200},
    });
}

TEST_F(GameRules, OnlyOperatorsWriteTheServerSwitchAndTheMailbox) {
    Run({
        {kAnonymous, "GET", "server", "", 200},
        {kAnonymous, "GET", "server/onoff", "", 200},
        {kAlice, "GET", "server", "", 200},
        {kAnonymous, "GET", "list/postMail/postInfo", "", 200},
        {kAlice, "PUT", "server/onoff", "false", 401},
        {kAlice, "PATCH", "server", R"({"version": 0})", 401},
        {kAnonymous, "DELETE", "server", "", 401},
        {kAlice, "PUT", "list/postMail/postInfo/name/2", R"("coin1000_free_2099-1-1-0-0-0")", 401},
        {kAlice, "PUT", "list/postMail", "null", 401},
        {kAlice, "PUT", "list", "{}", 401},
        {kAlice, "GET", "", "", 401},
        {kAlice, "GET", "list", "", 401},
        {kAlice, "PUT", "", R"({"server": {"onoff": false}})", 401},
    });
    EXPECT_EQ(cloud_.AdminGet("server"),
              json::parse(R"({"onoff": true, "version": 0, "notice": [""]})"));
    EXPECT_EQ(cloud_.AdminGet("list/postMail/postInfo"),
              json::parse(R"({"onoff": true, "name": ["", ""]})"));
}

TEST_F(GameRules, ForgedExpiredAndForeignTokensAreRefused) {
    std::string path = "user/" + alice_.uid;
    std::string forged = alice_.idToken;
    // The signature's first character: every bit of it counts, unlike the last one's padding bits.
    char& signature = forged[forged.rfind('.') + 1];
    signature = signature == 'A' ? 'B' : 'A';
    // Another uid's claims under Alice's signature.
    std::string spliced = bob_.idToken.substr(0, bob_.idToken.rfind('.')) +
                          alice_.idToken.substr(alice_.idToken.rfind('.'));
    // The signature's last character holds two unused bits: the other three spellings of the
    // same bytes are refused.
    std::vector<std::string> respelled;
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    size_t last = std::string(kAlphabet).find(alice_.idToken.back());
    for (size_t low = 1; low < 4; ++low) {
        respelled.push_back(alice_.idToken);
        respelled.back().back() = kAlphabet[last ^ low];
    }
    ASSERT_EQ(cloud_.Db("GET", path, alice_.idToken).status, 200);
    for (const std::string& token : respelled) EXPECT_EQ(cloud_.Db("GET", path, token).status, 401);
    for (const std::string& token :
         {forged, spliced, std::string("garbage"), std::string("a.b.c"), alice_.refreshToken}) {
        auto answer = cloud_.Db("GET", path, token);
        EXPECT_EQ(answer.status, 401) << token;
    }
    TestCloud other;  // another server key
    Player stranger = other.SignUp();
    EXPECT_EQ(cloud_.Db("GET", "user/" + stranger.uid, stranger.idToken).status, 401);

    // An hour after it was made, the token has expired.
    cloud::ServiceOptions later;
    later.clockOffsetSeconds = 3601;
    cloud_.Restart(later);
    EXPECT_EQ(cloud_.Db("GET", path, alice_.idToken).status, 401);
    EXPECT_EQ(cloud_.Db("GET", "server", alice_.idToken).status, 401)
        << "a bad token is not anonymous";
    EXPECT_EQ(cloud_.Db("GET", "server", "").status, 200);
}

}  // namespace
