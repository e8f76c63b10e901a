/*
 * Checks the ground the other end-to-end tests stand on: a character outlives the run that made
 * it, a bad command costs one error answer and not the run, and a script that cannot be read fails
 * the whole program.
 */
#include <gtest/gtest.h>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

TEST(HeadlessProgramTest, ANewCharacterIsFoundAgainOnTheNextRun) {
    const auto profile = FreshProfile();
    HeadlessRun first = RunHeadless(profile, "newgame 창고왕\nadvance 3\nstate\n");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(first.answers.size(), 3u);
    EXPECT_EQ(first.answers[2]["record"]["nickname"], "창고왕");
    EXPECT_EQ(first.answers[2]["area"], "LOBBY");

    // The same profile without `newgame`: the name can only come from what the first run stored.
    HeadlessRun second = RunHeadless(profile, "state\nprefs nickname\n");
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    ASSERT_EQ(second.answers.size(), 2u);
    EXPECT_EQ(second.answers[0]["record"]["nickname"], "창고왕");
    EXPECT_EQ(second.answers[1]["value"], "창고왕");
}

TEST(HeadlessProgramTest, BadCommandsAnswerWithAnErrorAndTheRunGoesOn) {
    const auto profile = FreshProfile();
    HeadlessRun run =
        RunHeadless(profile, "no-such-command\ncall NoSuchCall 1\nadvance x\n# a comment\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Five lines give four answers, as the comment line is passed over in silence.
    ASSERT_EQ(run.answers.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(run.answers[i].contains("error")) << run.answers[i];
    EXPECT_TRUE(run.answers[3].contains("area"));
}

TEST(HeadlessProgramTest, AnUnreadableScriptFails) {
    const auto profile = FreshProfile();
    HeadlessRun run = RunScriptFile(profile, profile / "missing.txt");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.errors.find("cannot read"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace e2e
