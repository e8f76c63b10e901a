/*
 * Answers four POST paths that form a chain: create an account, trade its secret for an "idp"
 * token, trade that for a cloud user's "id" token and a refresh token, and renew those two. Handle
 * picks the handler by path. Handlers check the request first and throw HttpError on bad input,
 * which Handle turns into a reply. PlatformToken reads the database and replies at once; the other
 * three queue a job on the database writer through SubmitAnswer, which replies when the job is
 * done.
 */
#include "cloud/auth/AuthApi.h"

#include "cloud/HttpError.h"
#include "cloud/auth/AccountStore.h"
#include "cloud/http/Reply.h"

namespace cloud {

namespace {

// Runs a write job and answers with what it produced, or with the failure it threw.
void SubmitAnswer(ServiceContext& c, const std::shared_ptr<HttpSession>& session,
                  std::function<HttpResponse(Connection&)> job) {
    // Shared by both callbacks, so the answer lives until the second has run, even if this
    // function has long returned.
    auto answer = std::make_shared<HttpResponse>();
    c.db.writer().Submit(
        [answer, job = std::move(job)](Connection& connection) { *answer = job(connection); },
        [answer, session](std::exception_ptr error, Connection&) {
            if (!error) return session->Reply(std::move(*answer));
            try {
                // A throw inside the job arrives here as error, out of reach of the catch in
                // Handle. Rethrowing it recovers its type: an HttpError keeps its own code and
                // status, while other failures answer a plain 500 without their text.
                std::rethrow_exception(error);
            } catch (const HttpError& e) {
                session->Reply(AuthApi::Failure(e.what(), e.status()));
            } catch (const std::exception&) {
                session->Reply(AuthApi::Failure("INTERNAL_ERROR", 500));
            }
        });
}

json JsonBody(const HttpRequest& request, const char* code) {
    // With exceptions turned off, a parse failure gives a discarded value, which is not an object.
    // Broken JSON, an empty body and a bare array therefore all end in the same 400 with the
    // caller's code.
    json body = json::parse(request.body(), nullptr, false);
    if (!body.is_object()) throw HttpError(400, code);
    return body;
}

// A missing field and one of another type fail alike; an empty string passes, and the caller has
// to deal with it.
std::string StringField(const json& body, const char* name, const char* code) {
    auto found = body.find(name);
    if (found == body.end() || !found->is_string()) throw HttpError(400, code);
    return found->get<std::string>();
}

}  // namespace

// The status goes out twice, as the HTTP status and as "code" in the body, and the code text
// appears both as the message and in the one-element error list.
HttpResponse AuthApi::Failure(const std::string& code, int status) {
    return Reply::Json(
        status,
        json{
            {"error",
             {{"code", status},
              {"message", code},
              {"errors",
               json::array({{{"message", code}, {"domain", "global"}, {"reason", "invalid"}}})}}}});
}

bool AuthApi::Handle(HttpRequest& request, const Url& url,
                     const std::shared_ptr<HttpSession>& session) {
    const std::string& path = url.path();
    void (AuthApi::*handler)(const HttpRequest&, const std::shared_ptr<HttpSession>&) = nullptr;
    if (path == "/idp/v1/accounts") handler = &AuthApi::CreateAccount;
    if (path == "/idp/v1/token") handler = &AuthApi::PlatformToken;
    if (path == "/v1/accounts:signInWithIdp") handler = &AuthApi::SignInWithIdp;
    if (path == "/v1/token") handler = &AuthApi::Refresh;
    if (!handler) return false;
    // Tested after the path, so a foreign path returns false whatever its method. This throw is
    // outside the try and goes to Handle's caller, not through Failure.
    if (request.method() != http::verb::post) throw HttpError(405, "Method not allowed");
    try {
        (this->*handler)(request, session);
    } catch (const HttpError& e) {
        session->Reply(Failure(e.what(), e.status()));
    }
    return true;
}

void AuthApi::CreateAccount(const HttpRequest&, const std::shared_ptr<HttpSession>& session) {
    int64_t now = c_.clock.NowSeconds();
    // Asked before the job is queued, so a refused address costs no database write.
    if (!c_.accountsCreated.Admit(session->address(), now)) {
        throw HttpError(429, "TOO_MANY_ATTEMPTS_TRY_LATER");
    }
    SubmitAnswer(c_, session, [now](Connection& connection) {
        // The reply carries the one clear copy of the secret, since the store keeps just its
        // salted hash.
        auto account = AccountStore(connection.sql()).Create(now);
        return Reply::Json(200, json{{"account", account.account}, {"secret", account.secret}});
    });
}

void AuthApi::PlatformToken(const HttpRequest& request,
                            const std::shared_ptr<HttpSession>& session) {
    json body = JsonBody(request, "INVALID_CREDENTIALS");
    std::string account = StringField(body, "account", "INVALID_CREDENTIALS");
    std::string secret = StringField(body, "secret", "INVALID_CREDENTIALS");
    int64_t now = c_.clock.NowSeconds();
    // Comes before the secret is looked at, so while an account must wait even the right secret
    // gets 429.
    if (!c_.signIns.MayTry(account, now)) throw HttpError(429, "TOO_MANY_ATTEMPTS_TRY_LATER");
    bool valid = c_.db.Read([&](Connection& connection) {
        return AccountStore(connection.sql()).CheckSecret(account, secret);
    });
    if (!valid) {
        // Unknown accounts are counted here too, because CheckSecret returns false for them, and
        // they get the same answer as a wrong secret.
        c_.signIns.Failed(account, now);
        throw HttpError(400, "INVALID_CREDENTIALS");
    }
    c_.signIns.Succeeded(account);
    // The token names the platform account in "sub", not a cloud user. Its type "idp" is what
    // SignInWithIdp asks for in Verify.
    std::string token =
        c_.signer.Sign({{"sub", account}}, "idp", now, ServiceContext::kTokenLifetime);
    session->Reply(Reply::Json(
        200,
        json{{"id_token", token}, {"expires_in", std::to_string(ServiceContext::kTokenLifetime)}}));
}

json AuthApi::IdTokenAnswer(const std::string& uid) const {
    // Reads the clock itself, so the token's lifetime starts when the job signs it, not when the
    // request came in. The keys are spelled for SignInWithIdp; Refresh copies the values under its
    // own names.
    return {{"idToken", c_.signer.Sign({{"uid", uid}}, "id", c_.clock.NowSeconds(),
                                       ServiceContext::kTokenLifetime)},
            {"expiresIn", std::to_string(ServiceContext::kTokenLifetime)}};
}

void AuthApi::SignInWithIdp(const HttpRequest& request,
                            const std::shared_ptr<HttpSession>& session) {
    json body = JsonBody(request, "INVALID_IDP_RESPONSE");
    std::string postBody = StringField(body, "postBody", "INVALID_IDP_RESPONSE");
    // The JSON field holds a form of its own, such as "id_token=...&providerId=google.com", so the
    // body is decoded twice.
    Url::Params fields = Url::ParseForm(postBody);
    auto idToken = Url::Find(fields, "id_token");
    auto provider = Url::Find(fields, "providerId");
    if (!idToken || !provider || *provider != "google.com") {
        throw HttpError(400, "INVALID_IDP_RESPONSE");
    }
    json claims;
    int64_t now = c_.clock.NowSeconds();
    // Asking for type "idp" keeps out the "id" tokens that IdTokenAnswer signs with the same key;
    // they come back as Invalid.
    switch (c_.signer.Verify(*idToken, "idp", now, &claims)) {
        case TokenSigner::Check::Expired:
            throw HttpError(400, "TOKEN_EXPIRED");
        case TokenSigner::Check::Invalid:
            throw HttpError(400, "INVALID_IDP_RESPONSE");
        case TokenSigner::Check::Valid:
            break;
    }
    // Verify vouches for the signature, type and expiry, but does not look at "sub".
    if (!claims.contains("sub") || !claims["sub"].is_string()) {
        throw HttpError(400, "INVALID_IDP_RESPONSE");
    }
    std::string account = claims["sub"].get<std::string>();
    // The job may run after this handler returns, so account and now are captured by value. It
    // also holds this, so the AuthApi must outlive the queued jobs.
    SubmitAnswer(c_, session, [this, account, now](Connection& connection) {
        AccountStore accounts(connection.sql());
        // A signed token can name an account that has no row. Without this test UserOf would throw
        // SqliteError, and the client would see a 500.
        if (!accounts.Exists(account)) throw HttpError(400, "USER_DISABLED");
        auto user = accounts.UserOf(account, now);
        json answer = IdTokenAnswer(user.uid);
        answer["localId"] = user.uid;
        answer["refreshToken"] =
            accounts.NewRefreshToken(user.uid, now, c_.limits.refreshTokenSeconds);
        answer["providerId"] = "google.com";
        answer["isNewUser"] = user.isNew;
        return Reply::Json(200, answer);
    });
}

void AuthApi::Refresh(const HttpRequest& request, const std::shared_ptr<HttpSession>& session) {
    Url::Params fields = Url::ParseForm(request.body());
    auto grant = Url::Find(fields, "grant_type");
    auto refreshToken = Url::Find(fields, "refresh_token");
    if (!grant || *grant != "refresh_token") throw HttpError(400, "INVALID_GRANT_TYPE");
    if (!refreshToken || refreshToken->empty()) throw HttpError(400, "MISSING_REFRESH_TOKEN");
    int64_t now = c_.clock.NowSeconds();
    std::string used = *refreshToken;
    SubmitAnswer(c_, session, [this, used, now](Connection& connection) {
        AccountStore accounts(connection.sql());
        int64_t lifetime = c_.limits.refreshTokenSeconds;
        // Taking the old token and making the new one share a job. If a client sends the same
        // token again later, its row is gone and the answer is INVALID_REFRESH_TOKEN. The new
        // token is dated now, so each refresh starts a full lifetime.
        auto uid = accounts.TakeRefreshToken(used, now, lifetime);
        if (!uid) throw HttpError(400, "INVALID_REFRESH_TOKEN");
        json token = IdTokenAnswer(*uid);
        return Reply::Json(200,
                           json{{"id_token", token["idToken"]},
                                {"refresh_token", accounts.NewRefreshToken(*uid, now, lifetime)},
                                {"expires_in", token["expiresIn"]},
                                {"token_type", "Bearer"},
                                {"user_id", *uid}});
    });
}

}  // namespace cloud
