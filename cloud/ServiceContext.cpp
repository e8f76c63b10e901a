/*
 * Builds the state that a service's endpoints share and turns a request's id token into the
 * identity it acts under.
 */
#include "cloud/ServiceContext.h"

#include "cloud/HttpError.h"

namespace cloud {

// Members are built in the order the header declares them, not the order listed here. As db reads
// rules.Indexes() and the limiters read limits, rules must stay declared before db, and limits
// before the limiters.
ServiceContext::ServiceContext(Clock clockIn, Rules rulesIn, const std::string& databaseFile,
                               const std::string& serverKey, std::string adminKeyIn,
                               bool logRequests, const Limits& limitsIn)
    : clock(clockIn),
      rules(std::move(rulesIn)),
      db(databaseFile, rules.Indexes()),
      signer(serverKey),
      log(logRequests ? stderr : nullptr),
      adminKey(std::move(adminKeyIn)),
      limits(limitsIn),
      accountsCreated(limits.accountsPerMinute),
      chatLines(limits.chatLinesPerMinute),
      signIns(limits) {}

AuthInfo ServiceContext::ResolveAuth(const std::optional<std::string>& token) const {
    if (!token) return {};
    json claims;
    // A token that is present but fails is denied, not downgraded to anonymous.
    if (signer.Verify(*token, "id", clock.NowSeconds(), &claims) != TokenSigner::Check::Valid ||
        !claims.contains("uid") || !claims["uid"].is_string()) {
        throw HttpError::Denied();
    }
    AuthInfo info;
    info.expiry = claims["exp"].get<int64_t>();
    info.auth = {{"uid", claims["uid"]}, {"provider", "google.com"}, {"token", claims}};
    return info;
}

}  // namespace cloud
