/*
 * Calls game functions by name through the console's "call" command and checks how text arguments
 * become typed values and how results come back as JSON. Some calls only compute; others change
 * the record, the stats or follow a stored option, and the tests then read the effect from the
 * record or from "state". Each test registers the commands on its own console in SetUp.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/store/Prefs.h"
#include "game/console/Console.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

class NumbersConsoleTest : public GameFixture {
  protected:
    void SetUp() override { RegisterGameConsole(console_); }
    nlohmann::json Run(const std::string& line) { return console_.Execute(line); }
    Console console_{scene_};
};

TEST_F(NumbersConsoleTest, CallsAnswerUnderTheirOwnNames) {
    // The Convert functions work both ways, chosen by the argument's form: 3 gives "critical" and
    // "critical" gives "3"; likewise 1_0_3 and [1,0,3] turn into each other.
    const std::map<std::string, nlohmann::json> cases = {
        {"call GetBoxHealth 2 5", 182500},
        {"call GetHealthStack 12 48", 73500},
        {"call GetEquipReinforceRand 30 false true", 0.05},  // the float's shortest form
        {"call GetStatValueStr critical 0.05", "5.0"},
        {"call GetStatName vision", " 시야"},
        {"call ConvertWeaponStatName 3", "critical"},
        {"call ConvertWeaponStatName critical", "3"},
        {"call ConvertJewelCode 1_0_3", nlohmann::json::array({1, 0, 3})},
        {"call ConvertJewelCode [1,0,3]", "1_0_3"},
        {"call GetChanceArr 100 0", 1},
        {"call GetChanceArr", -1},
        {"call GetWearWeapon", nullptr},
        {"call GetGradeColor 2 0.5", nlohmann::json::array({0.3, 0.7, 1.0, 0.5})},
    };
    for (const auto& [line, result] : cases)
        EXPECT_EQ(Run(line), (nlohmann::json{{"result", result}})) << line;
}

TEST_F(NumbersConsoleTest, ViewsPrintWithTheRecordsFieldNames) {
    const nlohmann::json weapon = Run("call ConvertWeapon 0000100100100200")["result"];
    EXPECT_EQ(weapon, (nlohmann::json{{"weaponIndex", 2},
                                      {"name", "Weapon2"},
                                      {"level", 1},
                                      {"grade", 1},
                                      {"reinforce", 0},
                                      {"stat", {"moveSpeed"}},
                                      {"union", 0},
                                      {"isWear", false},
                                      {"isLock", false}}));
    // The object printed above is accepted back as an argument. The code went in with 16 digits
    // and returns with 18, padded with leading zeros, so the round trip keeps the values but not
    // the text.
    EXPECT_EQ(Run("call ConvertWeapon " + weapon.dump())["result"], "000000100100100200");
    EXPECT_EQ(Run("call ConvertEtc 012003")["result"],
              (nlohmann::json{{"index", 3}, {"count", 12}}));
    EXPECT_EQ(Run(R"(call ConvertNecklace {"index":5,"grade":12,"stat":["addGold"]})")["result"],
              "000000600900000500");
    // The float result in its shortest form: 1.4139999, not 1.414.
    EXPECT_EQ(Run(R"(call GetWeaponPerDamage {"weaponIndex":2,"grade":1,"level":1})")["result"],
              1.4139999);
}

TEST_F(NumbersConsoleTest, ToSimpleStringFollowsTheStoredOption) {
    EXPECT_EQ(Run("call ToSimpleString 1500")["result"], "1,500");
    // The option is read at the time of the call: the same console changes its answer with no new
    // setup. The short form drops the remainder, so 1500 becomes 1K.
    scene_.prefs().SetBool("isSimpleString", true);
    EXPECT_EQ(Run("call ToSimpleString 1500")["result"], "1K");
}

TEST_F(NumbersConsoleTest, CallsChangeTheRecordAndTheStats) {
    Run("call AddGold 5000");
    // The record starts with 10000 gold here, so the sum also shows that AddGold adds instead of
    // replacing.
    EXPECT_EQ(record().gold, 15000);
    EXPECT_EQ(Run("call SubCoin 1")["result"], false);
    Run("call Setting true");
    Run("call ApplyStat skillCount 20");
    // Adding 20 runs into the stat's upper limit of 15.
    EXPECT_EQ(Run("state")["stats"]["skillCount"], 15);
    EXPECT_EQ(Run("state")["stats"]["vision"], 1.52);
}

TEST_F(NumbersConsoleTest, BadArgumentsAreErrors) {
    // In turn: an argument too few, a word for a number, broken JSON, a list holding text, and a
    // word for a list of numbers.
    for (const std::string line :
         {"call GetBoxHealth 2", "call GetBoxHealth two 5", "call ConvertWeapon {bad",
          "call ConvertJewelCode [\"a\"]", "call GetChanceArr x"}) {
        EXPECT_TRUE(Run(line).contains("error")) << line;
    }
}

}  // namespace
}  // namespace game
