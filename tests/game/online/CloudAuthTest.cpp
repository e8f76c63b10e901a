/*
 * Runs the sign-in chain against a scripted cloud: a platform account is created or read from a
 * file, exchanged for a platform token, and that token for a database user. The steps depend on
 * each other, so PlatformSignIn comes before CloudSignIn, and Refresh needs the refresh token
 * CloudSignIn received. The account file carries the identity between runs, and many of the checks
 * are about never replacing it with a new account by mistake.
 */
#include "game/online/CloudAuth.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/http/UrlEncoding.h"
#include "game/online/AccountFile.h"
#include "game/online/ScriptedCloud.h"

namespace {

namespace fs = std::filesystem;
using game::CloudAuth;
using test::ScriptedCloud;

// Serve plays the cloud and Run performs one step to its end. Each test has its own directory,
// named after it, so account files are not shared between tests.
class CloudAuthTest : public ::testing::Test {
  protected:
    fs::path dir = fs::path(CHANGGO_BINARY_DIR) / "test-tmp" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::path file = dir / "account.json";
    int32_t accountsCreated = 0;
    bool refuseSignIn = false;

    void SetUp() override {
        // Files of an earlier run are removed first; a leftover account file would be reused and
        // no account would be created.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    // Answers like the cloud's two account services.
    engine::HttpResponse Serve(const engine::HttpRequest& r) {
        // Parsing must not throw here, since the refresh request carries form text and not JSON.
        // That branch compares the raw body and never touches the parsed value.
        auto body = nlohmann::json::parse(r.body.empty() ? "null" : r.body, nullptr, false);
        if (r.url == "http://a/idp/v1/accounts") {
            ++accountsCreated;
            return ScriptedCloud::Answer(200, R"({"account":"acc1","secret":"s3cret"})");
        }
        if (r.url == "http://a/idp/v1/token") {
            // Only the credentials handed out above are accepted, so a client that saved or read
            // them wrongly fails here.
            if (body.value("account", "") != "acc1" || body.value("secret", "") != "s3cret") {
                return ScriptedCloud::Answer(
                    400, R"({"error":{"code":400,"message":"INVALID_IDP_RESPONSE"}})");
            }
            return ScriptedCloud::Answer(200, R"({"id_token":"platform-tok","expires_in":"3600"})");
        }
        // The address is compared whole, so the key "k 1" has to arrive encoded as k%201;
        // otherwise the request falls through to the 404 below.
        if (r.url == "http://a/v1/accounts:signInWithIdp?key=k%201") {
            if (refuseSignIn || body["postBody"] != "id_token=platform-tok&providerId=google.com") {
                return ScriptedCloud::Answer(400,
                                             R"({"error":{"code":400,"message":"USER_DISABLED"}})");
            }
            return ScriptedCloud::Answer(
                200,
                R"({"localId":"uid-1","idToken":"db-tok","refreshToken":"ref-1","expiresIn":"3600","isNewUser":true})");
        }
        // Only ref-1 is accepted, which proves that the client kept the refresh token from its
        // sign-in.
        if (r.url == "http://a/v1/token?key=k%201" &&
            r.body == "grant_type=refresh_token&refresh_token=ref-1") {
            return ScriptedCloud::Answer(
                200, R"({"id_token":"db-tok-2","refresh_token":"ref-2","user_id":"uid-1"})");
        }
        return ScriptedCloud::Answer(404, "{}");
    }

    // Starts one step, lets the cloud answer everything outstanding and returns the step's result.
    // The callback writes to a local variable, so it has to run during Drain; a step that never
    // reports fails the test and counts as false.
    bool Run(CloudAuth& auth, ScriptedCloud& cloud, void (CloudAuth::*step)(CloudAuth::OnDone)) {
        std::optional<bool> ok;
        (auth.*step)([&](bool r) { ok = r; });
        cloud.Drain();
        EXPECT_TRUE(ok.has_value());
        return ok.value_or(false);
    }
};

TEST_F(CloudAuthTest, CreatesTheAccountFileOnceAndSignsIn) {
    ScriptedCloud cloud([this](const auto& r) { return Serve(r); });
    {
        // The base address ends in a slash here and in no other test. Serve matches whole
        // addresses, so the client must not produce a double slash.
        CloudAuth auth(cloud.http(), "http://a/", "k 1", file.string());
        ASSERT_TRUE(Run(auth, cloud, &CloudAuth::PlatformSignIn));
        ASSERT_TRUE(Run(auth, cloud, &CloudAuth::CloudSignIn));
        EXPECT_EQ(auth.uid(), "uid-1");
        EXPECT_EQ(auth.idToken(), "db-tok");
        EXPECT_TRUE(auth.isNewUser());
        EXPECT_FALSE(auth.NeedsRefresh());
    }
    std::ifstream in(file);
    const auto saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved, (nlohmann::json{{"account", "acc1"}, {"secret", "s3cret"}}));
    // Masks out the owner's bits: the file holds a secret, so neither group nor others may have
    // any access.
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);

