/*
 * Runs a cloud service inside the test process and speaks to it over HTTP through one client. The
 * constructor fills in missing options and starts the service; the request helpers then go through
 * that client, which exists only between a start and the next stop. The options, folder and port
 * outlive a stop, so a restart meets the same data at the same address. Sign-up chains three
 * requests, each feeding the next.
 */
#include "tests/support/TestCloud.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/http/UrlEncoding.h"

namespace cloudtest {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "changgo-cloud-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string and afterwards
    // holds the real folder name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal here instead of throwing out of a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestCloud::TestCloud(cloud::ServiceOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        ownDir_ = std::make_unique<TempDir>();
        options_.dataDir = ownDir_->path() + "/data";
    }
    if (options_.adminKey.empty()) options_.adminKey = kAdminKey;
    if (options_.threads == 0) options_.threads = 2;
    Start();
}

TestCloud::~TestCloud() {
    Stop();
}

void TestCloud::Stop() {
    // Until the next start client_ is null, and the request helpers dereference it unchecked.
    client_.reset();
    service_.reset();
}

void TestCloud::Start() {
    // A restart keeps the port, so the clients that know it find the service again.
    options_.listen = "127.0.0.1:" + std::to_string(port_);
    // On the first start port_ is 0, which lets the system pick a free port; the one returned is
    // kept for later starts.
    service_ = std::make_unique<cloud::Service>(options_);
    port_ = service_->Start();
    base_ = service_->BaseUrl();
    client_ = std::make_unique<cloud::HttpClient>(base_, std::chrono::seconds(20));
}

void TestCloud::Restart(cloud::ServiceOptions options) {
    Stop();
    // Whatever folder the caller names is replaced by the current one, so the data carries over.
    options.dataDir = options_.dataDir;
    if (options.adminKey.empty()) options.adminKey = kAdminKey;
    if (options.threads == 0) options.threads = 2;
    options_ = std::move(options);
    Start();
}

cloud::HttpClient::Answer TestCloud::Send(const std::string& method, const std::string& target,
                                          const std::string& body) {
    return client_->Send(method, target, body);
}

cloud::HttpClient::Answer TestCloud::Db(const std::string& method, const std::string& path,
                                        const std::string& token, const std::string& body,
                                        const std::string& query) {
    std::string target = "/";
    size_t start = 0;
    while (start < path.size()) {
        // Segments are encoded one by one to keep the slashes as separators: "a/b" adds "a", then
        // "/" and "b", giving "/a/b.json". An empty path gives "/.json", the root.
        size_t slash = path.find('/', start);
        if (start) target += "/";
        target += engine::UrlEncode(
            path.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    target += ".json";
    // Token and query go in as given, so the caller encodes them: token "T" with query "x=1" gives
    // "?auth=T&x=1".
    std::string params =
        token.empty() ? query : "auth=" + token + (query.empty() ? "" : "&" + query);
    if (!params.empty()) target += "?" + params;
    return client_->Send(method, target, body);
}

json TestCloud::AdminPut(const std::string& path, const json& value) {
    auto answer = client_->Send("PUT", "/admin/db/" + path + ".json", value.dump(),
                                {{"X-Admin-Key", options_.adminKey}});
    EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
    // With exceptions off, a body that is not JSON yields a discarded value, so the test continues
    // past the failed expectation.
    return json::parse(answer.body, nullptr, false);
}

json TestCloud::AdminGet(const std::string& path) {
    auto answer = client_->Send("GET", "/admin/db/" + path + ".json", {},
                                {{"X-Admin-Key", options_.adminKey}});
    EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
    return json::parse(answer.body, nullptr, false);
}

// Statuses are not checked; a reply that is not JSON or lacks a field throws from parse or at.
Player TestCloud::SignUp() {
    Player player;
    auto made = json::parse(client_->Send("POST", "/idp/v1/accounts").body);
    player.account = made.at("account");
    player.secret = made.at("secret");
    auto idp =
        json::parse(client_
                        ->Send("POST", "/idp/v1/token",
                               json{{"account", player.account}, {"secret", player.secret}}.dump())
                        .body);
    json request = {{"postBody", "id_token=" + idp.at("id_token").get<std::string>() +
                                     "&providerId=google.com"},
                    {"requestUri", "http://localhost"},
                    {"returnSecureToken", true}};
    auto signedIn = json::parse(
        client_->Send("POST", "/v1/accounts:signInWithIdp?key=test", request.dump()).body);
    player.uid = signedIn.at("localId");
    player.idToken = signedIn.at("idToken");
    player.refreshToken = signedIn.at("refreshToken");
    return player;
}

std::string WriteOpenRules(const std::string& folder) {
    std::string path = folder + "/open.rules.json";
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << R"({"rules": {
        ".read": true, ".write": true,
        "scores": {".indexOn": [".value"]},
        "people": {".indexOn": ["age", "name/last"]},
        "boards": {"$board": {".indexOn": ".value"}},
        "nested": {".indexOn": ".value", "$inner": {".indexOn": ".value"}}
    }})";
    return path;
}

}  // namespace cloudtest
