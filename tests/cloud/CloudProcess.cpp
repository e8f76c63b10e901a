/*
 * Runs the server program as a child process and reads its output through a pipe. Spawn does the
 * forking for both uses: the constructor leaves the child running and takes the port from its
 * first line of output, while Run reads until the output ends and then collects the exit code.
 * Wait forgets the pid once the child has been collected, so that the destructor neither kills nor
 * waits for a process that is already gone.
 */
#include "CloudProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace cloudtest {

namespace {

// Forks the program with its output on a pipe; returns the pid and the pipe's read end.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& environment,
            int* out) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        // putenv keeps the pointer it is given and makes no copy, so the strings have to live
        // until execv replaces the process.
        for (const auto& pair : environment) ::putenv(const_cast<char*>(pair.c_str()));
        std::vector<char*> argv;
        std::string program = CloudProcess::Program();
        argv.push_back(program.data());
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        // execv needs a null pointer at the end of the list. It returns only on failure, and the
        // child then ends with code 127.
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    *out = fds[0];
    // The caller now owns the read end and must close it. The parent's write end had to be closed
    // first, or a reader would wait for the end of the output even after the child has gone.
    return pid;
}

// Reads one byte at a time so that nothing after the line break is consumed. If the output ends
// early, the part read so far is returned.
std::string ReadLine(int fd) {
    std::string line;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

}  // namespace

std::string CloudProcess::Program() {
    return CHANGGO_BINARY_DIR "/apps/changgo-cloud/changgo-cloud";
}

CloudProcess::CloudProcess(const std::string& dataDir, const std::vector<std::string>& extra) {
    // Port 0 lets the system choose a free port, which is why the real one has to be read from the
    // first line.
    std::vector<std::string> args = {"serve",  "--listen", "127.0.0.1:0",
                                     "--data", dataDir,    "--quiet"};
    args.insert(args.end(), extra.begin(), extra.end());
    int out = -1;
    pid_ = Spawn(args, {}, &out);
    firstLine_ = ReadLine(out);
    ::close(out);
    auto colon = firstLine_.rfind(':');
    if (firstLine_.rfind("listening on ", 0) == 0 && colon != std::string::npos) {
        port_ = static_cast<uint16_t>(std::stoi(firstLine_.substr(colon + 1)));
    }
}

CloudProcess::~CloudProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        // A killed child still has to be waited for, or it would stay behind as a zombie.
        Wait();
    }
}

void CloudProcess::Signal(int signal) {
    ::kill(pid_, signal);
}

int CloudProcess::Wait() {
    int status = 0;
    // The check matters because waitpid with -1 would wait for any child of this process. A second
    // call returns 0 at once.
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
}

int CloudProcess::Run(const std::vector<std::string>& args, std::string* out,
                      const std::vector<std::string>& environment) {
    int fd = -1;
    pid_t pid = Spawn(args, environment, &fd);
    out->clear();
    char buffer[4096];
    // The output is drained before the wait: a child that fills the pipe blocks until someone
    // reads, and would never end.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        out->append(buffer, static_cast<size_t>(n));
    ::close(fd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A program ended by a signal has no exit code and is reported as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace cloudtest
