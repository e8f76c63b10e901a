/*
 * Checks how the camera fits the screen and how it follows the character. SetScreenSize is tried
 * on three screen shapes, and the viewport, in fractions of the screen, must come out as a centred
 * 9:16 area. The follow test snaps the camera onto its target, moves the target away and compares
 * positions after one step and after a long run.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/combat/CameraResolution.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

struct ScreenCase {
    const char* name;
    float width, height;
    CameraResolution::Rect viewport;
};

class LetterboxTest : public CombatFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LetterboxTest, TheViewportKeepsNineBySixteen) {
    const ScreenCase& c = GetParam();
    CameraResolution& camera = *CameraResolution::instance;
    camera.SetScreenSize(c.width, c.height);
    EXPECT_NEAR(camera.viewport.x, c.viewport.x, 1e-5);
    EXPECT_NEAR(camera.viewport.y, c.viewport.y, 1e-5);
    EXPECT_NEAR(camera.viewport.width, c.viewport.width, 1e-5);
    EXPECT_NEAR(camera.viewport.height, c.viewport.height, 1e-5);
}

// 1080 x 2400 is 0.45 wide for its height against 9/16 = 0.5625, so 0.45 / 0.5625 = 0.8 of the
// height is used and 0.1 stays free at each end.
INSTANTIATE_TEST_SUITE_P(
    Screens, LetterboxTest,
    ::testing::Values(ScreenCase{"Exact", 1080, 1920, {0, 0, 1, 1}},
                      ScreenCase{"TallBarsAboveAndBelow", 1080, 2400, {0, 0.1f, 1, 0.8f}},
                      ScreenCase{
                          "WideBarsLeftAndRight", 1920, 1080, {0.341796875f, 0, 0.31640625f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

class CameraFollowTest : public CombatFixture {};

TEST_F(CameraFollowTest, EachStepClosesAFixedShareOfTheDistance) {
    player().Setting(true);
    CameraResolution& camera = *CameraResolution::instance;
    ASSERT_EQ(camera.targetTr, &player().node());
    player().MoveTo({0, 0, 0});
    // Closes the starting gap, so that the 10 units moved next are the whole distance.
    camera.JumpToTarget();
    player().MoveTo({10, 0, 0});
    scene_.Tick(0.02f);
    // followSpeed 4 times the 0.02 s step: 8 % of the way.
    EXPECT_NEAR(camera.node().transform.position.x, 0.8f, 1e-4);
    EXPECT_EQ(camera.node().transform.position.z, -10);
    Run(5);
    EXPECT_NEAR(camera.node().transform.position.x, 10, 1e-3);
}

}  // namespace
}  // namespace game
