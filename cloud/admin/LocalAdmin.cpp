#include "cloud/admin/LocalAdmin.h"

#include <cstdio>
#include <stdexcept>

#include "cloud/HttpError.h"
#include "cloud/admin/ActionCalls.h"
#include "cloud/rules/Rules.h"

namespace cloud {

LocalAdmin::LocalAdmin(const std::string& dataDir, const std::string& rulesPath, std::string actor)
    : dir_(dataDir), actor_(std::move(actor)) {
    Rules rules = rulesPath.empty() ? Rules::Builtin() : Rules::FromFile(rulesPath);
    db_ = std::make_unique<Database>(dir_.DatabaseFile(), rules.Indexes());
    actions_ = std::make_unique<OperatorActions>(
        *db_, clock_, [](const AuditEntry& entry, const TreeChange&, Connection&) {
            std::fprintf(stderr, "%s\n", entry.LogLine().dump().c_str());
        });
}

nlohmann::json LocalAdmin::Call(const std::string& action, const nlohmann::json& args) {
    try {
        return ActionCalls::Run(*actions_, actor_, action, args);
    } catch (const HttpError& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace cloud
