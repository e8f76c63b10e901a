// The skill menu, the training panel's box C and armed box, and the book menu played through the
// headless program: records set with `prefs set`, buttons pressed, what the screens show read
// back, and the store checked after each change.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/core/NumberText.h"
#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/ReadTree.h"

namespace e2e {
namespace {

// From the lobby's arrival point (-100, -8) up, across and up onto the skill beacon (-104, 6).
constexpr const char* kWalkToTheSkillBeacon =
    "joystick 0 1\nadvance 4.2\njoystick -1 0\nadvance 1.45\njoystick 0 1\nadvance 1.2\n"
    "joystick release\nadvance 0.5\n";
// A run that sends these two lines to an empty profile leaves the new character in the lobby, so
// the lines each test adds start from there.
constexpr const char* kStart = "newgame 창고지기\nadvance 3\n";

// The `value` answers of `prefs KEY`, in order.
std::vector<nlohmann::json> Stored(const HeadlessRun& run) {
    std::vector<nlohmann::json> out;
    // Answers that carry both `value` and `reloaded` are left out, so the n-th entry belongs to
    // the n-th plain `prefs KEY` line of the script. The tests index by that order: adding or
    // moving such a line shifts the indices used below it.
    for (const auto& a : run.answers)
        if (a.contains("value") && !a.contains("reloaded")) out.push_back(a["value"]);
    return out;
}

// Writes a number as the game's text shows a percentage: 12.34 gives "12.3". The writing is
// bounded by the buffer, so an overlong number would be cut, not run past the end.
std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// Plays one skill through buying, wearing and the task's closing. Skill 3 starts at level 9 and is
// offered in two store positions, so it can be bought twice without a re-roll; the item 001007 is
// there for the second purchase only.
TEST(GrowthConsoleTest, TheLastTutorialTaskBuysASkillFromNineToElevenAndWearsIt) {
    std::string script = kStart;
    script +=
        "prefs set tutorial 10\n"
        "prefs set gold 10000000\n"
        "prefs set skillList3 9\n"
        "prefs set skillStoreList0 3\n"
        "prefs set skillStoreList1 3\n"
        "prefs set etcList \"001007\"\n"
        "advance 1\n";
    // The walk has to come after the seeding, and the store is opened only once the beacon has
    // brought up the skill menu: the script never asks for that menu itself, so a missed beacon
    // fails at the first check of `open`.
    script += kWalkToTheSkillBeacon;
    script +=
        "press Skill/skillStoreBtn\n"
        "state\n"  // the store with no dish: three positions
        "press Skill/skillStoreSlot[0]/purchaseBtn\n"
        "state\n"
        "press Skill/skillStoreSlot[1]/purchaseBtn\n"
        "state\n"
        "prefs skillList3\n"
        "prefs etcList\n"
        "prefs skillStoreList1\n"
        "press Skill/skillInvenBtn\n"
        "press Skill/skillSlot[3]\n"
        "read Skill/skillInfoBox/infoWindow/info_explainTxt\n"
        "press Skill/info_wearBtn\n"
        "press Skill/selectSkillSlotBtn[1]\n"  // no doughnut: the slot is shut
        "press Skill/selectSkillSlotBtn[0]\n"
        "state\n"
        "prefs wearSkill1\n"
        "press Tutorial/Btn_Success\n"
        "state\n"
        "prefs tutorial\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto states = AnswersWith(run, "skill");
    // One answer for each `state` line: 0 is the untouched store, 1 and 2 follow the two
    // purchases, 3 follows the wearing and 4 the closing of the task.
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[0]["open"], nlohmann::json::array({"SKILL"})) << "the beacon opened it";
    EXPECT_EQ(states[0]["skill"]["tab"], "store");
    EXPECT_EQ(states[0]["skill"]["store"].size(), 3u);
    EXPECT_EQ(states[0]["skill"]["store"][0]["etc7"], false);
    EXPECT_EQ(states[1]["record"]["skillList"][3], 10);
    EXPECT_EQ(states[1]["record"]["etcList"], nlohmann::json::array({"001007"}))
        << "level 9 to 10 costs gold alone";
    // The price is the square of the current level times 3,500, plus 2,000. From level 9 that is
    // 81 * 3,500 + 2,000 = 285,500, which leaves 9,714,500.
    EXPECT_EQ(states[1]["record"]["gold"], 10'000'000 - (81 * 3500 + 2000));
    // The other position offers the same skill, which now stands at level 10, so its `etc7` turns
    // true there although nothing was bought from it yet.
    EXPECT_EQ(states[1]["skill"]["store"][1]["etc7"], true);
    EXPECT_EQ(states[2]["record"]["skillList"][3], 11);
    EXPECT_EQ(states[2]["record"]["etcList"], nlohmann::json::array());
    // The second purchase starts at level 10 and costs 100 * 3,500 + 2,000 = 352,000 on top of the
    // item, leaving 9,362,500.
    EXPECT_EQ(states[2]["record"]["gold"], 10'000'000 - (81 * 3500 + 2000) - (100 * 3500 + 2000));
    const auto stored = Stored(run);
    // The entries follow the script's `prefs` lines: skillList3, etcList, skillStoreList1,
    // wearSkill1, tutorial. The last two are checked further down, beside the states they belong
    // to.
    ASSERT_GE(stored.size(), 5u);
    EXPECT_EQ(stored[0], 11);
    EXPECT_EQ(stored[1], "");
    // A position that has been bought from holds -1 in the store.
    EXPECT_EQ(stored[2], -1);

