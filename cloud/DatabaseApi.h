#pragma once
// The realtime database's REST and streaming endpoints: /<path>.json.

#include <memory>

#include "cloud/ServiceContext.h"
#include "cloud/http/HttpSession.h"
#include "cloud/http/Url.h"
#include "cloud/store/DbRequest.h"

namespace cloud {

class DatabaseApi {
  public:
    explicit DatabaseApi(ServiceContext& context) : c_(context) {}

    // path is the target's path without ".json". Operators (asOperator) skip the rules; they
    // only read here.
    void Handle(HttpRequest& request, const Url& url, const std::string& path,
                const std::shared_ptr<HttpSession>& session, bool asOperator);

    // The answer's text for a read of the tree as the request asks (plain, shallow or ordered
    // query, whose children are written in query order).
    static std::string Read(Connection& connection, const TreePath& path, const DbRequest& options);

  private:
    void Get(const TreePath& path, const DbRequest& options, const AuthInfo& auth,
             const std::shared_ptr<HttpSession>& session, bool asOperator);
    void Stream(const TreePath& path, const AuthInfo& auth,
                const std::shared_ptr<HttpSession>& session, bool asOperator);
    void Write(HttpRequest& request, const TreePath& path, const DbRequest& options,
               const AuthInfo& auth, const std::shared_ptr<HttpSession>& session);

    ServiceContext& c_;
};

}  // namespace cloud
