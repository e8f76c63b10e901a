/*
 * Steps a real main loop by hand and checks what arrives in the scene, the widgets, the input
 * state and the picture. Each test gets a fresh window, scene and loop, plus a canvas node to hang
 * widgets on. Events pushed onto SDL's queue have no effect until a frame picks them up, so a test
 * pushes, runs a frame, then looks. Mouse positions go in as window points and come out as picture
 * pixels, multiplied by 1.5 in the starting window.
 */
#include "engine/platform/MainLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
namespace {

// A window on SDL's display-less driver: 360 x 640 points showing the 540 x 960 picture.
class MainLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL picks its video driver when video starts, so this comes before the Window. The last
        // argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window_ = std::make_unique<Window>(WindowOptions{"test", 640, false});
        scene_ = std::make_unique<Scene>();
        loop_ = std::make_unique<MainLoop>(*scene_, *window_);
        Node& canvas = scene_->CreateNode("Menu");
        canvas.AddComponent<ui::Canvas>();
        canvas_ = &canvas;
    }
    void TearDown() override {
        loop_.reset();
        scene_.reset();  // its graphics go before the window
        window_.reset();
    }
    // Window points, as the platform reports them.
    void PushMouse(Uint32 type, int x, int y) const {
        // An SDL event is a union, so the type decides whether the motion or the button member is
        // filled.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window_->handle());
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window_->handle());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<MainLoop> loop_;
    Node* canvas_ = nullptr;
};

TEST_F(MainLoopTest, FramesAdvanceGameTimeAndDrawIntoTheWindow) {
    EXPECT_TRUE(loop_->Frame(0.05f));
    EXPECT_TRUE(loop_->Frame(0.05f));
    EXPECT_NEAR(scene_->time(), 0.1, 1e-6);
    ASSERT_NE(Renderer::Of(*scene_).graphics(), nullptr);
    EXPECT_EQ(Renderer::Of(*scene_).graphics()->width(), 540);
    EXPECT_EQ(loop_->frames(), 2u);
}

TEST_F(MainLoopTest, AClickInWindowPointsPressesTheButtonAtPicturePixels) {
    std::vector<std::string> log;
    // Picture pixels 300..450 x 600..690 are window points 200..300 x 400..460.
    ui::MakeButton(*canvas_, "btn", {300, 600, 150, 90}, "").AddListener([&] {
        log.push_back("btn");
    });
    PushMouse(SDL_MOUSEBUTTONDOWN, 150, 420);  // left of it
    PushMouse(SDL_MOUSEBUTTONUP, 150, 420);
    // Times 1.5 this is picture pixel (375, 645), inside the button; the first click came out at
    // (225, 630), short of the left edge at 300.
    PushMouse(SDL_MOUSEBUTTONDOWN, 250, 430);
    PushMouse(SDL_MOUSEBUTTONUP, 250, 430);
    loop_->Frame(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"btn"}));
}