    // The description of 불회오리 at level 11 for this character's numbers.
    const nlohmann::json& stats = states[2]["stats"];
    // The expected text is worked out anew from the stats the run reports. At level 11 the factor
    // is 6 + 0.6 * 11 = 12.6. The products stay in float and in this order, because another
    // precision or order could round to a different whole number.
    float d1 = 6.0f + 0.6f * 11.0f;
    d1 = d1 * static_cast<float>(stats["damage"].get<int64_t>());
    d1 = d1 * stats["perSkillDamage"].get<float>();
    d1 = d1 *
         (stats["perFlameSkillDamage"].get<float>() * stats["perFlameSkillDamage2"].get<float>());
    const float chance = 0.1f * stats["skillChance"].get<float>() * 100.0f;
    const int count = 1 + stats["skillCount"].get<int>();
    const auto reads = AnswersWith(run, "text");
    ASSERT_FALSE(reads.empty());
    // The damage loses its fraction in the cast to a whole number before the thousands are
    // grouped, while the chance keeps one decimal.
    EXPECT_EQ(reads.front()["text"], "공격 시 <color=#ff00ff>" + OneDecimal(chance) +
                                         "%</color>확률로 바라보는 방향으로 <color=#ff0000>" +
                                         game::GroupThousands(static_cast<int64_t>(d1)) +
                                         "</color>피해의 회오리를 <color=#00ff00>" +
                                         std::to_string(count) + "</color>개 날린다");

