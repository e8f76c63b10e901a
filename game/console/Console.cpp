/*
 * Turns text lines into registered commands and their answers into JSON. Run reads the lines,
 * Execute strips the comment, looks up the command and calls it, and Parse does the splitting; a
 * std::exception thrown by a command becomes an error answer, so the session goes on. Commands and
 * state sections sit in tables that other code fills, and since the constructor adds the built-in
 * commands first, a later command of the same name replaces one of them.
 */
#include "game/console/Console.h"

#include <istream>
#include <ostream>

#include "engine/scene/Scene.h"

namespace game {

Console::Console(engine::Scene& scene) : scene_(scene) {
    AddBuiltins();
}

void Console::AddCommand(std::string name, std::string usage, Command fn) {
    commands_[std::move(name)] = Entry{std::move(usage), std::move(fn)};
}

void Console::AddStateSection(std::string key, StateSection fn) {
    // A key registered again keeps its place and only gets the new function, so no section runs
    // twice.
    for (auto& [k, f] : state_) {
        if (k == key) {
            f = std::move(fn);
            return;
        }
    }
    state_.emplace_back(std::move(key), std::move(fn));
}

void Console::Advance(double seconds) {
    scene_.RunFor(seconds);
}

bool Console::AdvanceUntil(const std::function<bool()>& done, double timeoutSeconds) {
    return scene_.RunUntil(done, timeoutSeconds);
}

ConsoleLine Console::Parse(const std::string& line) {
    ConsoleLine out;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpace();
    std::vector<std::string> words;
    size_t restStart = std::string::npos;
    while (i < line.size()) {
        // Marks where the second word begins, before its quotes are removed. For `type "a  b" c`
        // the arguments are `a  b` and `c`, while the rest stays `"a  b" c`.
        if (words.size() == 1 && restStart == std::string::npos) restStart = i;
        std::string word;
        // A quote groups words only at the start of a word: `ab"c d"` splits into `ab"c` and `d"`.
        // An empty pair gives an empty argument, and an unclosed quote runs to the end of the
        // line.
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') word += line[i++];
            if (i < line.size()) ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(std::move(word));
        skipSpace();
    }
    if (words.empty()) return out;
    out.command = words.front();
    out.args.assign(words.begin() + 1, words.end());
    if (restStart != std::string::npos) {
        out.rest = line.substr(restStart);
        // Cuts trailing blanks and the carriage return that getline leaves on lines ending in CR
        // LF.
        while (!out.rest.empty() && (out.rest.back() == ' ' || out.rest.back() == '\r'))
            out.rest.pop_back();
    }
    return out;
}

std::string Console::Dump(const nlohmann::json& j) {
    // No indentation keeps the answer on one line, non-ASCII text stays readable, and invalid
    // UTF-8 is replaced where the library would by default throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json Console::Execute(const std::string& raw) {
    // '#' starts a comment, except inside double quotes.
    std::string line = raw;
    bool quoted = false;
    // In `chat-wait "#1" 5 # note` the first # is inside quotes and stays; the line is cut at the
    // second.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) {
            line.resize(i);
            break;
        }
    }
    ConsoleLine parsed = Parse(line);
    if (parsed.command.empty()) return nullptr;
    auto it = commands_.find(parsed.command);
    if (it == commands_.end()) {
        return {{"error", "unknown command: " + parsed.command + " (try help)"}};
    }
    try {
        nlohmann::json answer = it->second.fn(parsed);
        // Null is reserved for lines that print nothing, so a command that answers null is
        // reported as ok.
        return answer.is_null() ? nlohmann::json{{"ok", true}} : answer;
    } catch (const std::exception& e) {
        return {{"error", e.what()}};
    }
}

void Console::Run(std::istream& in, std::ostream& out) {
    std::string line;
    // The quit flags are tested before reading, so no further line is taken from the input once
    // the session has ended.
    while (!quit_ && !scene_.quitRequested() && std::getline(in, line)) {
        nlohmann::json answer = Execute(line);
        if (!answer.is_null()) out << Dump(answer) << '\n' << std::flush;
    }
    // Announces a quit requested by the game, after the answer of the command that led to it.
    if (scene_.quitRequested()) out << Dump({{"quit", true}}) << '\n' << std::flush;
}

nlohmann::json Console::Help() const {
    nlohmann::json commands = nlohmann::json::object();
    for (const auto& [name, entry] : commands_) commands[name] = entry.usage;
    nlohmann::json calls = nlohmann::json::array();
    for (const auto& [name, usage] : calls_.List()) calls.push_back(name);
    return {{"commands", commands}, {"calls", calls}};
}

nlohmann::json Console::State() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, fn] : state_) out[key] = fn();
    return out;
}

void Console::AddBuiltins() {
    // The built-in commands capture `this`, so the Console must stay at its address once
    // constructed.
    AddCommand("help", "help: lists the commands and the operations of `call`",
               [this](const ConsoleLine&) { return Help(); });
    AddCommand("advance", "advance SECONDS: runs game time", [this](const ConsoleLine& l) {
        if (l.args.size() != 1) throw CallError("usage: advance SECONDS");
        double seconds = call_detail::ParseReal(l.args[0]);
        if (seconds < 0 || seconds > 7 * 24 * 3600)
            throw CallError("SECONDS must lie in 0 … 604800");
        Advance(seconds);
        return nlohmann::json{{"time", scene_.time()}};
    });
    AddCommand("state", "state: the game's state as JSON",
               [this](const ConsoleLine&) { return State(); });
    AddCommand("call", "call NAME ARG…: runs a registered operation", [this](const ConsoleLine& l) {
        if (l.args.empty()) throw CallError("usage: call NAME ARG…");
        // The first argument is the operation's name and only the others are passed on: `call
        // MoveDungeonB 3` hands over just "3".
        std::vector<std::string> args(l.args.begin() + 1, l.args.end());
        return nlohmann::json{{"result", calls_.Call(l.args[0], args)}};
    });
    AddCommand("quit", "quit: ends the session", [this](const ConsoleLine&) {
        // Only raises the flag; Run still prints this answer and stops at its next test.
        quit_ = true;
        return nlohmann::json{{"quit", true}};
    });
}

}  // namespace game
