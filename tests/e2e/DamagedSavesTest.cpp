// The headless program on a profile whose files were damaged between two runs: the player keeps
// the character and the account, and is told when the store had to come from a backup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kPageSize = 4096;

class DamagedSavesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HeadlessRun first = RunHeadless(profile_, "newgame 창고지기\nrecord\nuserinfo\n");
        ASSERT_EQ(first.exitCode, 0) << first.errors;
        ASSERT_EQ(first.answers.size(), 3u);
        record_ = first.answers[1];
        account_ = first.answers[2];
        // The second start finds the store sound and backs it up.
        HeadlessRun second = RunHeadless(profile_, "state\n");
        ASSERT_EQ(second.exitCode, 0) << second.errors;
        ASSERT_TRUE(second.answers[0]["dialog"].is_null()) << second.answers[0];
    }

    // A start after the damage: the same character and account, and the dialog shown (or none).
    void ExpectSameCharacter(const nlohmann::json& dialog) {
        HeadlessRun run = RunHeadless(profile_, "state\nrecord\nuserinfo\n");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_EQ(run.answers.size(), 3u) << run.errors;
        EXPECT_TRUE(run.answers[0]["cover"].is_null()) << run.answers[0];
        EXPECT_EQ(run.answers[0]["dialog"], dialog);
        EXPECT_EQ(run.answers[1]["nickname"], record_["nickname"]);
        EXPECT_EQ(run.answers[1]["gold"], record_["gold"]);
        EXPECT_EQ(run.answers[2]["deviceID"], account_["deviceID"]);
        EXPECT_EQ(run.answers[2]["reloadCount"], account_["reloadCount"]) << "nothing restored";
    }

    fs::path profile_ = FreshProfile();
    nlohmann::json record_, account_;
};

TEST_F(DamagedSavesTest, ADamagedStoreStartsFromTheBackupAndSaysSo) {
    {
        std::fstream store(profile_ / "prefs.sqlite",
                           std::ios::in | std::ios::out | std::ios::binary);
        store.seekp(kPageSize);
        const std::string garbage(kPageSize, '\x5a');
        store.write(garbage.data(), kPageSize);
    }
    ExpectSameCharacter({{"text", "저장 데이터가 손상되어\n최근 백업으로 복구했습니다"},
                         {"button", "확인"},
                         {"cancel", false}});
}

TEST_F(DamagedSavesTest, ADamagedDeviceIdIsRepairedFromTheAccount) {
    std::ofstream(profile_ / "device-id", std::ios::trunc) << "\xff\xfe garbage";
    ExpectSameCharacter(nullptr);
    std::string repaired;
    std::ifstream(profile_ / "device-id") >> repaired;
    EXPECT_EQ(repaired, account_["deviceID"]);
}

TEST_F(DamagedSavesTest, ALostAccountFileIsRestoredFromItsCopy) {
    fs::remove(profile_ / "account.json");
    ExpectSameCharacter(nullptr);
    EXPECT_TRUE(fs::exists(profile_ / "account.json"));
}

// With the account file and its copy both gone a new account is made; the character on the phone is
// named over only after the player agrees.
TEST_F(DamagedSavesTest, ANewAccountAsksBeforeTheCharacterIsWrittenOver) {
    fs::remove(profile_ / "account.json");
    fs::remove(profile_ / "backup" / "account.json");
    HeadlessRun refused = RunHeadless(profile_, "state\npress Message/cancelBtnBox\nrecord\n");
    ASSERT_EQ(refused.exitCode, 0) << refused.errors;
    ASSERT_EQ(refused.answers.size(), 3u) << refused.errors;
    EXPECT_NE(refused.answers[0]["cover"]["nameBox"], true) << refused.answers[0];
    EXPECT_EQ(refused.answers[0]["dialog"],
              (nlohmann::json{{"text",
                               "이 기기에 저장된 캐릭터 창고지기 이(가) 있습니다\n"
                               "새 캐릭터를 만들면 덮어씁니다"},
                              {"button", "새로 만들기"},
                              {"cancel", true}}));
    EXPECT_EQ(refused.answers[2], record_) << "nothing written";

    HeadlessRun agreed = RunHeadless(profile_, "press Message/btn\nstate\n");
    ASSERT_EQ(agreed.exitCode, 0) << agreed.errors;
    ASSERT_EQ(agreed.answers.size(), 2u) << agreed.errors;
    EXPECT_EQ(agreed.answers[1]["cover"],
              (nlohmann::json{{"nameBox", true}, {"prompt", "당신의 이름은?"}}));
}

}  // namespace
}  // namespace e2e
