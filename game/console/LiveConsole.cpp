/*
 * Feeds console commands from a file or standard input into a running program. A reader thread
 * puts lines into a queue guarded by a mutex, and RunPending takes them out and executes them on
 * the caller's thread, so commands never run on the reader.
 */
#include "game/console/LiveConsole.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "game/console/Console.h"

namespace game {

// Shared with the reading thread, which may outlive the console while it waits on a pipe.
struct LiveConsole::Lines {
    // Null when the lines come from standard input, which also tells the destructor whether to
    // join or detach.
    std::unique_ptr<std::istream> owned;
    std::istream* in = nullptr;
    std::mutex mutex;
    std::deque<std::string> pending;
    std::thread reader;

    // The lock is taken only after getline returns, so a read that blocks does not hold up Take.
    void Read() {
        for (std::string line; std::getline(*in, line);) {
            std::lock_guard lock(mutex);
            pending.push_back(std::move(line));
        }
    }
    // False means that no line is waiting now, not that the input has ended.
    bool Take(std::string& line) {
        std::lock_guard lock(mutex);
        if (pending.empty()) return false;
        line = std::move(pending.front());
        pending.pop_front();
        return true;
    }
};

std::unique_ptr<LiveConsole> LiveConsole::Open(Console& console, const std::string& script,
                                               std::ostream& out) {
    if (script == "-") return std::make_unique<LiveConsole>(console, nullptr, std::cin, out);
    auto file = std::make_unique<std::ifstream>(script);
    if (!*file) {
        std::fprintf(stderr, "changgo: cannot read %s\n", script.c_str());
        return nullptr;
    }
    // The reference is taken before `file` is moved from. The stream itself stays where it is, so
    // the reference remains valid.
    std::istream& in = *file;
    return std::make_unique<LiveConsole>(console, std::move(file), in, out);
}

LiveConsole::LiveConsole(Console& console, std::unique_ptr<std::istream> owned, std::istream& in,
                         std::ostream& out)
    : console_(console), out_(out), lines_(std::make_shared<Lines>()) {
    lines_->owned = std::move(owned);
    lines_->in = &in;
    // The thread holds its own shared_ptr, which keeps Lines alive after a detach. It starts last
    // because Read needs `in` to be set.
    lines_->reader = std::thread([lines = lines_] { lines->Read(); });
}

LiveConsole::~LiveConsole() {
    // A thread still waiting for standard input cannot be woken; it ends with the program.
    if (lines_->owned)
        lines_->reader.join();
    else
        lines_->reader.detach();
}

bool LiveConsole::RunPending() {
    // finished() is tested first, so lines queued behind a `quit` are neither taken nor run.
    for (std::string line; !console_.finished() && lines_->Take(line);) {
        nlohmann::json answer = console_.Execute(line);
        if (!answer.is_null()) out_ << Console::Dump(answer) << '\n' << std::flush;
    }
    return !console_.finished();
}

}  // namespace game
