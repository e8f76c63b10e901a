// The headless program on a profile whose files were damaged between two runs: the player keeps
// the character and the account, and is told when the store had to come from a backup.
#include <gtest/gtest.h>

#include <cstdio>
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
        HeadlessRun first = RunHeadless(profile_, "newgame 창고지기\nstate\nuserinfo\n");
        ASSERT_EQ(first.exitCode, 0) << first.errors;
        ASSERT_EQ(first.answers.size(), 3u);
        record_ = first.answers[1]["record"];
        account_ = first.answers[2];
        ASSERT_EQ(record_["nickname"], "창고지기") << first.answers[1];
        ASSERT_TRUE(account_["deviceID"].is_string()) << account_;
        // The second start finds the store sound and backs it up.
        HeadlessRun second = RunHeadless(profile_, "state\n");
        ASSERT_EQ(second.exitCode, 0) << second.errors;
        ASSERT_TRUE(second.answers[0]["dialog"].is_null()) << second.answers[0];
    }

    // A start after the damage: the same character and account, and the dialog shown (or none).
    void ExpectSameCharacter(const nlohmann::json& dialog) {
        HeadlessRun run = RunHeadless(profile_, "state\nuserinfo\n");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_EQ(run.answers.size(), 2u) << run.errors;
        EXPECT_TRUE(run.answers[0]["cover"].is_null()) << run.answers[0];
        EXPECT_EQ(run.answers[0]["dialog"], dialog);
        ExpectCharacter(run.answers[0]["record"], "창고지기");
        EXPECT_EQ(run.answers[1]["deviceID"], account_["deviceID"]);
        EXPECT_EQ(run.answers[1]["reloadCount"], account_["reloadCount"]) << "nothing restored";
    }

    // The character of the first run under `nickname`. The skill store is left out: the first
    // start of a day rolls it.
    void ExpectCharacter(nlohmann::json record, const std::string& nickname) {
        nlohmann::json expected = record_;
        expected["nickname"] = nickname;
        expected.erase("skillStoreList");
        record.erase("skillStoreList");
        EXPECT_EQ(record, expected);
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
    HeadlessRun refused = RunHeadless(profile_, "state\npress Message/cancelBtnBox\nstate\n");
    ASSERT_EQ(refused.exitCode, 0) << refused.errors;
    ASSERT_EQ(refused.answers.size(), 3u) << refused.errors;
    EXPECT_NE(refused.answers[0]["cover"]["nameBox"], true) << refused.answers[0];
    EXPECT_EQ(refused.answers[0]["dialog"],
              (nlohmann::json{{"text",
                               "이 기기에 저장된 캐릭터 창고지기 이(가) 있습니다\n"
                               "새 캐릭터를 만들면 덮어씁니다"},
                              {"button", "새로 만들기"},
                              {"cancel", true}}));
    // The cancel leads on: the character may go on under the new account.
    EXPECT_EQ(refused.answers[2]["dialog"],
              (nlohmann::json{
                  {"text", "이 기기의 캐릭터 창고지기 을(를)\n새 계정으로 이어서 하시겠습니까?"},
                  {"button", "이어하기"},
                  {"cancel", true}}));

    HeadlessRun agreed = RunHeadless(profile_, "press Message/btn\nstate\n");
    ASSERT_EQ(agreed.exitCode, 0) << agreed.errors;
    ASSERT_EQ(agreed.answers.size(), 2u) << agreed.errors;
    EXPECT_EQ(agreed.answers[1]["cover"],
              (nlohmann::json{{"nameBox", true}, {"prompt", "당신의 이름은?"}}));

    HeadlessRun kept = RunHeadless(
        profile_,
        "press Message/cancelBtnBox\npress Message/btn\nstate\nnewgame 창고지기2\nstate\n");
    ASSERT_EQ(kept.exitCode, 0) << kept.errors;
    ASSERT_EQ(kept.answers.size(), 5u) << kept.errors;
    EXPECT_EQ(kept.answers[2]["cover"],
              (nlohmann::json{{"nameBox", true}, {"prompt", "새 계정에서 쓸 이름은?"}}));
    // Nothing was written over in the runs before: the character goes on, under its new name.
    EXPECT_TRUE(kept.answers[4]["cover"].is_null()) << kept.answers[4];
    ExpectCharacter(kept.answers[4]["record"], "창고지기2");
}

// Neither the store nor a backup is usable: the cloud's copy is offered with its date, in the
// dialog that says the store was damaged, and nothing is loaded until the player takes it.
TEST_F(DamagedSavesTest, AStoreLostWithItsBackupsOffersTheCloudCopyWithItsDate) {
    {
        std::fstream store(profile_ / "prefs.sqlite",
                           std::ios::in | std::ios::out | std::ios::binary);
        const std::string zeros(100, '\0');
        store.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    for (const auto& entry : fs::directory_iterator(profile_ / "backup"))
        if (entry.path().extension() == ".sqlite") fs::remove(entry.path());
    int year = 0, month = 0, day = 0;
    ASSERT_EQ(std::sscanf(account_["saveTime"].get<std::string>().c_str(), "%d-%d-%d", &year,
                          &month, &day),
              3);
    const std::string date =
        std::to_string(year) + "년 " + std::to_string(month) + "월 " + std::to_string(day) + "일";

    HeadlessRun offered = RunHeadless(profile_, "state\n");
    ASSERT_EQ(offered.exitCode, 0) << offered.errors;
    ASSERT_EQ(offered.answers.size(), 1u) << offered.errors;
    EXPECT_FALSE(offered.answers[0]["cover"].is_null()) << "not started before the choice";
    EXPECT_EQ(
        offered.answers[0]["dialog"],
        (nlohmann::json{
            {"text",
             "저장 데이터가 손상되었고\n복구할 백업이 없습니다\n서버에 저장된 캐릭터 창고지기 "
             "이(가) 있습니다\n(저장일 " +
                 date + ")\n불러오시겠습니까?"},
            {"button", "불러오기"},
            {"cancel", true},
            {"cancelButton", "새로 시작"}}));

    HeadlessRun loaded = RunHeadless(profile_, "press Message/btn\nstate\nuserinfo\n");
    ASSERT_EQ(loaded.exitCode, 0) << loaded.errors;
    ASSERT_EQ(loaded.answers.size(), 3u) << loaded.errors;
    EXPECT_TRUE(loaded.answers[1]["cover"].is_null()) << loaded.answers[1];
    EXPECT_EQ(loaded.answers[1]["record"]["nickname"], "창고지기");
    EXPECT_EQ(loaded.answers[1]["record"]["gold"], record_["gold"]);
    EXPECT_EQ(loaded.answers[2]["reloadCount"], account_["reloadCount"].get<int>() + 1)
        << "counted as a restore";
}

}  // namespace
}  // namespace e2e
