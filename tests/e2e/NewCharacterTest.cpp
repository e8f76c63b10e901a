// The headless program with a fresh profile, on the embedded cloud: a character named through the
// start screen is the one found again after a restart, and after a reinstall it comes back from
// the cloud.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

TEST(NewCharacterTest, ANamedCharacterIsTheOneFoundAfterARestartAndAReinstall) {
    const auto profile = FreshProfile();
    HeadlessRun first = RunHeadless(profile, "state\nnewgame 창고지기\nstate\nuserinfo\n");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(first.answers.size(), 4u);
    EXPECT_EQ(first.answers[0]["cover"],
              (nlohmann::json{{"nameBox", true}, {"prompt", "당신의 이름은?"}}));
    EXPECT_EQ(first.answers[0]["online"]["signedIn"], true);
    EXPECT_TRUE(first.answers[1]["cover"].is_null()) << first.answers[1];
    EXPECT_TRUE(first.answers[2]["cover"].is_null()) << "the game has started";
    const nlohmann::json record = first.answers[2]["record"];
    const nlohmann::json account = first.answers[3];
    EXPECT_EQ(record["nickname"], "창고지기");
    std::string deviceId;
    std::ifstream(profile / "device-id") >> deviceId;
    EXPECT_EQ(account["deviceID"], deviceId);

    HeadlessRun second = RunHeadless(profile, "state\nuserinfo\nnewgame 다른이름\n");
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    ASSERT_EQ(second.answers.size(), 3u);
    EXPECT_TRUE(second.answers[0]["cover"].is_null());
    EXPECT_TRUE(second.answers[0]["dialog"].is_null());
    EXPECT_EQ(second.answers[0]["online"]["isDaily"], false);
    EXPECT_EQ(second.answers[0]["record"], record);
    EXPECT_EQ(second.answers[1], account) << "the same account, nothing restored or counted";
    EXPECT_TRUE(second.answers[2].contains("error")) << "a character exists already";

    // Without the phone's own record the same account comes back from the cloud, once the
    // player takes the copy offered.
    ForgetPhoneStore(profile);
    HeadlessRun third =
        RunHeadless(profile, "state\n" + std::string(kLoadCloudCopy) + "state\nuserinfo\n");
    ASSERT_EQ(third.exitCode, 0) << third.errors;
    ASSERT_EQ(third.answers.size(), 4u);
    EXPECT_FALSE(third.answers[0]["cover"].is_null()) << "not started before the choice";
    EXPECT_EQ(third.answers[0]["dialog"]["button"], "불러오기");
    EXPECT_TRUE(third.answers[2]["cover"].is_null());
    // The store row drawn by the first day's reset reaches the cloud with the next whole upload,
    // so the copy from the cloud still has the row of the new record.
    auto restored = third.answers[2]["record"];
    auto expected = record;
    restored.erase("skillStoreList");
    expected.erase("skillStoreList");
    EXPECT_EQ(restored, expected);
    EXPECT_EQ(third.answers[3]["reloadCount"], 1);
}

}  // namespace
}  // namespace e2e
