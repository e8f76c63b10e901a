#include "game/ui/Credits.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(CreditsTest, TheCreditsFileThenThePackagesLicencesAndASayWhenTheFileIsMissing) {
    const fs::path share =
        fs::path(::testing::TempDir()) / ("changgo-credits-" + std::to_string(::getpid()));
    fs::create_directories(share / "assets/generated");
    EXPECT_EQ(Credits::Lines((share / "assets").string()),
              std::vector<std::string>{"CREDITS 파일을 찾을 수 없습니다"});

    std::ofstream(share / "CREDITS") << "Changgo credits\nFluent Emoji Flat\n";
    EXPECT_EQ(Credits::Lines((share / "assets").string()),
              (std::vector<std::string>{"Changgo credits", "Fluent Emoji Flat"}));
    std::ofstream(share / "assets/generated/LICENSES.txt") << "jsfxr 1.4.1\n  Licence: Unlicense\n";
    EXPECT_EQ(Credits::Lines((share / "assets").string()),
              (std::vector<std::string>{"Changgo credits", "Fluent Emoji Flat", "", "jsfxr 1.4.1",
                                        "  Licence: Unlicense"}));
    fs::remove_all(share);
}

}  // namespace
}  // namespace game
