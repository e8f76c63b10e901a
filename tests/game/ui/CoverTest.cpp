/*
 * Tests the start screen, both by its state and by the pixels it puts on the picture. The name box
 * is opened with a prompt, the typed name is handed to the onSubmit callback, and the box stays
 * until the game itself starts and hides the cover. For the drawn checks the scene is rendered in
 * software, and single points are compared with the two flat colours below, one for the cover and
 * one for the window on top of it.
 */
#include "game/core/records/PlayerDT.h"
#include "game/ui/Cover.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

// The two colours differ by 10 in red and 20 in blue, far beyond the tolerance of Near(), so a
// point cannot match both.
constexpr engine::Pixel kCoverColor{41, 31, 23, 255};
constexpr engine::Pixel kWindowColor{31, 33, 43, 255};

class CoverTest : public UiFixture {
  protected:
    Cover& cover() { return *Cover::instance; }

    // The picture as the player sees it, drawn headless.
    engine::Picture Picture() {
        engine::Renderer& renderer = engine::Renderer::Of(scene_);
        // The surface is set up once; later pictures in the same test reuse it.
        if (!renderer.graphics()) renderer.UseSoftwareSurface();
        renderer.Render();
        return renderer.graphics()->ReadPixels();
    }
    static bool Near(engine::Pixel a, engine::Pixel b) {
        // The smaller value is taken from the larger, so the gap is not negative. 41 against 43 is
        // close, 41 against 44 is not. Alpha is left out.
        auto close = [](uint8_t x, uint8_t y) { return (x > y ? x - y : y - x) <= 2; };
        return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
    }
};

TEST_F(CoverTest, TheNameBoxOpensWithItsPromptAndHandsOnTheTypedName) {
    EXPECT_TRUE(cover().node().activeSelf());
    EXPECT_FALSE(cover().isCreateCharacterBoxShown());
    std::vector<std::string> names;
    cover().onSubmit = [&](const std::string& name) { names.push_back(name); };
    // Text left over from before, which opening the box has to clear.
    cover().inputField->SetText("이전 입력");
    cover().ShowCreateCharacterBox("당신의 이름은?");
    EXPECT_TRUE(cover().isCreateCharacterBoxShown());
    EXPECT_EQ(cover().messageTxt->text, "당신의 이름은?");
    EXPECT_EQ(cover().input(), "");
    cover().SetInput("창고지기");
    cover().btn();
    EXPECT_EQ(names, (std::vector<std::string>{"창고지기"}));
    EXPECT_EQ(Effects(), (std::vector<int32_t>{0}));
    cover().SetPrompt("이미 존재하는 이름입니다");
    EXPECT_EQ(cover().prompt(), "이미 존재하는 이름입니다");
    EXPECT_TRUE(cover().isCreateCharacterBoxShown()) << "the box stays for another try";
}

TEST_F(CoverTest, TheStartScreenCoversTheGameUntilItStarts) {
    engine::Picture start = Picture();
    EXPECT_TRUE(Near(start.At(20, 30), kCoverColor)) << "the top bar lies under the start screen";
    EXPECT_TRUE(Near(start.At(20, 900), kCoverColor));
    // This point lies inside the name box once it is open, while (20, 900) stays outside it. The
    // pair tells the window from the cover behind it.
    EXPECT_TRUE(Near(start.At(70, 700), kCoverColor)) << "no name box yet";

    cover().ShowCreateCharacterBox("당신의 이름은?");
    engine::Picture asking = Picture();
    EXPECT_TRUE(Near(asking.At(70, 700), kWindowColor));
    EXPECT_TRUE(Near(asking.At(20, 900), kCoverColor));

    gm_->record() = PlayerDT("창고지기");
    gm_->StartGame();
    EXPECT_FALSE(cover().node().activeSelf());
    engine::Picture playing = Picture();
    EXPECT_FALSE(Near(playing.At(20, 900), kCoverColor));
}

TEST_F(CoverTest, AScreenshotOfTheStartScreenIsWritten) {
    cover().ShowCreateCharacterBox("당신의 이름은?");
    // The process id in the name keeps test processes that run side by side from overwriting each
    // other's picture.
    std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                                 ("cover_" + std::to_string(::getpid()) + ".png");
    engine::Renderer& renderer = engine::Renderer::Of(scene_);
    ASSERT_TRUE(renderer.Screenshot(path.string()));
    auto picture = engine::Picture::LoadPng(path.string());
    // Removed before the check, so the file does not stay behind when it cannot be decoded.
    std::filesystem::remove(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 540);
    EXPECT_EQ(picture->height(), 960);
    EXPECT_TRUE(Near(picture->At(70, 700), kWindowColor));
    // The title's gold letters lie in the band above the box.
    int32_t gold = 0;
    // 240 columns by 25 rows make 6,000 samples, of which more than 100 must be strong in red and
    // green and weak in blue.
    for (int x = 150; x < 390; ++x)
        for (int y = 210; y < 310; y += 4) {
            engine::Pixel p = picture->At(x, y);
            gold += p.r > 200 && p.g > 170 && p.b < 120;
        }
    EXPECT_GT(gold, 100);
}

}  // namespace
}  // namespace game
