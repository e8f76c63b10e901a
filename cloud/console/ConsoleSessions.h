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

// Wrong keys slow the next try from the same address down: after the n-th wrong key in a row it
// must wait 2^(n-1) seconds (at most kMaxWait) before the key is checked again.
class SignInThrottle {
  public:
    static constexpr int64_t kMaxWait = 300;
    static constexpr size_t kMaxAddresses = 4096;  // the longest quiet go first beyond this

    // Seconds the address must still wait; 0 when it may try now.
    int64_t WaitFor(const std::string& address, int64_t now);
    // Counts a wrong key; returns how many in a row from that address.
    int32_t Failed(const std::string& address, int64_t now);
    void Succeeded(const std::string& address);

  private:
    struct Record {
        int32_t failures = 0;
        int64_t last = 0;     // when the last wrong key came
        int64_t allowed = 0;  // when the next try is checked
    };
    std::mutex mutex_;
    std::map<std::string, Record> records_;
};

}  // namespace cloud
