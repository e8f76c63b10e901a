#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/http/Http.h"

namespace game {

// The two sign-in steps of a desktop machine. The platform account is kept in a file of the
// player's profile ({"account", "secret"}, created on the first run) and yields an id token;
// the cloud's account service turns that token into the account's uid and database token.
class CloudAuth {
  public:
    using OnDone = std::function<void(bool ok)>;

    CloudAuth(engine::Http& http, std::string authBaseUrl, std::string apiKey,
              std::string accountFile);
    ~CloudAuth();
    CloudAuth(const CloudAuth&) = delete;
    CloudAuth& operator=(const CloudAuth&) = delete;

    // The device identifier kept with the account, from which a damaged device-id file is
    // repaired; "" leaves the one kept as it is.
    void KeepDeviceId(std::string id) { deviceId_ = std::move(id); }
    // Reads the account file (creating the account and the file when there is none), then
    // fetches the platform id token. A file that cannot be read is restored from its copy; with no
    // usable copy it is left alone and fails.
    void PlatformSignIn(OnDone onDone);
    // Signs in to the cloud with the platform id token.
    void CloudSignIn(OnDone onDone);
    // Renews the database token with the refresh token.
    void Refresh(OnDone onDone);
    // Whether the database token is old enough to be renewed (it lasts an hour).
    bool NeedsRefresh() const;

    const std::string& uid() const { return uid_; }
    const std::string& idToken() const { return idToken_; }
    bool isNewUser() const { return isNewUser_; }
    const std::string& accountFile() const { return accountFile_; }

  private:
    void Post(const std::string& url, engine::HttpRequest request,
              std::function<void(const engine::HttpResponse&)> onAnswer);
    void RequestPlatformToken(OnDone onDone);

    engine::Http& http_;
    std::string authBase_;
    std::string apiKey_;
    std::string accountFile_;
    std::string deviceId_;
    std::string account_, secret_, platformToken_;
    std::string uid_, idToken_, refreshToken_;
    bool isNewUser_ = false;
    std::chrono::steady_clock::time_point tokenTime_{};
    std::set<engine::Http::RequestId> outstanding_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
