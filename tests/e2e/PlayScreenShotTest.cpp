/*
 * Plays to the first floor, takes one screenshot and checks it twice: first the texts in the state
 * answer, then the pixels where those texts and buttons should be drawn. Each check counts the
 * pixels of one colour inside a fixed box, so it notices a missing caption or notice even when the
 * state is right. The boxes are in screen pixels and hold only for a picture of 540 by 960.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Picture.h"
#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

struct Box {
    int x, y, w, h;
};

// The right and bottom edges are left out: a box with x 10 and w 96 covers columns 10 to 105.
int Count(const engine::Picture& picture, Box box, const std::function<bool(engine::Pixel)>& test) {
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) n += test(picture.At(x, y));
    return n;
}

bool White(engine::Pixel p) {
    return p.r > 215 && p.g > 215 && p.b > 215;
}
// Gold and Orange overlap where green is 171 to 184 and blue is below 90, so only the box tells
// which of the two is meant.
bool Gold(engine::Pixel p) {
    return p.r > 215 && p.g > 170 && p.g < 235 && p.b < 90;
}
// The colour of a grade-4 item.
bool Orange(engine::Pixel p) {
    return p.r > 215 && p.g > 120 && p.g < 185 && p.b < 110;
}
// The buttons of the top menu.
bool ButtonBlue(engine::Pixel p) {
    return p.r > 55 && p.r < 80 && p.g > 95 && p.g < 120 && p.b > 155 && p.b < 185;
}

// The play screen on the first floor: the top bar's amounts, the top menu's buttons and caption,
// two pickup notices and the field with its boxes under the character's light.
TEST(PlayScreenShotTest, TheFirstFloorShowsTheCaptionTheNoticesAndTheHud) {
    const auto profile = FreshProfile();
    const std::filesystem::path shot = profile / "floor1.png";
    std::string script = "newgame 창고왕\nadvance 3\n";
    script += kClaimCheckIn;
    script += "floor 1\nadvance 2\ncall SetEtc Etc0 1\ncall SetEtc Etc1 3\nadvance 1\n";
    script += "state\nscreenshot " + shot.string() + "\n";
    HeadlessRun run = RunHeadless(profile, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Guards the index below: the state is the last answer but one, before the screenshot's.
    ASSERT_GE(run.answers.size(), 2u);
    const nlohmann::json& state = run.answers[run.answers.size() - 2];
    ASSERT_EQ(state["area"], "STAGE");
    EXPECT_EQ(state["topMenu"]["caption"], "종이박스 창고 1층");
    EXPECT_EQ(state["topMenu"]["notices"],
              nlohmann::json::array({"[재료] 횃불", "[재료] 붉은 강화석"}));

    auto picture = engine::Picture::LoadPng(shot.string());
    ASSERT_TRUE(picture) << shot;
    // Checked before any counting, since Count does not clip its box to the picture.
    ASSERT_EQ(picture->width(), 540);
    ASSERT_EQ(picture->height(), 960);
    EXPECT_GT(Count(*picture, {214, 62, 222, 44}, White), 150) << "the caption";
    EXPECT_GT(Count(*picture, {10, 270, 120, 24}, White), 100)
        << "the torch's notice, white for its grade";
    EXPECT_GT(Count(*picture, {10, 296, 160, 24}, Orange), 80)
        << "the red stone's notice, in its grade's colour";
    EXPECT_GT(Count(*picture, {226, 8, 170, 40}, Gold), 100) << "the top bar's gold";
    // The box holds 96 × 44 = 4224 pixels, so over a third of it must be the button's blue.
    EXPECT_GT(Count(*picture, {10, 62, 96, 44}, ButtonBlue), 1500) << "the training button";
    EXPECT_GT(Count(*picture, {440, 62, 90, 44}, ButtonBlue), 1500) << "the leave button";
}

}  // namespace
}  // namespace e2e
