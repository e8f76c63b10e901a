#pragma once
// The headless console: one command a line, `#` starts a comment, every line of output is one
// JSON object. It drives the real game in virtual time; end-to-end tests play through it.

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/console/CallRegistry.h"

namespace engine {
class Scene;
}

namespace game {

// One parsed command line: the words (double quotes group words) and the raw text after the
// command word, for commands that take free text (`type 안녕 하세요`).
struct ConsoleLine {
    std::string command;
    std::vector<std::string> args;
    std::string rest;
};

class Console {
  public:
    // A command's answer is printed as one JSON object; throwing prints {"error": …}.
    using Command = std::function<nlohmann::json(const ConsoleLine&)>;
    using StateSection = std::function<nlohmann::json()>;

    explicit Console(engine::Scene& scene);

    void AddCommand(std::string name, std::string usage, Command fn);
    // `state` prints one key per section, in the order they were added.
    void AddStateSection(std::string key, StateSection fn);
    CallRegistry& calls() { return calls_; }
    engine::Scene& scene() { return scene_; }

    // Runs game time in frames of 1/60 s, stopping early if the game asked to quit.
    void Advance(double seconds);
    // Advances frame by frame until `done` holds or `timeoutSeconds` of game time have passed;
    // returns whether `done` held.
    bool AdvanceUntil(const std::function<bool()>& done, double timeoutSeconds);

    // Executes one line; returns null for blank and comment lines.
    nlohmann::json Execute(const std::string& line);
    // Reads lines until the input ends, the `quit` command or the game quits.
    void Run(std::istream& in, std::ostream& out);
    bool finished() const { return quit_; }  // the `quit` command ran

    static ConsoleLine Parse(const std::string& line);
    static std::string Dump(const nlohmann::json& j);

  private:
    struct Entry {
        std::string usage;
        Command fn;
    };
    void AddBuiltins();
    nlohmann::json Help() const;
    nlohmann::json State() const;

    engine::Scene& scene_;
    CallRegistry calls_;
    std::map<std::string, Entry> commands_;
    std::vector<std::pair<std::string, StateSection>> state_;
    bool quit_ = false;
};

}  // namespace game
