#include "cloud/console/ConsoleSessions.h"

#include <algorithm>

#include "cloud/auth/TokenSigner.h"

namespace cloud {

namespace {

constexpr size_t kTokenBytes = 32;

std::string KeyOf(const std::string& token) {
    return TokenSigner::Hex(TokenSigner::Sha256(token));
}

}  // namespace

std::string ConsoleSessions::Open(const std::string& actor, int64_t now, ConsoleSession* opened) {
    const std::string token = TokenSigner::Hex(TokenSigner::RandomBytes(kTokenBytes));
    ConsoleSession session{actor, TokenSigner::Hex(TokenSigner::RandomBytes(kTokenBytes)),
                           now + kLifetime};
    std::lock_guard<std::mutex> lock(mutex_);
    DropExpired(now);
    while (sessions_.size() >= kMaxSessions) {
        auto oldest = std::min_element(
            sessions_.begin(), sessions_.end(),
            [](const auto& a, const auto& b) { return a.second.expires < b.second.expires; });
        sessions_.erase(oldest);
    }
    sessions_[KeyOf(token)] = session;
    if (opened) *opened = session;
    return token;
}

std::optional<ConsoleSession> ConsoleSessions::Find(const std::string& token, int64_t now) {
    if (token.empty()) return std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = sessions_.find(KeyOf(token));
    if (it == sessions_.end()) return std::nullopt;
    if (it->second.expires <= now) {
        sessions_.erase(it);
        return std::nullopt;
    }
    return it->second;
}

void ConsoleSessions::Close(const std::string& token) {
    std::lock_guard<std::mutex> lock(mutex_);
    sessions_.erase(KeyOf(token));
}

void ConsoleSessions::DropExpired(int64_t now) {
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        it = it->second.expires <= now ? sessions_.erase(it) : std::next(it);
    }
}

int64_t SignInThrottle::WaitFor(const std::string& address, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = records_.find(address);
    if (it == records_.end()) return 0;
    return std::max<int64_t>(0, it->second.allowed - now);
}

int32_t SignInThrottle::Failed(const std::string& address, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!records_.count(address) && records_.size() >= kMaxAddresses) {
        auto quietest = std::min_element(
            records_.begin(), records_.end(),
            [](const auto& a, const auto& b) { return a.second.last < b.second.last; });
        records_.erase(quietest);
    }
    Record& r = records_[address];
    r.failures = std::min(r.failures + 1, 30);
    r.last = now;
    r.allowed = now + std::min<int64_t>(int64_t{1} << (r.failures - 1), kMaxWait);
    return r.failures;
}

void SignInThrottle::Succeeded(const std::string& address) {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.erase(address);
}

}  // namespace cloud
