/*
 * Covers the account record UserInfo and its JSON twin UserInfo_: the defaults, the key order, a
 * full trip through text, and input that cannot be read. As with the player twin, FromJson begins
 * with defaults and replaces what it can use.
 */
#include "game/core/records/UserInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/records/UserInfo_.h"

namespace game {
namespace {

using Json = JsonRecord::Json;

TEST(UserInfo_Test, DefaultsOfANewAccount) {
    const UserInfo_ twin;
    EXPECT_FALSE(twin.isChangingDevice);
    EXPECT_EQ(twin.preDeviceID, "");
    EXPECT_EQ(twin.postIndex, 0);
    EXPECT_EQ(twin.dailyTime, "");
    EXPECT_EQ(twin.product, std::vector<bool>(3, false));
    EXPECT_FALSE(twin.rankLimit);
    EXPECT_EQ(twin.sandbagCount, 3);
    EXPECT_EQ(twin.sandbagMaxDamage, 0);
    EXPECT_EQ(twin.reProduct5, 0);
    EXPECT_FALSE(twin.isHighSandbag);
    EXPECT_EQ(twin.ToRecord(), UserInfo());
}

TEST(UserInfo_Test, JsonHasOneKeyPerFieldInDeclarationOrder) {
    const std::vector<std::string> expected = {
        "isChangingDevice", "deviceID",   "preDeviceID",      "postIndex",   "loginLimitTime",
        "dailyTime",        "product",    "saveTime",         "reloadTime",  "rankLimit",
        "sandbagCount",     "randomBuff", "sandbagMaxDamage", "reloadCount", "reProduct1",
        "reProduct2",       "reProduct3", "reProduct4",       "reProduct5",  "isHighSandbag"};
    std::vector<std::string> keys;
    // The JSON is held in a local because items() does not keep a temporary alive.
    const Json json = UserInfo_().ToJson();
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, expected);
}

TEST(UserInfo_Test, AccountSurvivesJsonText) {
    // Values differ from the defaults checked above where those are known, so a lost key shows:
    // sandbagCount is 0, and dropping it would bring back 3. The reProduct fields hold 1 to 5 so
    // that two swapped keys would show as well.
    UserInfo account;
    account.isChangingDevice = true;
    account.deviceID = "device-b";
    account.preDeviceID = "device-a";
    account.postIndex = 7;
    account.loginLimitTime = "2024-3-5-7-4-9";
    account.dailyTime = "2024-3-5-0-0-1";
    account.product = {false, true, false};
    account.saveTime = "2024-3-5-0-0-2";
    account.reloadTime = "2024-3-4-23-59-59";
    account.rankLimit = true;
    account.sandbagCount = 0;
    account.randomBuff = 4;
    account.sandbagMaxDamage = 9'000'000'000'000'000'000;
    account.reloadCount = 8;
    account.reProduct1 = 1;
    account.reProduct2 = 2;
    account.reProduct3 = 3;
    account.reProduct4 = 4;
    account.reProduct5 = 5;
    account.isHighSandbag = true;

    const std::string text = UserInfo_(account).ToJson().dump();
    EXPECT_EQ(UserInfo_::FromJson(Json::parse(text)).ToRecord(), account);
}

TEST(UserInfo_Test, UnreadableValuesKeepDefaults) {
    const UserInfo_ twin = UserInfo_::FromJson(Json::parse(R"({
        "sandbagCount": "3", "rankLimit": 1, "deviceID": ["x"], "sandbagMaxDamage": -1.5,
        "product": {"1": true, "2": "yes"}, "postIndex": 12, "unknown": {}
    })"));
    // Wrong types leave their defaults, including -1.5, which is not a whole number. In product
    // the index map sets element 1, while "yes" leaves element 2 alone. postIndex comes after the
    // bad values and is still read.
    UserInfo_ expected;
    expected.product[1] = true;
    expected.postIndex = 12;
    EXPECT_EQ(twin.ToJson(), expected.ToJson());
}

}  // namespace
}  // namespace game
