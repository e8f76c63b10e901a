#pragma once
// The game program with its real window on a virtual display of its own (xvfb-run), driven by
// console lines on its standard input and by real pointer and key events (xdotool).

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

class WindowProgram {
  public:
    // Whether a program of that name is on the PATH (xvfb-run, xdotool).
    static bool OnPath(const std::string& tool);

    // Starts `changgo --profile PROFILE --script -` with its window; started() tells whether the
    // display came up and the program answered its first line (the sign-in has settled then).
    explicit WindowProgram(const std::filesystem::path& profile);
    ~WindowProgram();  // ends whatever of the run is still there
    WindowProgram(const WindowProgram&) = delete;
    WindowProgram& operator=(const WindowProgram&) = delete;

    bool started() const { return windowId_ != 0; }
    // What went wrong on the way, and the program's error stream.
    std::string Diagnosis() const;

    // One console line and its answer; null when none came within the time.
    nlohmann::json Send(const std::string& line, double timeoutSeconds = 10);
    // The same line again, a frame or so apart, until its answer passes `done`; the last answer.
    nlohmann::json SendUntil(const std::string& line,
                             const std::function<bool(const nlohmann::json&)>& done,
                             double timeoutSeconds = 10);

    // Real X events: a left click at picture pixels (540 x 960), typing, a key held or let go
    // (X key names: "Right", "Return").
    bool Click(float pictureX, float pictureY);
    bool Type(const std::string& text);
    bool KeyDown(const std::string& key);
    bool KeyUp(const std::string& key);

    // Sends `quit` and waits for the program and its display to end; the exit code, -1 on a
    // timeout.
    int Quit(double timeoutSeconds = 20);

  private:
    bool Start(const std::filesystem::path& profile);
    bool FindWindow();
    // xdotool on the program's display, with a time limit; true when it succeeded.
    bool Xdo(const std::string& arguments, std::string* output = nullptr);
    bool ReadLine(std::string& line, double timeoutSeconds);
    bool WaitForExit(double timeoutSeconds, int& status);

    std::filesystem::path profile_;
    pid_t group_ = -1;  // xvfb-run leads a process group of its own: Xvfb and the game
    int toProgram_ = -1, fromProgram_ = -1;
    std::string buffered_;
    std::string display_, xauthority_, programPid_;
    unsigned long windowId_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
    std::string problem_;
};

}  // namespace e2e
