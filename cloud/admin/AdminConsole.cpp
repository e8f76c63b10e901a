/*
 * Chooses which implementation of the abstract console a caller gets, one given a server's URL and
 * key or one given a data folder. Callers own the result and use it through AdminConsole alone,
 * whose virtual destructor frees either kind.
 */
#include "cloud/admin/AdminConsole.h"

#include "cloud/admin/LocalAdmin.h"
#include "cloud/admin/RemoteAdmin.h"

namespace cloud {

std::unique_ptr<AdminConsole> AdminConsole::Remote(const std::string& baseUrl,
                                                   const std::string& adminKey,
                                                   const std::string& actor) {
    return std::make_unique<RemoteAdmin>(baseUrl, adminKey, actor);
}

std::unique_ptr<AdminConsole> AdminConsole::Local(const std::string& dataDir,
                                                  const std::string& rulesPath,
                                                  const std::string& actor) {
    return std::make_unique<LocalAdmin>(dataDir, rulesPath, actor);
}

}  // namespace cloud
