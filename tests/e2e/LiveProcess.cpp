/*
 * Starts a program with its standard input and output tied to two pipes and exchanges whole lines
 * with it. The constructor forks and keeps the parent's pipe ends; WriteLine feeds one, and
 * ReadLine gathers bytes from the other in buffer_ until a newline comes. Send pairs the two, so a
 * line left unread earlier would be taken as its answer. Finish closes the input and reaps the
 * child, and the destructor falls back to a kill.
 */
#include "tests/e2e/LiveProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

LiveProcess::LiveProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& errorFile,
                         const std::vector<std::string>& environment) {
    // Closed on exec, so that no later child holds this one's input open.
    int toChild[2], fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), environment.begin(), environment.end());
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    // The copies that dup2 makes do not carry the close-on-exec flag, so they outlive execve while
    // the pipe ends themselves close. When execve fails, the child ends with code 127.
    if (pid_ == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::close(toChild[1]);
        ::close(fromChild[0]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
}

LiveProcess::~LiveProcess() {
    Finish(10);
    // pid_ is still set here only when Finish gave up waiting; the blocking wait after the kill
    // then reaps the child.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
}

void LiveProcess::Signal(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

std::optional<std::string> LiveProcess::ReadLine(double timeoutSeconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (true) {
        if (size_t end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        // Worked out anew each round, so a line that arrives in pieces shares one deadline: with 2
        // seconds allowed and a piece after 1.5, the next poll gets about 500 ms.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || out_ < 0) return std::nullopt;
        pollfd fd{out_, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[4096];
        ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

void LiveProcess::WriteLine(const std::string& line) {
    if (in_ < 0) return;
    std::string text = line + "\n";
    const char* at = text.data();
    size_t left = text.size();
    while (left > 0) {
        // A write may take only part of the text; the loop sends the rest from where it stopped.
        ssize_t n = ::write(in_, at, left);
        if (n <= 0) return;
        at += n;
        left -= static_cast<size_t>(n);
    }
}

nlohmann::json LiveProcess::Send(const std::string& line, double timeoutSeconds) {
    WriteLine(line);
    std::optional<std::string> answer = ReadLine(timeoutSeconds);
    if (!answer) return nullptr;
    // Text that is not JSON gives a discarded value instead of an exception.
    return nlohmann::json::parse(*answer, nullptr, false);
}

int LiveProcess::Finish(double timeoutSeconds) {
    if (in_ >= 0) {
        ::close(in_);
        in_ = -1;
    }
    if (pid_ <= 0) return -1;
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (Clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once reaped, the process number may be given to another process, so it is forgotten;
            // a second Finish returns -1.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

}  // namespace e2e
