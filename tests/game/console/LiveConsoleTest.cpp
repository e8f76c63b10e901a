/*
 * Runs a LiveConsole on scripted input and checks the answers, the scene's clock and the running
 * flag. The script's lines are read on another thread, while commands run on the test's own thread
 * inside RunPending, so the tests poll through RunUntilAnswered instead of expecting answers at
 * once. Quit and the end of the input are kept apart: the first stops the loop, the second does
 * not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "engine/scene/Scene.h"
#include "game/console/Console.h"
#include "game/console/LiveConsole.h"

namespace game {
namespace {

// The reading thread delivers in its own time: run the pending lines until `lines` answers came.
std::string RunUntilAnswered(LiveConsole& live, const std::ostringstream& out, size_t lines,
                             bool& running) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Overwrites whatever the caller passed, so the flag afterwards tells only what the last
    // RunPending returned.
    running = true;
    auto count = [&out] {
        std::string text = out.str();
        return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    };
    // Ends on quit, on enough answers or after ten seconds, so a lost line fails the comparison
    // instead of hanging the test.
    while (running && count() < lines && std::chrono::steady_clock::now() < deadline) {
        running = live.RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return out.str();
}

TEST(LiveConsoleTest, LinesRunInOrderBetweenFramesUntilQuit) {
    engine::Scene scene;
    Console console(scene);
    std::ostringstream out;
    auto script = std::make_unique<std::istringstream>(
        "advance 1\n\n# a comment\nadvance 0.5\nquit\nadvance 9\n");
    // Taken before the move: the unique_ptr changes hands but the stream stays where it is, so the
    // reference remains valid.
    std::istream& in = *script;
    LiveConsole live(console, std::move(script), in, out);
    bool running = true;
    // The blank line and the comment answer nothing, so three answers are awaited.
    EXPECT_EQ(RunUntilAnswered(live, out, 3, running),
              "{\"time\":1.0}\n{\"time\":1.5}\n{\"quit\":true}\n");
    EXPECT_FALSE(running);
    EXPECT_FALSE(live.RunPending()) << "nothing runs after quit";
    // 1 + 0.5; the 9 after quit was not added.
    EXPECT_EQ(scene.time(), 1.5);
}

TEST(LiveConsoleTest, TheEndOfTheScriptLeavesTheWindowRunning) {
    engine::Scene scene;
    Console console(scene);
    std::ostringstream out;
    auto script = std::make_unique<std::istringstream>("advance 2\n");
    std::istream& in = *script;
    LiveConsole live(console, std::move(script), in, out);
    bool running = false;
    EXPECT_EQ(RunUntilAnswered(live, out, 1, running), "{\"time\":2.0}\n");
    EXPECT_TRUE(running);
    EXPECT_TRUE(live.RunPending());
}

TEST(LiveConsoleTest, AMissingScriptFileIsRefused) {
    engine::Scene scene;
    Console console(scene);
    std::ostringstream out;
    EXPECT_EQ(LiveConsole::Open(console, "/nonexistent-folder/script.txt", out), nullptr);
}

}  // namespace
}  // namespace game
