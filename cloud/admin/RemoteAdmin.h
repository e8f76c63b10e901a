#pragma once

#include "cloud/admin/AdminConsole.h"
#include "cloud/http/HttpClient.h"

namespace cloud {

// The console against a running server's /admin/action endpoint.
class RemoteAdmin : public AdminConsole {
  public:
    RemoteAdmin(const std::string& baseUrl, std::string adminKey, std::string actor);
    nlohmann::json Call(const std::string& action, const nlohmann::json& args) override;

  private:
    HttpClient client_;
    std::string key_;
    std::string actor_;
};

}  // namespace cloud
