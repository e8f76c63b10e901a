// The headless program with a fresh profile: a character named through the start screen is the
// one found again after a restart, on this machine's embedded cloud.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

class HeadlessRun : public testing::Test {
  protected:
    HeadlessRun() {
        std::string pattern = (fs::temp_directory_path() / "changgo-e2e-XXXXXX").string();
        if (mkdtemp(pattern.data())) root_ = pattern;
    }
    ~HeadlessRun() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Runs the program on the profile with these console lines; one JSON answer per line.
    std::vector<nlohmann::json> Run(const std::string& script) {
        const fs::path file = root_ / "script.txt";
        std::ofstream(file) << script;
        const std::string command = std::string("timeout 120 ") + CHANGGO_BINARY_DIR + "/apps/changgo/changgo --headless --profile '" +
                                    (root_ / "profile").string() + "' --script '" + file.string() + "' 2>/dev/null";
        std::vector<nlohmann::json> answers;
        FILE* out = popen(command.c_str(), "r");
        if (!out) return answers;
        std::string line;
        for (int c = fgetc(out); c != EOF; c = fgetc(out)) {
            if (c != '\n') {
                line += static_cast<char>(c);
                continue;
            }
            answers.push_back(nlohmann::json::parse(line, nullptr, false));
            line.clear();
        }
        exitCode_ = pclose(out);
        return answers;
    }

    fs::path root_;
    int exitCode_ = -1;
};

TEST_F(HeadlessRun, ANamedCharacterIsTheOneFoundAfterARestart) {
    ASSERT_FALSE(root_.empty());
    auto first = Run("wait-online\nstate\nname 창고지기\nwait-online\nstate\nrecord\nuserinfo\n");
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(exitCode_, 0);
    EXPECT_EQ(first[0]["settled"], true);
    EXPECT_EQ(first[1]["cover"], (nlohmann::json{{"nameBox", true}, {"prompt", "당신의 이름은?"}}));
    EXPECT_EQ(first[1]["online"]["signedIn"], true);
    EXPECT_EQ(first[3]["settled"], true);
    EXPECT_TRUE(first[4]["cover"].is_null()) << "the game has started";
    EXPECT_EQ(first[4]["record"]["nickname"], "창고지기");
    const nlohmann::json record = first[5];
    const nlohmann::json account = first[6];
    std::string deviceId;
    std::ifstream(root_ / "profile" / "device-id") >> deviceId;
    EXPECT_EQ(account["deviceID"], deviceId);

    auto second = Run("wait-online\nstate\nrecord\nuserinfo\n");
    ASSERT_EQ(second.size(), 4u);
    EXPECT_TRUE(second[1]["cover"].is_null());
    EXPECT_EQ(second[1]["dialog"], nullptr);
    EXPECT_EQ(second[1]["online"]["isDaily"], false);
    EXPECT_EQ(second[2], record);
    EXPECT_EQ(second[3], account) << "the same account, nothing restored or counted";

    // Without the phone's own record the same account comes back from the cloud.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(root_ / "profile" / (std::string("prefs.sqlite") + suffix));
    auto third = Run("wait-online\nstate\nrecord\nuserinfo\n");
    ASSERT_EQ(third.size(), 4u);
    EXPECT_TRUE(third[1]["cover"].is_null());
    // The store row drawn by the first day's reset reaches the cloud with the next whole upload,
    // so the copy from the cloud still has the row of the new record.
    auto restored = third[2];
    auto expected = record;
    restored.erase("skillStoreList");
    expected.erase("skillStoreList");
    EXPECT_EQ(restored, expected);
    EXPECT_EQ(third[3]["reloadCount"], 1);
}

}  // namespace
