#pragma once
// Console commands against the live window: the lines are read on a thread of their own, so a
// script that is slow to arrive (a pipe from a test or a person) never holds up a frame, and run
// between frames. Answers go out one JSON line each, as in a headless run.

#include <iosfwd>
#include <memory>
#include <string>

namespace game {

class Console;

class LiveConsole {
  public:
    // Reads `script` ("-" for standard input); nullptr with a message when the file cannot be read.
    static std::unique_ptr<LiveConsole> Open(Console& console, const std::string& script,
                                             std::ostream& out);
    LiveConsole(Console& console, std::unique_ptr<std::istream> owned, std::istream& in,
                std::ostream& out);
    ~LiveConsole();
    LiveConsole(const LiveConsole&) = delete;
    LiveConsole& operator=(const LiveConsole&) = delete;

    // Runs every line that has arrived; false once `quit` was run. The end of the script leaves
    // the window to the player.
    bool RunPending();

  private:
    struct Lines;

    Console& console_;
    std::ostream& out_;
    std::shared_ptr<Lines> lines_;
};

}  // namespace game
