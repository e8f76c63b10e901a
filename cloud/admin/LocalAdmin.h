#pragma once

#include <memory>

#include "cloud/DataDir.h"
#include "cloud/admin/AdminConsole.h"
#include "cloud/store/Database.h"
#include "cloud/store/PushId.h"

namespace cloud {

// The console on a stopped server's data folder (it takes the folder's lock).
class LocalAdmin : public AdminConsole {
  public:
    LocalAdmin(const std::string& dataDir, const std::string& rulesPath);
    std::string AddMail(const std::string& code, const std::string& text,
                        const std::string& expiry) override;

  protected:
    nlohmann::json Send(const std::string& method, const std::string& path,
                        const nlohmann::json& body) override;

  private:
    void LogWrite(const std::string& what, const std::string& path, size_t bytes);

    DataDir dir_;
    std::unique_ptr<Database> db_;
    PushId ids_;
};

}  // namespace cloud
