#pragma once

#include <memory>

#include "cloud/Clock.h"
#include "cloud/DataDir.h"
#include "cloud/admin/AdminConsole.h"
#include "cloud/admin/OperatorActions.h"
#include "cloud/store/Database.h"

namespace cloud {

// The console on a stopped server's data folder (it takes the folder's lock). Each change is
// also told on standard error, as the server logs it.
class LocalAdmin : public AdminConsole {
  public:
    LocalAdmin(const std::string& dataDir, const std::string& rulesPath, std::string actor);
    nlohmann::json Call(const std::string& action, const nlohmann::json& args) override;

  private:
    DataDir dir_;
    Clock clock_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<OperatorActions> actions_;
    std::string actor_;
};

}  // namespace cloud
