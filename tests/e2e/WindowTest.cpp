#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/Picture.h"
#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/PictureProbe.h"
#include "tests/e2e/WindowProgram.h"

namespace e2e {
namespace {

using nlohmann::json;

// The real program in its window on a virtual display: real clicks, typing and a held arrow key,
// checked through the game's own screenshots of the window.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!WindowProgram::OnPath("xvfb-run"))
            GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it): no virtual "
                            "display for the window";
        ASSERT_TRUE(WindowProgram::OnPath("xdotool"))
            << "xdotool is not installed: scripts/setup installs it";
        profile_ = FreshProfile();
        game_.emplace(profile_);
        ASSERT_TRUE(game_->started()) << game_->Diagnosis();
    }

    engine::Picture Screenshot(const std::string& name) {
        const std::string path = (profile_ / name).string();
        json answer = game_->Send("screenshot " + path);
        EXPECT_EQ(answer["screenshot"], path) << answer << game_->Diagnosis();
        std::optional<engine::Picture> picture = engine::Picture::LoadPng(path);
        EXPECT_TRUE(picture) << path;
        return picture ? *picture : engine::Picture(540, 960);
    }
    engine::RectF Locate(const std::string& path) {
        json answer = game_->Send("locate " + path);
        if (!answer.contains("rect")) {
            ADD_FAILURE() << path << ": " << answer << game_->Diagnosis();
            return {};
        }
        const json& r = answer["rect"];
        return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    }
    bool ClickOn(const std::string& path) {
        engine::RectF r = Locate(path);
        return game_->Click(r.x + r.w / 2, r.y + r.h / 2);
    }
    json StateWhen(const std::function<bool(const json&)>& done) {
        return game_->SendUntil("state", done);
    }

    std::filesystem::path profile_;
    std::optional<WindowProgram> game_;
};

TEST_F(WindowTest, ANewPlayerMeetsTheDialogNamesTheCharacterAndWalksWithTheArrowKey) {
    // The start screen, written in Hangul: the letters differ, where missing ones would all be one
    // box.
    const engine::Picture cover = Screenshot("cover.png");
    const PictureProbe::Writing subtitle = PictureProbe::WritingIn(cover, Locate("Cover/subTxt"));
    EXPECT_GE(subtitle.distinct, 8) << "of " << subtitle.marks << " marks in the subtitle";

    // Confirming an empty name: the dialog tells why, over a darkened start screen.
    ASSERT_TRUE(ClickOn("Cover/btn")) << game_->Diagnosis();
    json state = StateWhen([](const json& s) { return s["dialog"].is_object(); });
    ASSERT_TRUE(state["dialog"].is_object()) << game_->Diagnosis();
    EXPECT_EQ(state["dialog"]["text"], "이름이 너무 짧습니다");
    const engine::Picture dialog = Screenshot("dialog.png");
    const PictureProbe::Writing message =
        PictureProbe::WritingIn(dialog, Locate("Message/box/messageTxt"));
    EXPECT_GE(message.distinct, 6) << "of " << message.marks << " marks in the message";
    const engine::RectF below{0, 760, 540, 200};  // under both boxes
    EXPECT_LT(PictureProbe::Brightness(dialog, below),
              0.7 * PictureProbe::Brightness(cover, below));

    // The dialog's button closes it; the name is typed on the keyboard into the clicked field.
    ASSERT_TRUE(ClickOn("Message/box/btn")) << game_->Diagnosis();
    state = StateWhen([](const json& s) { return s["dialog"].is_null(); });
    ASSERT_TRUE(state["dialog"].is_null()) << game_->Diagnosis();
    ASSERT_TRUE(ClickOn("Cover/createCharacterBox/inputField")) << game_->Diagnosis();
    state = StateWhen([](const json& s) {
        return s["widgets"]["focused"] == "Cover/createCharacterBox/inputField";
    });
    ASSERT_EQ(state["widgets"]["focused"], "Cover/createCharacterBox/inputField")
        << game_->Diagnosis();
    ASSERT_TRUE(game_->Type("KIM42")) << game_->Diagnosis();
    ASSERT_TRUE(ClickOn("Cover/btn")) << game_->Diagnosis();
    state = StateWhen([](const json& s) {
        return s["cover"].is_null() &&
               s["loading"] == json{{"loading", false}, {"travel", false}};  // in the lobby
    });
    ASSERT_TRUE(state["cover"].is_null()) << game_->Diagnosis();
    EXPECT_EQ(state["record"]["nickname"], "KIM42");
    EXPECT_TRUE(state["widgets"]["focused"].is_null())
        << "the keys go to the character, not to a field";
    // The first start of the character's day: its check-in covers the hideout until claimed.
    ASSERT_TRUE(ClickOn("CheckIn/window/getCoinBox/Btn_GetGoin")) << game_->Diagnosis();
    state = StateWhen([](const json& s) { return s["side"]["checkIn"]["panel"] == "gold"; });
    ASSERT_TRUE(ClickOn("CheckIn/window/getGoldBox/Btn_GetGold")) << game_->Diagnosis();
    state = StateWhen([](const json& s) { return s["side"]["checkIn"]["open"] == false; });
    ASSERT_EQ(state["side"]["checkIn"]["open"], false) << game_->Diagnosis();

    // Holding the right arrow walks the character right, and the view follows it.
    const double startX = state["player"]["x"].get<double>(),
                 startY = state["player"]["y"].get<double>();
    const engine::Picture standing = Screenshot("standing.png");
    ASSERT_TRUE(game_->KeyDown("Right")) << game_->Diagnosis();
    state =
        StateWhen([startX](const json& s) { return s["player"]["x"].get<double>() > startX + 1; });
    ASSERT_TRUE(game_->KeyUp("Right")) << game_->Diagnosis();
    EXPECT_GT(state["player"]["x"].get<double>(), startX + 1) << game_->Diagnosis();
    EXPECT_NEAR(state["player"]["y"].get<double>(), startY, 0.1) << "straight right";
    const engine::Picture walked = Screenshot("walked.png");
    // The rows under the character, which the camera keeps near the middle, and above the hearts.
    const PictureProbe::Shift shift =
        PictureProbe::HorizontalShift(standing, walked, 560, 860, 200);
    EXPECT_GT(shift.pixels, 10) << "the lobby should scroll left as the character walks right";
    EXPECT_LT(shift.error, 0.5 * shift.unshiftedError);

    EXPECT_EQ(game_->Quit(), 0) << game_->Diagnosis();
}

TEST(WindowlessTest, WithoutADisplayTheProgramSaysSoAndEnds) {
    // No X, no Wayland, no driver asked for: SDL would otherwise run a window that shows nothing.
    const auto profile = FreshProfile();
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                Quote(CHANGGO_BINARY_DIR "/apps/changgo/changgo") + " --profile " +
                                Quote(profile.string()) + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char chunk[512];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, n);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("changgo: no display"), std::string::npos) << output;
    EXPECT_NE(output.find("--headless"), std::string::npos) << output;
}

}  // namespace
}  // namespace e2e
