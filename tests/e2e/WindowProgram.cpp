/*
 * Runs the game under xvfb-run as a child process and steers it over two pipes and through
 * xdotool. The constructor starts the child, waits for a first answer, reads the display's
 * settings from a file the child wrote and then finds the window; each step needs the one before.
 * Console lines go out through Send and come back through ReadLine, while pointer and key events
 * go through Xdo. Failing steps leave their reason in `problem_`, which Diagnosis reports together
 * with the program's error stream.
 */
#include "tests/e2e/WindowProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// A screen tall enough that the window's fitted height (nine tenths of it) is exactly 960:
// the window then shows the picture pixel for pixel.
constexpr const char* kScreen = "-screen 0 720x1067x24";
// Time for the display, the embedded cloud and the sign-in to come up on a loaded machine.
constexpr double kStartSeconds = 30;
// Seconds, as text for the `timeout` command. It also bounds the `--sync` calls, which would
// otherwise wait for as long as the window fails to appear.
constexpr const char* kXdoTimeout = "10";

// The cast is needed because a duration counted in double does not convert implicitly to the
// clock's integer ticks.
Clock::time_point After(double seconds) {
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Reads `NAME=value` lines: "WIDTH=540" gives "540" for WIDTH. A missing name gives an empty
// string, which atoi turns into 0 and FindWindow then rejects.
std::string ValueOf(const std::string& shellLines, const std::string& name) {
    std::istringstream in(shellLines);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(name + "=")) return line.substr(name.size() + 1);
    return "";
}

}  // namespace

