// Quotas and rates: each is a setting, and each refusal is a clear 429 or 413 that stores
// nothing: accounts made from one address, wrong secrets for one account, chat lines of one
// account, bytes kept by one account, and connections from one address.

#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <thread>

#include "engine/http/UrlEncoding.h"
#include "tests/support/TestCloud.h"

namespace {

namespace asio = boost::asio;
using cloudtest::json;
using cloudtest::Player;
using cloudtest::TestCloud;

// Parsing without exceptions turns a body that is not JSON into a value that is no object. Such a
// body, or one without an error object, is returned whole, so a failed comparison shows what the
// server really said.
std::string ErrorCode(const cloud::HttpClient::Answer& answer) {
    json body = json::parse(answer.body, nullptr, false);
    return body.is_object() && body.contains("error") && body["error"].is_object()
               ? body["error"].value("message", "")
               : answer.body;
}

TEST(Quota, AccountsMadeFromOneAddressPerMinute) {
    cloud::ServiceOptions options;
    options.limits.accountsPerMinute = 3;
    TestCloud cloud(options);
    // The accounts are made by plain requests from the same loopback address, so the three here
    // use up the minute's allowance and the fourth is the first one over it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cloud.Send("POST", "/idp/v1/accounts").status, 200);
    auto refused = cloud.Send("POST", "/idp/v1/accounts");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(ErrorCode(refused), "TOO_MANY_ATTEMPTS_TRY_LATER");
}

TEST(Quota, WrongSecretsSlowTheAccountDownThenLockIt) {
    // With these settings two failures bring on the waiting, four bring on the lock, and the lock
    // lasts two seconds. They are kept small because the test sleeps through the real time.
    cloud::ServiceOptions options;
    options.limits.signInSlowAfter = 2;
    options.limits.signInLockAfter = 4;
    options.limits.signInLockSeconds = 2;
    TestCloud cloud(options);
    Player player = cloud.SignUp();
    auto signIn = [&](const std::string& secret) {
        return cloud.Send("POST", "/idp/v1/token",
                          json{{"account", player.account}, {"secret", secret}}.dump());
    };
    EXPECT_EQ(ErrorCode(signIn("wrong")), "INVALID_CREDENTIALS");
    EXPECT_EQ(ErrorCode(signIn("wrong")), "INVALID_CREDENTIALS");
    // Now a try must wait a second after the last failure, even with the right secret.
    auto early = signIn(player.secret);
    EXPECT_EQ(early.status, 429);
    EXPECT_EQ(ErrorCode(early), "TOO_MANY_ATTEMPTS_TRY_LATER");
    // A little over the one second that two failures cost.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(signIn(player.secret).status, 200) << "a right secret clears the count";

    for (int i = 0; i < 4; ++i) {
        // The count starts again from zero after the success above. Failures 1 and 2 come at once;
        // before the third the wait is 1100 << 0 = 1100 ms and before the fourth 1100 << 1 = 2200
        // ms, as the required pause doubles. A shorter sleep would get a 429 in place of
        // INVALID_CREDENTIALS.
        if (i >= 2) std::this_thread::sleep_for(std::chrono::milliseconds(1100 << (i - 2)));
        EXPECT_EQ(ErrorCode(signIn("wrong")), "INVALID_CREDENTIALS") << i;
    }
    EXPECT_EQ(signIn(player.secret).status, 429) << "locked";
    // Just past the two seconds of the lock, after which the right secret works again.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(signIn(player.secret).status, 200);
    Player other = cloud.SignUp();  // other accounts were never held up
    EXPECT_FALSE(other.idToken.empty());
}

TEST(Quota, ChatLinesOfOneAccountPerMinute) {
    cloud::ServiceOptions options;
    options.limits.chatLinesPerMinute = 2;
    TestCloud cloud(options);
    Player player = cloud.SignUp();
    cloud.AdminPut("list/nickname/CHATTER", player.uid);
    auto post = [&](const std::string& text) {
        return cloud.Send("POST", "/chat/post?auth=" + player.idToken,
                          "tier=00&nickname=CHATTER&chat=" + engine::UrlEncode(text));
    };
    EXPECT_EQ(post("one").status, 200);
    EXPECT_EQ(post("two").status, 200);
    auto refused = post("three");
    EXPECT_EQ(refused.status, 429);
    EXPECT_NE(refused.body.find("Too many chat lines"), std::string::npos) << refused.body;
    // The export lists the newest line first, with the tier written straight before the nickname.
    // "three" is absent, so the refused line was not stored.
    EXPECT_EQ(cloud.Send("GET", "/chat/export?format=tsv&range=B:B").body,
              "00CHATTER : two\n00CHATTER : one");
}

TEST(Quota, BytesKeptByOneAccount) {
    cloud::ServiceOptions options;
    options.limits.accountBytes = 4000;
    TestCloud cloud(options);
    Player player = cloud.SignUp();
    std::string user = "user/" + player.uid;
    // Writes as the player, under the player's own record, and so falls under the quota; AdminPut
    // further down does not.
    auto put = [&](const std::string& path, const json& value) {
        return cloud.Db("PUT", user + "/" + path, player.idToken, value.dump()).status;
    };
    EXPECT_EQ(put("playerDT", {{"gold", 1}, {"note", std::string(2500, 'a')}}), 200);
    // 2500 characters are already kept, and 2000 more would pass the 4000. Once the note has
    // shrunk to 1000 the same write fits, since a replaced value no longer counts.
    EXPECT_EQ(put("userInfo/saveTime", std::string(2000, 'b')), 413);
    EXPECT_EQ(put("playerDT/note", std::string(1000, 'c')), 200) << "a smaller value frees room";
    EXPECT_EQ(put("userInfo/saveTime", std::string(2000, 'b')), 200);
    // Many small keys count their names too.
    json keys = json::object();
    // The last names (290 characters) and the numbers (110) make only 400, and with the 3000
    // already kept that would fit into 4000. The refusal therefore shows that an entry is charged
    // for more than this text.
    for (int i = 0; i < 60; ++i) keys["key" + std::to_string(i)] = i;
    EXPECT_EQ(cloud.Db("PATCH", user + "/playerDT", player.idToken, keys.dump()).status, 413);
    EXPECT_EQ(cloud.Db("DELETE", user + "/playerDT/note", player.idToken).status, 200);
    // The same body passes after the note is deleted, so what decides is the total of the account
    // and not the number of keys.
    EXPECT_EQ(cloud.Db("PATCH", user + "/playerDT", player.idToken, keys.dump()).status, 200);
    // Operators are not held to it, and what they write counts for the player afterwards.
    cloud.AdminPut(user + "/playerDT/note", std::string(5000, 'd'));
    // The operator's 5000 characters alone put the account over its limit, so even a tiny new key
    // is refused.
    EXPECT_EQ(put("playerDT/more", 1), 413);
    EXPECT_EQ(put("playerDT/gold", 2), 200) << "a write that does not grow the account passes";
    // Shrinking is allowed while over the limit, or the player could not get back under it. After
    // this the key refused above goes in.
    EXPECT_EQ(put("playerDT/note", "short"), 200);
    EXPECT_EQ(put("playerDT/more", 1), 200);
    EXPECT_EQ(cloud.AdminGet(user + "/playerDT/more"), 1);
}

TEST(Quota, TenMegabytesIntoOnesOwnRecordAreRefusedByDefault) {
    TestCloud cloud;
    Player player = cloud.SignUp();
    // 10485696 characters, and two quotes from dump, keep the body a little below 10 MiB. No limit
    // is set in this test, so the refusal comes from the default settings.
    std::string big = json(std::string(10 * 1024 * 1024 - 64, 'x')).dump();
    auto answer = cloud.Db("PUT", "user/" + player.uid + "/playerDT/bag", player.idToken, big);
    EXPECT_EQ(answer.status, 413) << answer.body;
    // Nothing is left behind, not even an empty parent on the way to the value.
    EXPECT_TRUE(cloud.AdminGet("user/" + player.uid).is_null());
}

TEST(Quota, ConnectionsFromOneAddress) {
    cloud::ServiceOptions options;
    options.limits.connectionsPerAddress = 4;
    TestCloud cloud(options);  // its own client holds one
    asio::io_context io;
    // Keeps the sockets open: destroying one closes its connection, which would give its place
    // back.
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> held;
    auto open = [&] {
        auto socket = std::make_unique<asio::ip::tcp::socket>(io);
        socket->connect({asio::ip::make_address("127.0.0.1"), cloud.port()});
        asio::write(*socket, asio::buffer(std::string("GET /time HTTP/1.1\r\n\r\n")));
        std::string answer(512, '\0');
        boost::system::error_code ec;
        // The form with an error code does not throw. If the server closes without a word, n is 0
        // and the comparison fails on an empty string.
        size_t n = socket->read_some(asio::buffer(answer), ec);
        answer.resize(n);
        held.push_back(std::move(socket));
        // The first 12 characters are the version and the status, as in "HTTP/1.1 204".
        return answer.substr(0, 12);
    };
    // Makes sure the cloud's own client is connected, so that three more fill the limit of four
    // and the next one is refused.
    EXPECT_EQ(cloud.Send("GET", "/time").status, 204);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(open(), "HTTP/1.1 204") << i;
    EXPECT_EQ(open(), "HTTP/1.1 429");
    // Closes all the sockets opened here. The server learns of it a moment later, hence the pause
    // before the next try.
    held.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(open(), "HTTP/1.1 204") << "closed connections leave room";
}

}  // namespace
