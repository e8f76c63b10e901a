#pragma once
// A program run as a child process that the test talks to line by line: the game's console on
// its standard input and output, or changgo-cloud serving until it is stopped.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

class LiveProcess {
  public:
    // Starts `program args…` with "K=V" additions to the environment; standard error goes to
    // errorFile.
    LiveProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::filesystem::path& errorFile,
                const std::vector<std::string>& environment = {});
    ~LiveProcess();  // closes its input and waits a moment, then kills it
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;

    // The next line of its standard output; nullopt when none came in time or it ended.
    std::optional<std::string> ReadLine(double timeoutSeconds);
    void WriteLine(const std::string& line);
    // One console line and its JSON answer (null when none came in time).
    nlohmann::json Send(const std::string& line, double timeoutSeconds = 30);
    // Sends a signal to the process while it runs (SIGTERM stops changgo-cloud).
    void Signal(int signal);
    // Closes its input and waits for it to end (at most timeoutSeconds); its exit code, or -1.
    int Finish(double timeoutSeconds = 30);

  private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffer_;
};

}  // namespace e2e
