#pragma once
// The operator console at /console/, on the service's own port; off when no admin key is set.
//
//  - GET /console/ and its scripts and style (ConsoleFiles): the pages, which need no network
//    beyond this service.
//  - POST /console/api/signin {"key", "name"}: the admin key signs a browser in under the name
//    the audit trail shows. The session rides in a cookie that scripts cannot read (HttpOnly),
//    that no other site's page sends (SameSite=Strict) and that expires. Wrong keys from one
//    address slow its next tries down and then lock it out for a while (SignInGuard, with the
//    service's limits for sign-ins), and each is logged.
//  - GET /console/api/session: {"name", "csrf", "expires"} of the signed-in browser.
//  - POST /console/api/signout, POST /console/api/action/<name> {"args"}: need the session and
//    the header X-CSRF-Token with its token. The actions are the operators' actions of
//    changgo-cloud admin, run through the same calls (RunAction), in the session's name.
//  - GET /console/api/figures: the live figures; GET /console/api/reports and
//    GET /console/reports/<name>: the balance reports of the reports folder.
// Every answer forbids framing, sniffing and caching; pages may load scripts and styles only
// from here, and reports run sandboxed, apart from the console's origin.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "cloud/auth/SignInGuard.h"
#include "cloud/console/ConsoleFiles.h"
#include "cloud/console/ConsoleSessions.h"
#include "cloud/http/HttpSession.h"
#include "cloud/http/Url.h"

namespace cloud {

struct ServiceContext;

class ConsoleApi {
  public:
    using RunAction = std::function<nlohmann::json(
        const std::string& actor, const std::string& name, const nlohmann::json& args)>;
    using Figures = std::function<nlohmann::json()>;

    ConsoleApi(ServiceContext& context, ConsoleFiles files, RunAction runAction, Figures figures);

    // False for a path outside /console.
    bool Handle(HttpRequest& request, const Url& url, const std::shared_ptr<HttpSession>& session);

    static constexpr const char* kCookie = "changgo_console";
    // The actions a console may run; writing the raw tree stays with the command line.
    static bool IsConsoleAction(const std::string& name);

  private:
    HttpResponse Answer(HttpRequest& request, const Url& url, const std::string& address);
    HttpResponse SignIn(const HttpRequest& request, const std::string& address);
    // The request's session; throws HttpError 401 without a live one.
    ConsoleSession SessionOf(const HttpRequest& request) const;
    // Throws HttpError 403 unless the request is a change the page itself sent.
    static void CheckChange(const HttpRequest& request, const ConsoleSession& session);
    void LogEvent(nlohmann::json fields) const;

    ServiceContext& c_;
    ConsoleFiles files_;
    RunAction runAction_;
    Figures figures_;
    mutable ConsoleSessions sessions_;
    SignInGuard throttle_;  // by address
};

}  // namespace cloud
