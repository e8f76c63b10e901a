#pragma once
// The operator console's sign-ins: a session per signed-in browser, known by a random token that
// only its cookie carries, with a CSRF token of its own that every change must echo, and an
// expiry. The service keeps them in memory: a restart signs everyone out.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace cloud {

struct ConsoleSession {
    std::string actor;  // the operator's name, for the audit trail
    std::string csrf;
    int64_t expires = 0;  // Unix seconds
};

class ConsoleSessions {
  public:
    static constexpr int64_t kLifetime = 8 * 3600;
    static constexpr size_t kMaxSessions = 256;  // the oldest go first beyond this

    // A new session; returns its token (for the cookie only).
    std::string Open(const std::string& actor, int64_t now, ConsoleSession* opened);
    // The live session of a token; none for an unknown or expired one.
    std::optional<ConsoleSession> Find(const std::string& token, int64_t now);
    void Close(const std::string& token);

  private:
    void DropExpired(int64_t now);

    std::mutex mutex_;
    // By the token's hash: the tokens themselves are kept nowhere.
    std::map<std::string, ConsoleSession> sessions_;
};

}  // namespace cloud