    // Pressing the shut slot has to be the one command that fails. The exact count matters: an
    // error from any other press would otherwise pass unseen, as the run carries on after an
    // error.
    const auto errors = AnswersWith(run, "error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0]["error"].get<std::string>().find("selectSkillSlotBtn[1]"),
              std::string::npos);
    EXPECT_EQ(states[3]["skill"]["wear"][0]["name"], "불회오리");
    EXPECT_EQ(states[3]["skill"]["wear"][1]["locked"], true);
    EXPECT_EQ(states[3]["tutorial"]["success"], true);
    // What is stored is the index of the worn skill, 3, while the state above gives its name.
    EXPECT_EQ(stored[3], 3);
    EXPECT_EQ(states[4]["tutorial"]["shown"], false);
    EXPECT_EQ(stored[4], 11);
    // The closing: the click, then the firework's two sounds.
    const nlohmann::json& effects = states[4]["sound"]["effects"];
    ASSERT_GE(effects.size(), 3u);
    // Counted from the end, since earlier presses have added sounds of their own to the list.
    EXPECT_EQ(effects[effects.size() - 3], 0);
    EXPECT_EQ(effects[effects.size() - 2], 53);
    EXPECT_EQ(effects[effects.size() - 1], 54);
}

// The same store that has three positions with no dish has ten once the records 14, 15 and 16 of
// cookingList are set. Two re-rolls then show the free one, the paid one and the next price.
TEST(GrowthConsoleTest, TheStoreShowsTenPositionsWithTheThreeDishes) {
    std::string script = kStart;
    script +=
        "prefs set tutorial 11\n"
        "prefs set cookingList14 true\n"
        "prefs set cookingList15 true\n"
        "prefs set cookingList16 true\n"
        "widget SKILL\n"
        "press Skill/skillStoreBtn\n"
        "state\n"
        "press Skill/Btn_ResetSkillStore\n"
        "press Skill/Btn_ResetSkillStore\n"
        "state\n"
        "prefs skillResetNum\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto states = AnswersWith(run, "skill");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["skill"]["store"].size(), 10u);
    EXPECT_EQ(states[0]["skill"]["resetPrice"], "0");
    // Only the second re-roll is paid: the new character's 10,000 gold drops by 5,000 to 5,000,
    // and the price shown next is already 20,000.
    EXPECT_EQ(states[1]["record"]["gold"], 10000 - 5000) << "the first re-roll of the day is free";
    EXPECT_EQ(states[1]["skill"]["resetPrice"], "20,000");
    // The free re-roll counts as well, so the stored number is 2 and not 1.
    EXPECT_EQ(Stored(run).back(), 2);
}

// Tries both sides of a limit: with job experience at 140 the level at index 6 is shut, and one
// more point opens it. stat14 starts at 6, so that level is the next one to buy.
TEST(GrowthConsoleTest, JobExperience140And141AndTheJobSkillBox) {
    std::string script = kStart;
    script +=
        "prefs set tutorial 11\n"
        "prefs set jobIndex 1\n"
        "prefs set stat11 140\n"
        "prefs set stat14 6\n"
        "prefs set stat9 100\n"
        "prefs set coin 300\n"
        "train 0 10000000\n"
        "press TopMenu/Btn_StatUpBox\n"
        "press TopMenu/Btn_StatUpBoxC\n"
        "press TopMenu/jobSkillBoxBtn\n"
        "state\n"
        "press TopMenu/Btn_ChangeJobExp\n"
        "state\n"
        "press TopMenu/jobUpgradeBtn[6]\n"
        "state\n"
        "prefs stat14\n"
        "prefs coin\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto states = AnswersWith(run, "jobs");
    ASSERT_EQ(states.size(), 3u);
    // An assertion that stops the test, because the job skill checks below mean nothing while the
    // box is locked.
    ASSERT_EQ(states[0]["jobs"]["locked"], false)
        << "strength 10,000,000 clears floor 6 (9,877,566)";
    const nlohmann::json& at140 = states[0]["jobs"]["jobSkills"]["levels"];
    EXPECT_EQ(at140[5], "held");
    EXPECT_EQ(at140[6], "shut");
    EXPECT_EQ(states[1]["jobs"]["jobSkills"]["jobExp"], "141%");
    EXPECT_EQ(states[1]["jobs"]["jobSkills"]["levels"][6], "open");
    // The exchange used up all 100 of stat9 for the single point from 140 to 141.
    EXPECT_EQ(states[1]["record"]["stat"][9], 0);
    EXPECT_EQ(states[2]["record"]["stat"][14], 7);
    // The upgrade raises stat14 from 6 to 7 and takes 100 of the 300 coins.
    EXPECT_EQ(states[2]["record"]["coin"], 200);
    const auto stored = Stored(run);
    EXPECT_EQ(stored[stored.size() - 2], 7);
    EXPECT_EQ(stored.back(), 200);
}

// The first two states stand one point of strength apart, 3,999,999 and 4,000,000, to pin the
// exact limit of the second slot. The later part locks two of five slots and changes the rest.
TEST(GrowthConsoleTest, ArmedSlotsOpenByStrengthAndAPresetChangeKeepsTheLockedKinds) {
    std::string script = kStart;
    script +=
        "prefs set tutorial 11\n"
        "train 0 3999999\n"
        "press TopMenu/Btn_StatUpBox\n"
        "press TopMenu/Btn_ArmedBox\n"
        "state\n"
        "press TopMenu/Btn_CancelArmedBox\n"
        "train 0 4000000\n"
        "press TopMenu/Btn_ArmedBox\n"
        "state\n"
        "press TopMenu/Btn_CancelArmedBox\n"
        "prefs set armedCustom0 \"0000034567\"\n"
        "prefs set etcList \"001018\"\n"
        "prefs set coin 25\n"
        "train 0 10000000\n"
        "press TopMenu/Btn_ArmedBox\n"
        "press TopMenu/armedStatSlot[1]/Btn_Lock\n"
        "press TopMenu/armedStatSlot[4]/Btn_Lock\n"
        "state\n"
        "press TopMenu/Btn_ChangeArmed\n"
        "state\n"
        "prefs armedCustom0\n"
        "prefs coin\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto states = AnswersWith(run, "armed");
    // The states are the box below the limit, at the limit, with five slots and two locks, and
    // after the change.
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0]["armed"]["slots"].size(), 1u);
    EXPECT_EQ(states[1]["armed"]["slots"].size(), 2u);
    EXPECT_EQ(states[2]["armed"]["slots"].size(), 5u);
    EXPECT_EQ(states[2]["armed"]["changePrice"], "20");
    const std::string preset = states[3]["record"]["armedCustom"][0];
    // The preset is ten digits: five lock marks, then five kinds, both in slot order. Slots 1 and
    // 4 were locked, so "00000" has become "01001".
    EXPECT_EQ(preset.substr(0, 5), "01001");
    // The kind of slot n is at index 5 + n. From "34567", slot 1 keeps its 4 at index 6 and slot 4
    // its 7 at index 9; the unlocked kinds are left unchecked because the change may give them
    // other values.
    EXPECT_EQ(preset[6], '4');
    EXPECT_EQ(preset[9], '7');
    // The change took the 20 coins shown, 25 - 20 = 5, and the item 001018 with them.
    EXPECT_EQ(states[3]["record"]["coin"], 5);
    EXPECT_EQ(states[3]["record"]["etcList"], nlohmann::json::array());
    const auto stored = Stored(run);
    EXPECT_EQ(stored[stored.size() - 2], preset);
    EXPECT_EQ(stored.back(), 5);
}

