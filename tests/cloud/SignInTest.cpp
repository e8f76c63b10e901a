// Sign-in: platform accounts, the cloud's sign-in with their id token, refresh, and what is
// kept and logged of the secrets.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/TestCloud.h"

namespace {

using cloudtest::json;
using cloudtest::Player;
using cloudtest::TempDir;
using cloudtest::TestCloud;

// A body that is no error is returned with a mark in front, so it can never equal an expected code
// and the failure shows the answer itself. Each real error is also checked for its domain on the
// way.
std::string ErrorCode(const cloud::HttpClient::Answer& answer) {
    json body = json::parse(answer.body, nullptr, false);
    if (!body.is_object() || !body.contains("error")) return "(no error) " + answer.body;
    EXPECT_EQ(body["error"]["errors"][0]["domain"], "global");
    return body["error"]["message"];
}

// postBody is a form inside the JSON: the platform's id token and the provider's name are joined
// as one string, which the server has to take apart again.
json SignInBody(const std::string& idToken, const std::string& provider = "google.com") {
    return {{"postBody", "id_token=" + idToken + "&providerId=" + provider},
            {"requestUri", "http://localhost"},
            {"returnSecureToken", true}};
}

// A file that does not exist gives an empty string, as the stream then has nothing to read.
// Searching it for a secret finds nothing.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// There are two steps with different tokens. An account and its secret buy a platform id token,
// and that token buys a user of the cloud with a database token of its own. The test goes through
// both twice with the same account.
TEST(SignIn, AFirstSignInMakesAUserAndLaterOnesFindIt) {
    TestCloud cloud;
    auto made = json::parse(cloud.Send("POST", "/idp/v1/accounts").body);
    ASSERT_TRUE(made["account"].is_string() && made["secret"].is_string());
    json credentials = {{"account", made["account"]}, {"secret", made["secret"]}};
    auto idp = json::parse(cloud.Send("POST", "/idp/v1/token", credentials.dump()).body);
    // Lifetimes are sent as text, not as numbers, in both protocols.
    EXPECT_EQ(idp["expires_in"], "3600");

    auto first =
        cloud.Send("POST", "/v1/accounts:signInWithIdp?key=k", SignInBody(idp["id_token"]).dump());
    ASSERT_EQ(first.status, 200) << first.body;
    json user = json::parse(first.body);
    EXPECT_EQ(user["isNewUser"], true);
    EXPECT_EQ(user["providerId"], "google.com");
    EXPECT_EQ(user["expiresIn"], "3600");
    std::string uid = user["localId"];
    EXPECT_EQ(uid.size(), 28u);

    // A new platform token for the same account. The user is found by the account behind the
    // token, so the uid stays the same and isNewUser turns false.
    auto again = json::parse(cloud.Send("POST", "/idp/v1/token", credentials.dump()).body);
    json second = json::parse(
        cloud.Send("POST", "/v1/accounts:signInWithIdp?key=k", SignInBody(again["id_token"]).dump())
            .body);
    EXPECT_EQ(second["localId"], uid);
    EXPECT_EQ(second["isNewUser"], false);
    // The database token works as that user.
    std::string token = second["idToken"];
    // The write goes to the user's own record with the token of the second sign-in, which shows
    // that it stands for the uid of the first.
    EXPECT_EQ(cloud.Db("PUT", "user/" + uid + "/playerDT/gold", token, "1").status, 200);

    Player other = cloud.SignUp();
    EXPECT_NE(other.uid, uid);
}

TEST(SignIn, RefusesWrongCredentialsAndTokensWithTheProtocolsCodes) {
    TestCloud cloud;
    Player player = cloud.SignUp();
    auto code = [&](const std::string& target, const std::string& body) {
        return ErrorCode(cloud.Send("POST", target, body));
    };
    EXPECT_EQ(code("/idp/v1/token", json{{"account", player.account}, {"secret", "wrong"}}.dump()),
              "INVALID_CREDENTIALS");
    // An unknown account gets the same code as a wrong secret, so the answer does not tell whether
    // an account exists.
    EXPECT_EQ(code("/idp/v1/token", json{{"account", "nobody"}, {"secret", player.secret}}.dump()),
              "INVALID_CREDENTIALS");
    // Text that is not JSON, and fields of the wrong type, are answered as wrong credentials too
    // and not as a server failure.
    EXPECT_EQ(code("/idp/v1/token", "not json"), "INVALID_CREDENTIALS");
    EXPECT_EQ(code("/idp/v1/token", R"({"account": 5, "secret": []})"), "INVALID_CREDENTIALS");

    const std::string signIn = "/v1/accounts:signInWithIdp?key=k";
    EXPECT_EQ(code(signIn, SignInBody("garbage").dump()), "INVALID_IDP_RESPONSE");
    // A database token is not a platform token.
    EXPECT_EQ(code(signIn, SignInBody(player.idToken).dump()), "INVALID_IDP_RESPONSE");
    auto idp =
        json::parse(cloud
                        .Send("POST", "/idp/v1/token",
                              json{{"account", player.account}, {"secret", player.secret}}.dump())
                        .body);
    // The token is a good one, fresh from the platform. Only the provider's name is wrong, and
    // that alone is enough for a refusal.
    EXPECT_EQ(code(signIn, SignInBody(idp["id_token"], "facebook.com").dump()),
              "INVALID_IDP_RESPONSE");
    // Again malformed input: a postBody that is no string, then a body cut off after its first
    // character.
    EXPECT_EQ(code(signIn, R"({"postBody": 5})"), "INVALID_IDP_RESPONSE");
    EXPECT_EQ(code(signIn, "{"), "INVALID_IDP_RESPONSE");

    EXPECT_EQ(code("/v1/token?key=k", "grant_type=refresh_token&refresh_token=nope"),
              "INVALID_REFRESH_TOKEN");
    // The refresh token is valid here, so the refusal can only come from the grant type.
    EXPECT_EQ(code("/v1/token?key=k", "grant_type=password&refresh_token=" + player.refreshToken),
              "INVALID_GRANT_TYPE");
    EXPECT_EQ(code("/v1/token?key=k", "grant_type=refresh_token"), "MISSING_REFRESH_TOKEN");
    EXPECT_EQ(cloud.Send("GET", "/v1/token").status, 405);

    // A platform token older than an hour has expired.
    cloud::ServiceOptions later;
    // One second past the 3600 of a platform token. The token was made before the restart, and the
    // answer is TOKEN_EXPIRED and not INVALID_IDP_RESPONSE, so the restarted server still
    // recognises it as its own.
    later.clockOffsetSeconds = 3601;
    cloud.Restart(later);
    EXPECT_EQ(code(signIn, SignInBody(idp["id_token"]).dump()), "TOKEN_EXPIRED");
}

TEST(SignIn, RefreshGivesANewTokenForTheSameUser) {
    TestCloud cloud;
    Player player = cloud.SignUp();
    cloud::ServiceOptions later;
    later.clockOffsetSeconds = 3601;
    cloud.Restart(later);
    // The database token is an hour and a second old and no longer works. The refresh token from
    // the same sign-in still does, and brings a new one for the same uid.
    EXPECT_EQ(cloud.Db("GET", "user/" + player.uid, player.idToken).status, 401);
    auto answer = cloud.Send("POST", "/v1/token?key=k",
                             "grant_type=refresh_token&refresh_token=" + player.refreshToken);
    ASSERT_EQ(answer.status, 200) << answer.body;
    json fresh = json::parse(answer.body);
    EXPECT_EQ(fresh["user_id"], player.uid);
    EXPECT_EQ(fresh["token_type"], "Bearer");
    EXPECT_EQ(fresh["expires_in"], "3600");
    EXPECT_EQ(cloud.Db("GET", "user/" + player.uid, fresh["id_token"]).status, 200);

    // Each refresh token is good once; the answer carries the next one.
    std::string next = fresh["refresh_token"];
    EXPECT_NE(next, player.refreshToken);
    auto again = [&](const std::string& token) {
        return cloud.Send("POST", "/v1/token?key=k",
                          "grant_type=refresh_token&refresh_token=" + token);
    };
    // The first refresh token was spent above. Trying it again fails, but does not spoil its
    // successor, which is used right after.
    EXPECT_EQ(ErrorCode(again(player.refreshToken)), "INVALID_REFRESH_TOKEN");
    auto rotated = again(next);
    ASSERT_EQ(rotated.status, 200) << rotated.body;
    // Unused for longer than its lifetime, a refresh token has expired.
    cloud::ServiceOptions muchLater;
    muchLater.limits.refreshTokenSeconds = 7200;
    // The last token was issued while the clock stood 3601 seconds ahead. Moving it on by the 7200
    // seconds of its lifetime makes it that old, plus the time the test itself has taken.
    muchLater.clockOffsetSeconds = 3601 + 7200;
    cloud.Restart(muchLater);
    EXPECT_EQ(ErrorCode(again(json::parse(rotated.body)["refresh_token"])),
              "INVALID_REFRESH_TOKEN");
}

TEST(SignIn, TokensAreSignedWithTheServerKeySetting) {
    // Two separate folders, so the servers share nothing but the key. They are declared before the
    // servers and so are removed after them.
    TempDir one, two;
    cloud::ServiceOptions a, b;
    a.dataDir = one.path();
    b.dataDir = two.path();
    a.serverKey = b.serverKey = "a shared key of the two servers";
    TestCloud first(a), second(b);
    Player player = first.SignUp();
    // The second server has never seen this player. It accepts the token by its signature alone,
    // and the third, with another key, refuses the same token.
    EXPECT_EQ(second.Db("GET", "user/" + player.uid, player.idToken).status, 200);
    cloud::ServiceOptions c;
    c.serverKey = "another key for another server";
    TestCloud third(c);
    EXPECT_EQ(third.Db("GET", "user/" + player.uid, player.idToken).status, 401);
    // Without the setting, a key is made once and kept in the data folder.
    TestCloud fourth;
    Player kept = fourth.SignUp();
    // Restarted without a serverKey. If a new key were made at each start, the token from before
    // would be refused here.
    fourth.Restart({});
    EXPECT_EQ(fourth.Db("GET", "user/" + kept.uid, kept.idToken).status, 200);
    EXPECT_GE(FileText(fourth.dataDir() + "/server.key").size(), 32u);
}

TEST(SignIn, SecretsAreKeptHashedAndNothingSecretIsLogged) {
    cloud::ServiceOptions options;
    options.logRequests = true;
    // Must come before the server starts, so that nothing it logs escapes the capture.
    testing::internal::CaptureStderr();
    Player player;
    std::string dataDir;
    // Outlives the block below: the files are read after the server has gone, and the folder must
    // still be there.
    TempDir folder;
    {
        options.dataDir = folder.path();
        TestCloud cloud(options);
        player = cloud.SignUp();
        cloud.Db("GET", "user/" + player.uid, player.idToken);
        // The whole real token sits inside the forged one, so a log line quoting the refused token
        // would be found by the search below. The requests around it pass secrets in a query and
        // in a form body.
        cloud.Db("GET", "user/" + player.uid, "forged" + player.idToken);
        cloud.Send("POST", "/v1/token?key=k",
                   "grant_type=refresh_token&refresh_token=" + player.refreshToken);
        cloud.Send("POST", "/chat/post?auth=" + player.idToken, "tier=0&nickname=x&chat=hi");
    }
    // Taken after the block has ended and the server with it, so the log is complete.
    std::string log = testing::internal::GetCapturedStderr();
    // Shows that requests were logged at all, without which the searches below would prove
    // nothing. The path ends at ".json", so the query with the token is left out.
    EXPECT_NE(log.find("\"path\":\"/user/" + player.uid + ".json\""), std::string::npos) << log;
    for (const std::string& secret : {player.secret, player.idToken, player.refreshToken}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << "logged: " << secret;
        // SQLite keeps recent changes in the -wal file until they are moved into the database, so
        // a secret could be in either one.
        for (const char* file : {"/cloud.db", "/cloud.db-wal"}) {
            EXPECT_EQ(FileText(folder.path() + file).find(secret), std::string::npos)
                << file << " holds a secret in clear";
        }
    }
    // The account's name is kept in clear. Finding it also shows that FileText read the real
    // database and not an empty or missing file.
    EXPECT_NE(FileText(folder.path() + "/cloud.db").find(player.account), std::string::npos);
}

}  // namespace
