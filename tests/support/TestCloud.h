#pragma once
// A changgo-cloud service on a loopback port in a fresh folder, with a client and the requests
// tests repeat: signing a player up, and operator writes that skip the rules. The cloud's tests
// and the game's online tests both use it.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "cloud/Service.h"
#include "cloud/http/HttpClient.h"

namespace cloudtest {

using json = nlohmann::json;

// A folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

struct Player {
    std::string account, secret, uid, idToken, refreshToken;
};

class TestCloud {
  public:
    static constexpr const char* kAdminKey = "test-admin-key-0123456789";

    // options.dataDir, when empty, is a fresh folder of this object; the admin key is kAdminKey
    // unless options name another.
    explicit TestCloud(cloud::ServiceOptions options = {});
    ~TestCloud();

    // Stops the service and starts it again on the same folder and port with other options.
    void Restart(cloud::ServiceOptions options);
    // Stops the service, as when the network is gone; Restart brings it back.
    void Stop();

    cloud::HttpClient& client() { return *client_; }
    const std::string& base() const { return base_; }
    uint16_t port() const { return port_; }
    const std::string& dataDir() const { return options_.dataDir; }

    cloud::HttpClient::Answer Send(const std::string& method, const std::string& target,
                                   const std::string& body = {});
    // A database request as a player (token may be empty for anonymous).
    cloud::HttpClient::Answer Db(const std::string& method, const std::string& path,
                                 const std::string& token, const std::string& body = {},
                                 const std::string& query = {});
    // Operators' write or read of the tree; fails the test when the server refuses it.
    json AdminPut(const std::string& path, const json& value);
    json AdminGet(const std::string& path);

    // A platform account, signed in to the cloud.
    Player SignUp();

  private:
    void Start();

    std::unique_ptr<TempDir> ownDir_;
    cloud::ServiceOptions options_;
    std::unique_ptr<cloud::Service> service_;
    std::unique_ptr<cloud::HttpClient> client_;
    std::string base_;
    uint16_t port_ = 0;
};

// A rules file in a folder: everything readable and writable, with the indexes tests query.
std::string WriteOpenRules(const std::string& folder);

}  // namespace cloudtest