    // A second client on the same file stands for the next run of the game. It must sign in with
    // the saved account, so the count stays at 1.
    CloudAuth again(cloud.http(), "http://a", "k 1", file.string());
    ASSERT_TRUE(Run(again, cloud, &CloudAuth::PlatformSignIn));
    EXPECT_EQ(accountsCreated, 1);
}

TEST_F(CloudAuthTest, ACorruptAccountFileFailsAndIsKept) {
    // Broken JSON, a wrong top-level type, a missing secret and an account that is not a string.
    // There is no copy to restore from, so sign-in must fail rather than create an account over
    // the file.
    for (std::string content :
         {"{not json", "[]", R"({"account":"acc1"})", R"({"account":1,"secret":"x"})"}) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the client reads it.
        std::ofstream(file) << content;
        ScriptedCloud cloud([this](const auto& r) { return Serve(r); });
        CloudAuth auth(cloud.http(), "http://a", "k 1", file.string());
        EXPECT_FALSE(Run(auth, cloud, &CloudAuth::PlatformSignIn)) << content;
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
        EXPECT_EQ(accountsCreated, 0);
    }
}

// A lost or damaged account file comes back from its copy with the device kept with it, so no
// new account (and no new character over the old one) is made.
TEST_F(CloudAuthTest, ALostOrDamagedAccountFileIsRestoredFromItsCopy) {
    const std::string device(32, 'd');
    ScriptedCloud cloud([this](const auto& r) { return Serve(r); });
    {
        CloudAuth auth(cloud.http(), "http://a", "k 1", file.string());
        // Given before the sign-in, so the device id is stored along with the account.
        auth.KeepDeviceId(device);
        ASSERT_TRUE(Run(auth, cloud, &CloudAuth::PlatformSignIn));
    }
    const fs::path copy = game::AccountCopyPath(file.string());
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(fs::status(copy).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    for (std::string damage : {"", "{not json", R"({"account":"acc1"})"}) {
        // The empty entry stands for a lost file; the others overwrite it with damaged content.
        if (damage.empty())
            fs::remove(file);
        else
            std::ofstream(file) << damage;
        CloudAuth auth(cloud.http(), "http://a", "k 1", file.string());
        EXPECT_TRUE(Run(auth, cloud, &CloudAuth::PlatformSignIn)) << damage;
        EXPECT_EQ(accountsCreated, 1) << damage;
        EXPECT_EQ(game::KeptDeviceId(file.string()), device) << damage;
        // A damaged file is kept under a new name with its content unchanged, while a lost one
        // leaves nothing to keep.
        if (!damage.empty()) {
            std::ifstream in(file.string() + ".damaged");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damage);
        }
    }
    // The copy lost instead: made anew from the file at the next sign-in.
    fs::remove(copy);
    // This client is not told the device id, so the one in the new copy must have come from the
    // account file.
    CloudAuth auth(cloud.http(), "http://a", "k 1", file.string());
    ASSERT_TRUE(Run(auth, cloud, &CloudAuth::PlatformSignIn));
    std::ifstream in(copy);
    EXPECT_EQ(nlohmann::json::parse(in),
              (nlohmann::json{{"account", "acc1"}, {"secret", "s3cret"}, {"device", device}}));
}

TEST_F(CloudAuthTest, FailsWhenAStepIsRefusedOrUnanswered) {
    ScriptedCloud cloud([this](const auto& r) { return Serve(r); });
    CloudAuth auth(cloud.http(), "http://a", "k 1", file.string());
    ASSERT_TRUE(Run(auth, cloud, &CloudAuth::PlatformSignIn));
    // Refuses only the second step; the platform sign-in before it stays good, and no user id may
    // be left behind.
    refuseSignIn = true;
    EXPECT_FALSE(Run(auth, cloud, &CloudAuth::CloudSignIn));
    EXPECT_EQ(auth.uid(), "");

    ScriptedCloud offline([](const auto&) { return engine::HttpResponse{}; });
    // Uses a file that does not exist, so the client has to ask for an account. Without an answer
    // it must not leave a file behind, which a later run would take for a real account.
    CloudAuth none(offline.http(), "http://a", "k 1", (dir / "other.json").string());
    EXPECT_FALSE(Run(none, offline, &CloudAuth::PlatformSignIn));
    EXPECT_FALSE(fs::exists(dir / "other.json"));
}

TEST_F(CloudAuthTest, RenewsTheDatabaseToken) {
    ScriptedCloud cloud([this](const auto& r) { return Serve(r); });
    CloudAuth auth(cloud.http(), "http://a", "k 1", file.string());
    ASSERT_TRUE(Run(auth, cloud, &CloudAuth::PlatformSignIn));
    ASSERT_TRUE(Run(auth, cloud, &CloudAuth::CloudSignIn));
    // Succeeds only after CloudSignIn, which supplies the refresh token; the new id token then
    // replaces db-tok.
    ASSERT_TRUE(Run(auth, cloud, &CloudAuth::Refresh));
    EXPECT_EQ(auth.idToken(), "db-tok-2");
}

}  // namespace
