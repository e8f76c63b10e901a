/*
 * Keeps named operations and supplies strict parsers for text arguments; bad text or an unknown
 * name throws CallError.
 */
#include "game/console/CallRegistry.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace game {
namespace call_detail {

int64_t ParseInteger(const std::string& text, int64_t min, int64_t max) {
    // strtoll sets errno on overflow but never clears it, so a stale ERANGE would reject good
    // input.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // With an empty text, end already equals the end of the string, so it needs its own test;
    // "12x" fails because end stops at the x.
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE) {
        throw CallError("not an integer: \"" + text + "\"");
    }
    if (value < min || value > max) {
        throw CallError("out of range: " + text);
    }
    return value;
}

double ParseReal(const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod accepts "inf" and "nan" and returns infinity on overflow, as for 1e999; isfinite
    // rejects all three.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
        throw CallError("not a number: \"" + text + "\"");
    }
    return value;
}

bool ParseBool(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw CallError("not true or false: \"" + text + "\"");
}

}  // namespace call_detail

void CallRegistry::Add(std::string name, std::string usage, Fn fn) {
    // Adding a name again replaces its entry.
    entries_[std::move(name)] = Entry{std::move(usage), std::move(fn)};
}

nlohmann::json CallRegistry::Call(const std::string& name,
                                  const std::vector<std::string>& args) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) throw CallError("unknown operation: " + name);
    return it->second.fn(args);
}

std::vector<std::pair<std::string, std::string>> CallRegistry::List() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [name, entry] : entries_) out.emplace_back(name, entry.usage);
    return out;
}

}  // namespace game
