/*
 * Plays a new player's start through the console: naming the character, changing options, skipping
 * the tutorial and quitting by the dialog. A second run on the same profile then checks that the
 * choices were stored. Answers are read by their position in the script, one for each line, so the
 * order of the lines matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

// The last answer that carries `key`.
nlohmann::json Last(const HeadlessRun& run, const std::string& key) {
    // Searches from the end, so a later answer wins over an earlier one with the same key.
    for (auto it = run.answers.rbegin(); it != run.answers.rend(); ++it)
        if (it->contains(key)) return *it;
    // Indexing this null with a key gives null again, so a missing answer fails the caller's
    // comparison.
    return nullptr;
}

TEST(UiScreensTest, ANewPlayerNamesTheCharacterSetsTheOptionsAndQuitsThroughTheDialog) {
    const auto profile = FreshProfile();
    HeadlessRun first = RunHeadless(profile,
                                    "type @Cover/inputField 창고지기\n"
                                    "press Cover/btn\n"
                                    "wait-online\n"
                                    "advance 2\n"
                                    "state\n"
                                    "widget OPTION\n"
                                    "press Option/effectSoundToggle\n"
                                    "press Option/Btn_Motto\n"
                                    "type @Option/inputField 오늘도 창고로\n"
                                    "press Option/Btn_Change\n"
                                    "press Option/Btn_TutoSkip\n"
                                    "press Option/Btn_Quit\n"
                                    "press Message/btn\n"
                                    "state\n"
                                    "advance 6\n");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    // Index 13, the `state` after the quit dialog is confirmed, is the highest one read directly.
    ASSERT_GE(first.answers.size(), 14u);
    const nlohmann::json& started = first.answers[4];
    EXPECT_TRUE(started["cover"].is_null()) << started["cover"];
    EXPECT_EQ(started["tutorial"]["step"], 0);
    EXPECT_EQ(started["tutorial"]["shown"], true);
    EXPECT_EQ(started["tutorial"]["task"], "가방비콘으로 이동하여 무기를 착용하세요");
    EXPECT_EQ(first.answers[5]["open"], nlohmann::json::array({"OPTION"}));
    const nlohmann::json& quitting = first.answers[13];
    EXPECT_EQ(quitting["dialog"]["text"], "잠시만 기다려 주세요");
    EXPECT_EQ(quitting["loading"]["loading"], true);
    EXPECT_EQ(quitting["tutorial"]["shown"], false);
    // The script advances 6 s after that state, enough to pass the wait.
    EXPECT_EQ(Last(first, "quit")["quit"], true) << "the five-second wait ends the game";

    HeadlessRun second = RunHeadless(
        profile, "wait-online\nstate\nprefs isEffectSound\nprefs motto\nprefs tutorial\n");
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    ASSERT_EQ(second.answers.size(), 5u);
    EXPECT_EQ(second.answers[1]["record"]["nickname"], "창고지기");
    EXPECT_EQ(second.answers[1]["tutorial"]["shown"], false);
    // One press of the toggle turned the effects off, and the next start applies it.
    EXPECT_EQ(second.answers[1]["sound"]["effectsOn"], false);
    EXPECT_EQ(second.answers[2]["value"], false);
    EXPECT_EQ(second.answers[3]["value"], "오늘도 창고로");
    // Skipping stores step 11, which keeps the tutorial hidden in this run.
    EXPECT_EQ(second.answers[4]["value"], 11);
}

}  // namespace
}  // namespace e2e
