#pragma once
// Operators' endpoints, with the header X-Admin-Key; off when no key is set.
//  - POST /admin/action/<name> {"actor", "args"}: an operator action (ActionCalls).
//  - /admin/db/<path>.json: the database without rules. Reads take the protocol's queries and
//    streams; writes are the action tree.write in the name of the header X-Admin-Actor.

#include <memory>

#include "cloud/DatabaseApi.h"
#include "cloud/admin/OperatorActions.h"

namespace cloud {

class AdminApi {
  public:
    AdminApi(ServiceContext& context, DatabaseApi& database)
        : c_(context), database_(database), actions_(OperatorActions::ForService(context)) {}
    bool Handle(HttpRequest& request, const Url& url, const std::shared_ptr<HttpSession>& session);

    OperatorActions& actions() { return actions_; }

  private:
    void RunAction(const HttpRequest& request, const std::string& name,
                   const std::shared_ptr<HttpSession>& session);
    void WriteTree(const HttpRequest& request, const std::string& treePath,
                   const std::shared_ptr<HttpSession>& session);

    ServiceContext& c_;
    DatabaseApi& database_;
    OperatorActions actions_;
};

}  // namespace cloud
