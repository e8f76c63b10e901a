/*
 * Signs the machine in over HTTP and keeps the resulting tokens. PlatformSignIn must succeed
 * before CloudSignIn, which sends the platform token, and CloudSignIn before Refresh, which sends
 * the refresh token. The requests go through Post, which tracks them so that the destructor can
 * cancel those still open. Helpers turn bad answers into empty strings, so the handlers detect
 * failure by testing for an empty field.
 */
#include "game/online/CloudAuth.h"

#include <nlohmann/json.hpp>

#include "engine/http/UrlEncoding.h"
#include "game/online/AccountFile.h"

namespace game {

namespace {

// Tokens last an hour; renewing after 45 minutes leaves room for slow answers.
constexpr auto kRefreshAfter = std::chrono::minutes(45);

// A failed status, broken JSON and JSON that is no object all become null, from which Text reads
// "".
nlohmann::json ParseObject(const engine::HttpResponse& r) {
    if (!r.ok()) return nullptr;
    auto j = nlohmann::json::parse(r.body, nullptr, false);
    return j.is_object() ? j : nlohmann::json(nullptr);
}

// The string member of an answer, or "" when it is absent or of another type.
std::string Text(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return "";
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

CloudAuth::CloudAuth(engine::Http& http, std::string authBaseUrl, std::string apiKey,
                     std::string accountFile)
    : http_(http),
      authBase_(std::move(authBaseUrl)),
      apiKey_(std::move(apiKey)),
      accountFile_(std::move(accountFile)) {
    while (!authBase_.empty() && authBase_.back() == '/') authBase_.pop_back();
}

// The flag is cleared before cancelling, so a callback that still runs returns before it touches a
// member.
CloudAuth::~CloudAuth() {
    *alive_ = false;
    for (auto id : outstanding_) http_.Cancel(id);
}

// Overrides the request's URL and method, which is why callers may leave the URL empty.
void CloudAuth::Post(const std::string& url, engine::HttpRequest request,
                     std::function<void(const engine::HttpResponse&)> onAnswer) {
    request.url = url;
    request.method = "POST";
    // Send returns the id only after the callback has been built, so both share a box that is
    // filled afterwards.
    auto id = std::make_shared<engine::Http::RequestId>(0);
    *id = http_.Send(std::move(request), [this, id, alive = alive_, onAnswer = std::move(onAnswer)](
                                             const engine::HttpResponse& r) {
        // The callback holds its own share of the flag, so it can be read even when this object is
        // gone. It has to be tested before any member is used.
        if (!*alive) return;
        outstanding_.erase(*id);
        onAnswer(r);
    });
    outstanding_.insert(*id);
}

void CloudAuth::PlatformSignIn(OnDone onDone) {
    AccountFile kept;
    const AccountRead read = ReadAccountFile(accountFile_, kept);
    if (read == AccountRead::Read) {
        account_ = kept.account;
        secret_ = kept.secret;
        // Brings the copy and the device kept with the account up to date.
        if (!deviceId_.empty()) kept.device = deviceId_;
        // The result is not needed: the account has already been read, and sign-in goes on either
        // way.
        WriteAccountFile(accountFile_, kept);
        RequestPlatformToken(std::move(onDone));
        return;
    }
    // Creating an account here would put a new one in place of the player's, so sign-in fails
    // instead. This is the one path that calls onDone before PlatformSignIn returns.
    if (read == AccountRead::Unreadable) {
        onDone(false);
        return;
    }
    Post(authBase_ + "/idp/v1/accounts",
         engine::HttpRequest::Json("POST", "", nlohmann::json::object()),
         [this, onDone = std::move(onDone)](const engine::HttpResponse& r) {
             const auto j = ParseObject(r);
             account_ = Text(j, "account");
             secret_ = Text(j, "secret");
             // The new account has to be on disk before it is used; otherwise the next run would
             // find no file and create another.
             if (account_.empty() || secret_.empty() ||
                 !WriteAccountFile(accountFile_, {account_, secret_, deviceId_})) {
                 onDone(false);
                 return;
             }
             RequestPlatformToken(onDone);
         });
}

// Needs account_ and secret_, which both paths of PlatformSignIn set beforehand. A failed answer
// empties platformToken_, so an older token does not stay behind.
void CloudAuth::RequestPlatformToken(OnDone onDone) {
    Post(authBase_ + "/idp/v1/token",
         engine::HttpRequest::Json("POST", "", {{"account", account_}, {"secret", secret_}}),
         [this, onDone = std::move(onDone)](const engine::HttpResponse& r) {
             platformToken_ = Text(ParseObject(r), "id_token");
             onDone(!platformToken_.empty());
         });
}

void CloudAuth::CloudSignIn(OnDone onDone) {
    const nlohmann::json body = {
        {"postBody", "id_token=" + engine::UrlEncode(platformToken_) + "&providerId=google.com"},
        {"requestUri", "http://localhost"},
        {"returnSecureToken", true}};
    Post(authBase_ + "/v1/accounts:signInWithIdp?key=" + engine::UrlEncode(apiKey_),
         engine::HttpRequest::Json("POST", "", body),
         [this, onDone = std::move(onDone)](const engine::HttpResponse& r) {
             const auto j = ParseObject(r);
             const std::string uid = Text(j, "localId"), token = Text(j, "idToken");
             // Members are assigned only after this check, so a failed sign-in leaves the earlier
             // uid and tokens as they were.
             if (uid.empty() || token.empty()) {
                 onDone(false);
                 return;
             }
             uid_ = uid;
             idToken_ = token;
             refreshToken_ = Text(j, "refreshToken");
             // Presence and type are tested first, because indexing a const object by an absent
             // key is undefined and get would throw on another type.
             isNewUser_ = j.contains("isNewUser") && j["isNewUser"].is_boolean() &&
                          j["isNewUser"].get<bool>();
             tokenTime_ = std::chrono::steady_clock::now();
             onDone(true);
         });
}

// Sends a form instead of JSON, and the answer names its fields "id_token" and "refresh_token",
// unlike CloudSignIn's "idToken" and "refreshToken". On failure the old tokens and their time
// stay.
void CloudAuth::Refresh(OnDone onDone) {
    engine::HttpRequest form = engine::HttpRequest::PostForm(
        "", {{"grant_type", "refresh_token"}, {"refresh_token", refreshToken_}});
    Post(authBase_ + "/v1/token?key=" + engine::UrlEncode(apiKey_), std::move(form),
         [this, onDone = std::move(onDone)](const engine::HttpResponse& r) {
             const auto j = ParseObject(r);
             const std::string token = Text(j, "id_token");
             if (token.empty()) {
                 onDone(false);
                 return;
             }
             idToken_ = token;
             // An answer without a new refresh token keeps the current one for the next renewal.
             if (const std::string next = Text(j, "refresh_token"); !next.empty())
                 refreshToken_ = next;
             tokenTime_ = std::chrono::steady_clock::now();
             onDone(true);
         });
}

// False until a sign-in has brought a token. With one, 45 minutes exactly is still false and 46 is
// true; the steady clock is not moved by changes to the system time.
bool CloudAuth::NeedsRefresh() const {
    return !idToken_.empty() && std::chrono::steady_clock::now() - tokenTime_ > kRefreshAfter;
}

}  // namespace game
