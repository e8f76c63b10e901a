#pragma once
// Operators' endpoints, with the header X-Admin-Key: /admin/db/<path>.json (the database
// without rules) and POST /admin/mail {"code", "text", "expiry"}. Off when no key is set.

#include <memory>

#include "cloud/DatabaseApi.h"

namespace cloud {

class AdminApi {
  public:
    AdminApi(ServiceContext& context, DatabaseApi& database) : c_(context), database_(database) {}
    bool Handle(HttpRequest& request, const Url& url, const std::shared_ptr<HttpSession>& session);

  private:
    void AddMail(const HttpRequest& request, const std::shared_ptr<HttpSession>& session);

    ServiceContext& c_;
    DatabaseApi& database_;
};

}  // namespace cloud
