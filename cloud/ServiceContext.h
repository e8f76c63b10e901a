#pragma once
// What every endpoint of a running service shares.

#include <memory>
#include <optional>
#include <string>

#include "cloud/AccountUsage.h"
#include "cloud/Clock.h"
#include "cloud/Limits.h"
#include "cloud/RateLimiter.h"
#include "cloud/RequestLog.h"
#include "cloud/auth/SignInGuard.h"
#include "cloud/auth/TokenSigner.h"
#include "cloud/rules/Rules.h"
#include "cloud/store/Database.h"
#include "cloud/store/PushId.h"
#include "cloud/stream/WatchHub.h"

namespace cloud {

struct AuthInfo {
    json auth;           // null when anonymous, else {uid, provider, token}
    int64_t expiry = 0;  // unix seconds; 0 when anonymous
    const json* get() const { return auth.is_null() ? nullptr : &auth; }
};

struct ServiceContext {
    static constexpr int64_t kTokenLifetime = 3600;

    ServiceContext(Clock clockIn, Rules rulesIn, const std::string& databaseFile,
                   const std::string& serverKey, std::string adminKeyIn, bool logRequests,
                   const Limits& limitsIn);

    // The user of an id token; anonymous without one. Throws HttpError 401 for a token that
    // is forged, malformed or expired.
    AuthInfo ResolveAuth(const std::optional<std::string>& token) const;

    Clock clock;
    Rules rules;
    Database db;
    WatchHub hub;
    TokenSigner signer;
    PushId pushIds;
    RequestLog log;
    std::string adminKey;
    int keepAliveSeconds = 30;
    Limits limits;
    AccountUsage usage;           // the writer thread's
    RateLimiter accountsCreated;  // by address
    RateLimiter chatLines;        // by uid
    SignInGuard signIns;          // by platform account
};

}  // namespace cloud
