#pragma once
// The sign-in endpoints: platform accounts (/idp/v1/...), and the cloud's sign-in with the
// platform's id token and its refresh (/v1/...).

#include <memory>

#include "cloud/ServiceContext.h"
#include "cloud/http/HttpSession.h"
#include "cloud/http/Url.h"

namespace cloud {

class AuthApi {
  public:
    explicit AuthApi(ServiceContext& context) : c_(context) {}

    // True when the path is one of ours (and the request has been answered).
    bool Handle(HttpRequest& request, const Url& url, const std::shared_ptr<HttpSession>& session);

    // {"error": {"code": 400, "message": CODE, "errors": [...]}}
    static HttpResponse Failure(const std::string& code, int status = 400);

  private:
    void CreateAccount(const HttpRequest& request, const std::shared_ptr<HttpSession>& session);
    void PlatformToken(const HttpRequest& request, const std::shared_ptr<HttpSession>& session);
    void SignInWithIdp(const HttpRequest& request, const std::shared_ptr<HttpSession>& session);
    void Refresh(const HttpRequest& request, const std::shared_ptr<HttpSession>& session);
    json IdTokenAnswer(const std::string& uid) const;

    ServiceContext& c_;
};

}  // namespace cloud