// Covers the ends of the book's counting: more kills than the goal needs, a box at its last level,
// and a combine whose results are combined again.
TEST(GrowthConsoleTest, ABoxBookClaimWithSurplusTheLastLevelAndAJewelCombineOverTwoLevels) {
    std::string script = kStart;
    script +=
        "prefs set boxKillCount0 230\n"
        "prefs set boxKillLevel1 25\n"
        "prefs set boxKillCount1 99999\n"
        "prefs set jewelCount3 \"9_2_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0\"\n"
        "widget BOOK\n"
        "read Book/bookSlot[1]\n"
        "press Book/bookSlot[0]/rewardBtn\n"
        "state\n"
        "prefs boxKillCount0\n"
        "prefs boxKillLevel0\n"
        "press Book/jewelBookBtn\n"
        "press Book/jewelSlot[3]\n"
        "press Book/Btn_JewelCombine\n"
        "advance 2\n"
        "state\n"
        "prefs jewelCount3\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto states = AnswersWith(run, "book");
    ASSERT_EQ(states.size(), 2u);
    // The claim takes the goal of 100 from the 230 kills and keeps the other 130, now counted
    // against the next goal of 500.
    EXPECT_EQ(states[0]["book"]["entries"][0]["count"], "130/500");
    EXPECT_EQ(states[0]["book"]["entries"][0]["level"], "1");
    EXPECT_EQ(states[0]["book"]["entries"][1]["count"], "-");
    // Box 1 is at its last level, 25, so even 99,999 kills leave nothing to claim.
    EXPECT_EQ(states[0]["book"]["entries"][1]["claimable"], false);
    EXPECT_EQ(states[0]["record"]["coin"], 5);
    const auto stored = Stored(run);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0], 130);
    EXPECT_EQ(stored[1], 1);
    // Three jewels of a level make one of the next. The nine at level 1 give three, 2 + 3 = 5 at
    // level 2; three of those give one at level 3 and two stay. One press does both steps.
    EXPECT_EQ(stored[2], "0_2_1_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0");
    const nlohmann::json& rows = states[1]["book"]["jewels"]["info"]["rows"];
    // A row for each level up to the highest one held, here level 3, which is also the row
    // selected after the combine.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]["count"], "1개");
    EXPECT_EQ(rows[2]["selected"], true);
    EXPECT_EQ(states[1]["book"]["jewels"]["levels"][3], "Lv. 3");
}

// Feeds in values outside their range and a jewel list cut to two parts. The screens have to cope
// with them, and looking must not change what is stored.
TEST(GrowthConsoleTest, DamagedStoredIndicesShowTheNearestValidStateAndStayStored) {
    std::string script = kStart;
    script +=
        "prefs set tutorial 11\n"
        "prefs set wearSkill1 77\n"
        "prefs set skillStoreList2 -5\n"
        "prefs set jobIndex 9\n"
        "prefs set jewelCount0 \"4_1\"\n"
        "widget SKILL\n"
        "press Skill/skillStoreBtn\n"
        "state\n"
        "widget SKILL\n"
        "widget BOOK\n"
        "press Book/jewelBookBtn\n"
        "press Book/jewelSlot[0]\n"
        "state\n"
        "prefs jobIndex\n"
        "prefs jewelCount0\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto states = AnswersWith(run, "skill");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["skill"]["wear"][0]["level"], "비어있음");
    // The -5 is handled like the -1 that a purchase leaves behind, so the position offers no
    // skill.
    EXPECT_TRUE(states[0]["skill"]["store"][2]["skill"].is_null()) << "read as bought";
    // The short list "4_1" still reads as four jewels of level 1 and one of level 2, hence "Lv. 2"
    // and two rows.
    EXPECT_EQ(states[1]["book"]["jewels"]["levels"][0], "Lv. 2");
    EXPECT_EQ(states[1]["book"]["jewels"]["info"]["rows"].size(), 2u);
    const auto stored = Stored(run);
    EXPECT_EQ(stored[stored.size() - 2], 9) << "a reading is no reason to rewrite it";
    // The list keeps its two parts: the absent ones are not filled in with zeros in the store.
    EXPECT_EQ(stored.back(), "4_1");
}

}  // namespace
}  // namespace e2e
