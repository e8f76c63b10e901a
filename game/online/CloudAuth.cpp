#include "game/online/CloudAuth.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/http/UrlEncoding.h"

namespace game {

namespace {

// Tokens last an hour; renewing after 45 minutes leaves room for slow answers.
constexpr auto kRefreshAfter = std::chrono::minutes(45);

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

CloudAuth::~CloudAuth() {
    *alive_ = false;
    for (auto id : outstanding_) http_.Cancel(id);
}

void CloudAuth::Post(const std::string& url, engine::HttpRequest request,
                     std::function<void(const engine::HttpResponse&)> onAnswer) {
    request.url = url;
    request.method = "POST";
    auto id = std::make_shared<engine::Http::RequestId>(0);
    *id = http_.Send(std::move(request), [this, id, alive = alive_, onAnswer = std::move(onAnswer)](
                                             const engine::HttpResponse& r) {
        if (!*alive) return;
        outstanding_.erase(*id);
        onAnswer(r);
    });
    outstanding_.insert(*id);
}

bool CloudAuth::ReadAccountFile(bool& missing) {
    std::error_code ec;
    missing = !std::filesystem::exists(accountFile_, ec);
    if (missing) return false;
    std::ifstream in(accountFile_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto j = nlohmann::json::parse(text.str(), nullptr, false);
    account_ = Text(j, "account");
    secret_ = Text(j, "secret");
    return !account_.empty() && !secret_.empty();
}

// Written beside the old file and renamed over it, readable by the owner only: the secret is
// the account's password.
bool CloudAuth::WriteAccountFile() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path(accountFile_);
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, ec);
        out << nlohmann::json{{"account", account_}, {"secret", secret_}}.dump();
        out.flush();
        if (!out) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

void CloudAuth::PlatformSignIn(OnDone onDone) {
    bool missing = false;
    if (ReadAccountFile(missing)) {
        RequestPlatformToken(std::move(onDone));
        return;
    }
    if (!missing) {
        onDone(false);
        return;
    }
    Post(authBase_ + "/idp/v1/accounts",
         engine::HttpRequest::Json("POST", "", nlohmann::json::object()),
         [this, onDone = std::move(onDone)](const engine::HttpResponse& r) {
             const auto j = ParseObject(r);
             account_ = Text(j, "account");
             secret_ = Text(j, "secret");
             if (account_.empty() || secret_.empty() || !WriteAccountFile()) {
                 onDone(false);
                 return;
             }
             RequestPlatformToken(onDone);
         });
}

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
             if (uid.empty() || token.empty()) {
                 onDone(false);
                 return;
             }
             uid_ = uid;
             idToken_ = token;
             refreshToken_ = Text(j, "refreshToken");
             isNewUser_ = j.contains("isNewUser") && j["isNewUser"].is_boolean() &&
                          j["isNewUser"].get<bool>();
             tokenTime_ = std::chrono::steady_clock::now();
             onDone(true);
         });
}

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
             if (const std::string next = Text(j, "refresh_token"); !next.empty())
                 refreshToken_ = next;
             tokenTime_ = std::chrono::steady_clock::now();
             onDone(true);
         });
}

bool CloudAuth::NeedsRefresh() const {
    return !idToken_.empty() && std::chrono::steady_clock::now() - tokenTime_ > kRefreshAfter;
}

}  // namespace game
