/*
 * Sends text commands to a Console over a bare engine scene and checks the JSON answers against
 * the engine's own input and audio state. It covers holding the joystick, the report of played
 * sounds and the hash that lets two runs be compared.
 */
#include "game/console/EngineConsole.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/console/Console.h"

namespace game {
namespace {

class EngineConsoleTest : public ::testing::Test {
  protected:
    EngineConsoleTest() { RegisterEngineConsole(console_); }
    // Declared before console_, which is built from it and so must be destroyed first.
    engine::Scene scene_{{5, ""}};
    Console console_{scene_};
};

TEST_F(EngineConsoleTest, JoystickIsHeldUntilReleased) {
    nlohmann::json held = console_.Execute("joystick 3 -4")["joystick"];
    EXPECT_EQ(held["held"], true);
    // The direction is scaled to length 1: (3, -4) has length 5, giving (0.6, -0.8).
    EXPECT_FLOAT_EQ(held["x"].get<float>(), 0.6f);
    EXPECT_FLOAT_EQ(held["y"].get<float>(), -0.8f);
    EXPECT_TRUE(engine::Input::Of(scene_).joystick().held);
    console_.Execute("joystick release");
    EXPECT_FALSE(engine::Input::Of(scene_).joystick().held);
    for (const char* bad :
         {"joystick", "joystick 1", "joystick up left", "joystick nan 0", "joystick 1 2 3"})
        EXPECT_TRUE(console_.Execute(bad).contains("error")) << bad;
}

TEST_F(EngineConsoleTest, StateShowsTheSoundsPlayed) {
    engine::Audio& audio = engine::Audio::Of(scene_);
    audio.PlayMusic(1);
    for (int i = 0; i < 25; ++i) audio.PlayEffect(i);
    nlohmann::json sound = console_.Execute("state")["sound"];
    EXPECT_EQ(sound["music"], 1);
    EXPECT_EQ(sound["effectTotal"], 25);
    ASSERT_EQ(sound["effects"].size(), 20u);  // the last twenty, oldest first
    // Effects 0 to 24 were played, so the list has dropped 0 to 4, while effectTotal still counts
    // all 25.
    EXPECT_EQ(sound["effects"].front(), 5);
    EXPECT_EQ(sound["effects"].back(), 24);
}

TEST_F(EngineConsoleTest, HashRepeatsForTheSameRunAndMovesWithTime) {
    std::string before = console_.Execute("hash")["hash"];
    // The twin gets the same settings and commands as scene_, so equal hashes show that the hash
    // depends on the run and not on the object.
    engine::Scene twin({5, ""});
    Console other(twin);
    RegisterEngineConsole(other);
    EXPECT_EQ(other.Execute("hash")["hash"], before);
    console_.Execute("advance 1");
    EXPECT_NE(console_.Execute("hash")["hash"], before);
    other.Execute("advance 1");
    EXPECT_EQ(other.Execute("hash")["hash"], console_.Execute("hash")["hash"]);
}

}  // namespace
}  // namespace game
