#pragma once

#include "cloud/admin/AdminConsole.h"
#include "cloud/http/HttpClient.h"

namespace cloud {

// The console against a running server's /admin endpoints.
class RemoteAdmin : public AdminConsole {
  public:
    RemoteAdmin(const std::string& baseUrl, std::string adminKey);
    std::string AddMail(const std::string& code, const std::string& text,
                        const std::string& expiry) override;

  protected:
    nlohmann::json Send(const std::string& method, const std::string& path,
                        const nlohmann::json& body) override;

  private:
    nlohmann::json Call(const std::string& method, const std::string& target,
                        const std::string& body);

    HttpClient client_;
    std::string key_;
};

}  // namespace cloud
