#pragma once
// The changgo-cloud program run as a child process, as operators and the game's tests run it.

#include <sys/types.h>
#include <string>
#include <vector>

namespace cloudtest {

class CloudProcess {
  public:
    static std::string Program();

    // Starts `changgo-cloud serve --listen 127.0.0.1:0 --data DIR --quiet` plus extra arguments
    // and waits for its "listening on HOST:PORT" line.
    CloudProcess(const std::string& dataDir, const std::vector<std::string>& extra = {});
    ~CloudProcess();  // kills a process still running

    const std::string& firstLine() const { return firstLine_; }
    uint16_t port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Signal(int signal);
    // Waits for the process to end; its wait status.
    int Wait();

    // Runs the program to its end with these arguments (and environment additions "K=V");
    // returns the exit code and fills standard output.
    static int Run(const std::vector<std::string>& args, std::string* out,
                   const std::vector<std::string>& environment = {});

  private:
    pid_t pid_ = -1;
    std::string firstLine_;
    uint16_t port_ = 0;
};

}  // namespace cloudtest