// `command -v` is a shell builtin, so the test goes by its exit status and the output is thrown
// away.
bool WindowProgram::OnPath(const std::string& tool) {
    return std::system(("command -v " + Quote(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

WindowProgram::WindowProgram(const std::filesystem::path& profile) : profile_(profile) {
    ::signal(SIGPIPE, SIG_IGN);  // a program that died shows as a failed write, not a killed test
    if (!Start(profile)) return;
    // Must come before display.txt is read: the wrapper shell writes that file before it becomes
    // the game, so an answer from the game proves the file is complete.
    if (Send("state", kStartSeconds).is_null()) {
        problem_ =
            "the program gave no first answer within " + std::to_string(kStartSeconds) + " s";
        return;
    }
    std::istringstream env(ReadFile(profile_ / "display.txt"));
    std::getline(env, display_);
    std::getline(env, xauthority_);
    std::getline(env, programPid_);
    if (display_.empty() || programPid_.empty()) {
        problem_ = "the display's settings were not written";
        return;
    }
    FindWindow();
}

WindowProgram::~WindowProgram() {
    // Closing the input first gives the program an end of file. The group then gets SIGTERM and
    // five seconds, and after that SIGKILL with a blocking wait, so no zombie remains. After a
    // successful Quit `group_` is -1 and nothing is signalled.
    if (toProgram_ >= 0) ::close(toProgram_);
    if (group_ > 0) {
        int status = 0;
        ::kill(-group_, SIGTERM);
        if (!WaitForExit(5, status)) {
            ::kill(-group_, SIGKILL);
            ::waitpid(group_, &status, 0);
        }
    }
    if (fromProgram_ >= 0) ::close(fromProgram_);
}

bool WindowProgram::Start(const std::filesystem::path& profile) {
    int in[2], out[2];
    // With O_CLOEXEC the pipe ends vanish at exec, while the copies dup2 makes on 0 and 1 stay
    // open. Otherwise the child would hold the write end of its own input and never see it end.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        problem_ = "no pipes";
        return false;
    }
    // The shell inside the display writes where it is, then becomes the game.
    const std::string envFile = (profile / "display.txt").string();
    // Writing to a `.part` file and renaming it makes display.txt appear whole. Since exec keeps
    // the process id, `$$` is also the id of the game, which FindWindow searches for. With `sh
    // -c`, the argument after the script becomes `$0`, here the program, and the rest become `$@`.
    const std::string wrapper = "printf '%s\\n%s\\n%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" \"$$\" > " +
                                Quote(envFile + ".part") + " && mv " + Quote(envFile + ".part") +
                                " " + Quote(envFile) + " && exec \"$0\" \"$@\"";
    const std::string program = CHANGGO_BINARY_DIR "/apps/changgo/changgo";
    const std::string profileArg = profile.string();
    const std::string errFile = (profile / "stderr.txt").string();
    // The pointers refer to the local strings above, which must outlive the exec. Everything is
    // built before the fork, so the child only makes system calls. The closing nullptr is required
    // by execvp.
    std::vector<const char*> argv{"xvfb-run",
                                  "-a",
                                  "-s",
                                  kScreen,
                                  "sh",
                                  "-c",
                                  wrapper.c_str(),
                                  program.c_str(),
                                  "--profile",
                                  profileArg.c_str(),
                                  "--seed",
                                  "1",
                                  "--script",
                                  "-",
                                  nullptr};
    const pid_t pid = ::fork();
    if (pid < 0) {
        problem_ = "cannot fork";
        return false;
    }
    if (pid == 0) {
        ::setpgid(0, 0);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        // If the file could not be opened, errors stay on the test's own error stream.
        if (err >= 0) ::dup2(err, 2);
        ::execvp(argv[0], const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    ::setpgid(pid, pid);  // on both sides, so a kill never misses the group
    group_ = pid;
    ::close(in[0]);
    ::close(out[1]);
    toProgram_ = in[1];
    fromProgram_ = out[0];
    return true;
}

bool WindowProgram::FindWindow() {
    std::string found;
    if (!Xdo("search --sync --onlyvisible --pid " + programPid_, &found)) {
        problem_ = "no window of the program on " + display_;
        return false;
    }
    // Parsing stops at the first character that is no digit, so the first id counts when several
    // lines come back; text without a number gives 0.
    const unsigned long id = std::strtoul(found.c_str(), nullptr, 10);
    std::string geometry;
    if (id == 0 || !Xdo("getwindowgeometry --shell " + std::to_string(id), &geometry)) {
        problem_ = "no geometry of window " + found;
        return false;
    }
    windowWidth_ = std::atoi(ValueOf(geometry, "WIDTH").c_str());
    windowHeight_ = std::atoi(ValueOf(geometry, "HEIGHT").c_str());
    if (windowWidth_ <= 0 || windowHeight_ <= 0) {
        problem_ = "a window without a size: " + geometry;
        return false;
    }
    // There is no window manager on the display: the keyboard goes where the game is told it does.
    if (!Xdo("windowfocus --sync " + std::to_string(id))) {
        problem_ = "cannot give the window the keyboard";
        return false;
    }
    // Set last, because started() goes by it: a window without a size or keyboard focus leaves the
    // program counted as not started.
    windowId_ = id;
    return true;
}

std::string WindowProgram::Diagnosis() const {
    std::string errors = ReadFile(profile_ / "stderr.txt");
    // Keeps the end of a long log, the last 4000 bytes, where the final errors are.
    if (errors.size() > 4000) errors = "…" + errors.substr(errors.size() - 4000);
    return problem_ + "\n--- the program's error stream:\n" + errors;
}

nlohmann::json WindowProgram::Send(const std::string& line, double timeoutSeconds) {
    const std::string text = line + "\n";
    if (toProgram_ < 0 ||
        ::write(toProgram_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        problem_ = "cannot write '" + line + "' to the program";
        return nullptr;
    }
    std::string answer;
    // Takes exactly one line per line sent, so the two streams stay in step only with commands
    // that answer in a single line.
    if (!ReadLine(answer, timeoutSeconds)) {
        problem_ = "no answer to '" + line + "'";
        return nullptr;
    }
    // Parsing without exceptions: text that is not JSON comes back as a discarded value, which is
    // not null and so differs from a missing answer.
    return nlohmann::json::parse(answer, nullptr, false);
}

nlohmann::json WindowProgram::SendUntil(const std::string& line,
                                        const std::function<bool(const nlohmann::json&)>& done,
                                        double timeoutSeconds) {
    const auto deadline = After(timeoutSeconds);
    nlohmann::json answer;
    do {
        answer = Send(line);
        // A null answer ends the loop at once, before `done` could index into it. The deadline is
        // checked only after an attempt, so the line is sent at least once.
        if (answer.is_null() || done(answer)) return answer;
        std::this_thread::sleep_for(
            std::chrono::milliseconds(20));  // a frame or so, then ask again
    } while (Clock::now() < deadline);
    problem_ = "'" + line + "' never gave the awaited answer";
    return answer;
}

bool WindowProgram::Click(float pictureX, float pictureY) {
    // The picture is scaled into the window whole and centred, as the window letterboxes it.
    const float scale = std::min(windowWidth_ / 540.f, windowHeight_ / 960.f);
    const int x =
        static_cast<int>(std::lround((windowWidth_ - 540 * scale) / 2 + pictureX * scale));
    const int y =
        static_cast<int>(std::lround((windowHeight_ - 960 * scale) / 2 + pictureY * scale));
    return Xdo("mousemove --window " + std::to_string(windowId_) + " " + std::to_string(x) + " " +
               std::to_string(y) + " click 1");
}

bool WindowProgram::Type(const std::string& text) {
    // No window is named, so the keys go to whichever has the focus; FindWindow gave it to the
    // game.
    return Xdo("type --delay 40 " + Quote(text));
}
bool WindowProgram::KeyDown(const std::string& key) {
    return Xdo("keydown " + Quote(key));
}
bool WindowProgram::KeyUp(const std::string& key) {
    return Xdo("keyup " + Quote(key));
}

int WindowProgram::Quit(double timeoutSeconds) {
    // The answer is ignored, since what counts is the exit.
    Send("quit");
    ::close(toProgram_);
    toProgram_ = -1;
    int status = 0;
    if (!WaitForExit(timeoutSeconds, status)) {
        problem_ = "the program did not end after quit";
        return -1;
    }
    // The child has been reaped, so its id may be reused; clearing it keeps the destructor from
    // signalling a stranger. On a timeout it stays set and the destructor ends the group.
    group_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool WindowProgram::Xdo(const std::string& arguments, std::string* output) {
    if (display_.empty()) return false;
    // `arguments` enters the shell command as it is, so callers must quote free text themselves.
    // Error output is merged in, which puts xdotool's own message into `problem_`.
    const std::string command = "env DISPLAY=" + Quote(display_) +
                                " XAUTHORITY=" + Quote(xauthority_) + " timeout " + kXdoTimeout +
                                " xdotool " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return false;
    std::string text;
    char chunk[512];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, n);
    const int status = ::pclose(pipe);
    if (output) *output = text;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    problem_ = "xdotool " + arguments + " failed: " + text;
    return false;
}

bool WindowProgram::ReadLine(std::string& line, double timeoutSeconds) {
    const auto deadline = After(timeoutSeconds);
    for (;;) {
        // Looks at the buffer before the clock, since one read may bring several lines. After
        // "a\nb" the call returns "a" and keeps "b" as the start of the next line.
        if (size_t end = buffered_.find('\n'); end != std::string::npos) {
            line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd ready{fromProgram_, POLLIN, 0};
        // A timeout or an interrupted wait goes round again, where the remaining time is computed
        // afresh.
        if (::poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[4096];
        const ssize_t n = ::read(fromProgram_, chunk, sizeof chunk);
        if (n <= 0) return false;  // the program ended
        buffered_.append(chunk, static_cast<size_t>(n));
    }
}

bool WindowProgram::WaitForExit(double timeoutSeconds, int& status) {
    const auto deadline = After(timeoutSeconds);
    while (Clock::now() < deadline) {
        // WNOHANG returns 0 while the child still runs. Success also reaps it, so `status` is
        // filled once and the id must not be waited for again.
        if (::waitpid(group_, &status, WNOHANG) == group_) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace e2e
