/*
 * Opens, finds and closes console sessions in one map under one mutex, so calls may come from
 * several threads. The map's key is the token's SHA-256 in hex, and Open's return value is the one
 * chance to get the token. Expired sessions go when Find meets them or at the next Open.
 */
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
    // The CSRF token is drawn separately, so a page that knows it learns nothing of the cookie's
    // token.
    ConsoleSession session{actor, TokenSigner::Hex(TokenSigner::RandomBytes(kTokenBytes)),
                           now + kLifetime};
    std::lock_guard<std::mutex> lock(mutex_);
    // Expired sessions go first, so a live one is pushed out only when 256 remain. All live
    // equally long, so the earliest expiry marks the oldest.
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
    // Opened at 1000, a session expires at 29800 and is last found at 29799.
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

// The caller must hold mutex_.
void ConsoleSessions::DropExpired(int64_t now) {
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        it = it->second.expires <= now ? sessions_.erase(it) : std::next(it);
    }
}

}  // namespace cloud