// Where a press starts decides who owns it. One that starts on empty canvas stays with Input even
// while it moves over a button, and one that starts on a button does not reach Input.
TEST_F(MainLoopTest, APressNoWidgetTakesGoesToInputUntilReleased) {
    ui::MakeButton(*canvas_, "btn", {0, 0, 540, 100}, "");
    Input& input = Input::Of(*scene_);
    PushMouse(SDL_MOUSEBUTTONDOWN, 180, 500);
    PushMouse(SDL_MOUSEMOTION, 180, 30);  // over the button: still the joystick's press
    loop_->Frame(1 / 60.f);
    EXPECT_TRUE(input.pointerHeld());
    // 180 x 1.5 = 270 and 30 x 1.5 = 45. The press position keeps the starting point, 500 x 1.5 =
    // 750.
    EXPECT_EQ(input.pointerPosition(), (Vec2{270, 45}));
    EXPECT_EQ(input.pressPosition(), (Vec2{270, 750}));
    PushMouse(SDL_MOUSEBUTTONUP, 180, 30);
    PushMouse(SDL_MOUSEBUTTONDOWN, 180, 30);  // on the button: not the joystick's
    loop_->Frame(1 / 60.f);
    EXPECT_FALSE(input.pointerHeld());
    PushMouse(SDL_MOUSEBUTTONUP, 180, 30);
    loop_->Frame(1 / 60.f);
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(MainLoopTest, KeysDriveInputUnlessAFieldHasTheKeyboard) {
    auto& field = ui::Make<ui::InputField>(*canvas_, "field", {0, 0, 540, 90});
    Input& input = Input::Of(*scene_);
    auto key = [](Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    };
    key(SDL_KEYDOWN, SDLK_LEFT);
    // No key-up follows for D, yet it must read as up once the window loses focus; otherwise a key
    // let go outside the window would stay down.
    key(SDL_KEYDOWN, SDLK_d);
    loop_->Frame(1 / 60.f);
    EXPECT_TRUE(input.IsKeyDown(Key::Left));

    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 20);  // the field takes the keyboard
    PushMouse(SDL_MOUSEBUTTONUP, 100, 20);
    loop_->Frame(1 / 60.f);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "창고", sizeof text.text.text);
    SDL_PushEvent(&text);
    // While the field has the keyboard, a key-down is kept from Input but a key-up still gets
    // through, or Left would stay held after typing.
    key(SDL_KEYDOWN, SDLK_w);
    key(SDL_KEYUP, SDLK_LEFT);  // let go while typing: released all the same
    loop_->Frame(1 / 60.f);
    EXPECT_EQ(field.text(), "창고");
    EXPECT_FALSE(input.IsKeyDown(Key::W));
    EXPECT_FALSE(input.IsKeyDown(Key::Left));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    loop_->Frame(1 / 60.f);
    EXPECT_FALSE(input.IsKeyDown(Key::D));
}

TEST_F(MainLoopTest, TheWindowsPictureReadsBackAtThePictureSizeOnAnyWindowShape) {
    Renderer& renderer = Renderer::Of(*scene_);
    renderer.background = Color{0, 1, 0, 1};
    ui::Make<ui::Image>(*canvas_, "mark", {400, 800, 140, 160}).color = Color{0, 0, 1, 1};
    const Pixel green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // 360 x 640 points, then a square window with bars left and right of the picture.
    for (int width : {360, 640}) {
        // At 640 x 640 the picture takes 360 points of the width and leaves a bar of 140 on each
        // side. The picture read back must still be 540 x 960, without the bars.
        SDL_SetWindowSize(window_->handle(), width, 640);
        loop_->Frame(1 / 60.f);  // the resize reaches the renderer with the events
        renderer.Render();
        Picture shot = renderer.graphics()->ReadPixels();
        ASSERT_EQ(shot.width(), 540) << width;
        ASSERT_EQ(shot.height(), 960) << width;
        EXPECT_EQ(shot.At(2, 2), green) << "no bar in the picture at window width " << width;
        // The mark covers x 400 to 539 and y 800 to 959, so the samples lie just inside its far
        // corner and 20 pixels either side of the near one.
        EXPECT_EQ(shot.At(537, 957), blue) << width;
        EXPECT_EQ(shot.At(380, 780), green) << width;
        EXPECT_EQ(shot.At(420, 820), blue) << width;
    }
}

TEST_F(MainLoopTest, TheHookBetweenFramesRunsBeforeTheTickAndCanEndTheRun) {
    std::vector<double> seen;
    // True lets the next frame run; the third call returns false, which ends the run after two
    // frames.
    loop_->betweenFrames = [&] {
        seen.push_back(scene_->time());
        return seen.size() < 3;
    };
    EXPECT_EQ(loop_->Run(), 0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], 0.0) << "the first run is before any game time";
    EXPECT_EQ(loop_->frames(), 2u) << "the frame it ended was not drawn";
}

TEST_F(MainLoopTest, ClosingTheWindowOrQuittingEndsTheRun) {
    scene_->Quit();
    EXPECT_FALSE(loop_->Frame(0.01f));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(loop_->Run(), 0);
}

}  // namespace
}  // namespace engine
