/*
 * Answers the requests under /console: pages, sign-in, live figures, reports and operators'
 * actions. Handle claims the path, has Answer build a response or throw, turns exceptions into
 * error answers and adds the protective headers to them all. Answer runs from open to guarded:
 * static files and sign-in need no session, SessionOf stands before the reads, and CheckChange
 * before sign-out and actions, so a new route's place in it decides what the route demands. SignIn
 * trades the admin key for a session cookie, asking the throttle first and telling it whether the
 * key was right.
 */
#include "cloud/console/ConsoleApi.h"

#include <cstdio>

#include "cloud/HttpError.h"
#include "cloud/ServiceContext.h"
#include "cloud/admin/OperatorActions.h"
#include "cloud/http/Reply.h"
#include "cloud/store/JsonTree.h"

namespace cloud {

namespace {

using json = nlohmann::json;

// Handle puts this on each answer that brings no policy of its own, JSON and errors included.
// Inline scripts and styles do not run under it, so the pages must keep theirs in files.
constexpr const char* kPagePolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
    "connect-src 'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'none'";
// A report is a page of its own with its scripts inline: sandboxed, it runs in an origin of its
// own and reaches nothing of the console's.
constexpr const char* kReportPolicy =
    "sandbox allow-scripts; default-src 'none'; script-src 'unsafe-inline'; "
    "style-src 'unsafe-inline'; img-src data:; frame-ancestors 'none'";
const std::string kApi = "/console/api/";
const std::string kAction = "/console/api/action/";
const std::string kReports = "/console/reports/";

// Walks the header from one ";" to the next and returns the first match, or an empty string when
// there is none. In "a=1; changgo_console=T" the first piece ends at 3, the next starts at 5 once
// its space is skipped, and "T" is returned.
std::string CookieOf(const HttpRequest& request, const std::string& name) {
    const std::string header(request[http::field::cookie]);
    size_t at = 0;
    while (at < header.size()) {
        size_t end = header.find(';', at);
        if (end == std::string::npos) end = header.size();
        size_t start = header.find_first_not_of(' ', at);
        // Comparing the "=" as well keeps a longer cookie name with the same beginning from
        // matching. A piece of spaces alone fails start < end.
        if (start < end && header.compare(start, name.size() + 1, name + "=") == 0)
            return header.substr(start + name.size() + 1, end - start - name.size() - 1);
        at = end + 1;
    }
    return {};
}

// Callers use body.value(), which throws a JSON type error on anything but an object; without this
// check a body such as [1] would end as a 500 instead of a 400.
json BodyOf(const HttpRequest& request) {
    json body = JsonTree::Parse(request.body());
    if (!body.is_object()) throw HttpError::BadRequest("the body is a JSON object");
    return body;
}

HttpResponse Json(int status, const json& body) {
    return Reply::Json(status, body);
}

}  // namespace

// Keeps a reference to the context, which must outlive this object.
ConsoleApi::ConsoleApi(ServiceContext& context, ConsoleFiles files, RunAction runAction,
                       Figures figures)
    : c_(context),
      files_(std::move(files)),
      runAction_(std::move(runAction)),
      figures_(std::move(figures)),
      throttle_(context.limits) {}

// Compares whole names, and Answer asks before it reads the body: an action missing from this list
// gets a 404 whatever its arguments.
bool ConsoleApi::IsConsoleAction(const std::string& name) {
    static const char* const kActions[] = {
        "server.onoff",       "server.version", "server.notice", "mail.list",  "mail.add",
        "mail.remove",        "mail.onoff",     "player.show",   "player.ban", "player.rankLimit",
        "player.resetReload", "board.read",     "audit.list",    "tree.get"};
    for (const char* action : kActions)
        if (name == action) return true;
    return false;
}

bool ConsoleApi::Handle(HttpRequest& request, const Url& url,
                        const std::shared_ptr<HttpSession>& session) {
    const std::string& path = url.path();
    // The slash in the prefix leaves a path such as "/consoles" to other handlers.
    if (path != "/console" && path.rfind("/console/", 0) != 0) return false;
    HttpResponse response;
    try {
        response = Answer(request, url, session->address());
    } catch (const HttpError& e) {
        // An HttpError's text goes to the client. The text of other exceptions goes to the log,
        // and the client sees a bare 500.
        response = Reply::Error(e.status(), e.what());
    } catch (const std::exception& e) {
        LogEvent({{"console", "fault"}, {"path", path}, {"what", e.what()}});
        response = Reply::Error(500, "Internal error");
    }
    response.set(http::field::cache_control, "no-store");
    response.set("X-Content-Type-Options", "nosniff");
    response.set("X-Frame-Options", "DENY");
    response.set("Referrer-Policy", "no-referrer");
    // A report arrives with its own policy, which must stay: the page policy would stop its inline
    // scripts.
    if (response["Content-Security-Policy"].empty())
        response.set("Content-Security-Policy", kPagePolicy);
    session->Reply(std::move(response));
    return true;
}

HttpResponse ConsoleApi::Answer(HttpRequest& request, const Url& url, const std::string& address) {
    // Comes before every route, so an empty configured key is not something a sign-in could be
    // compared with.
    if (c_.adminKey.empty()) throw HttpError(403, "The console is off: no admin key is set");
    const std::string& path = url.path();
    const bool get = request.method() == http::verb::get || request.method() == http::verb::head;
    if (path == "/console") {
        HttpResponse moved = Reply::Empty(308);
        moved.set(http::field::location, "/console/");
        return moved;
    }
    // Served without a session, because a browser has to load the sign-in page before it can have
    // one.
    if (path.rfind(kApi, 0) != 0 && path.rfind(kReports, 0) != 0) {
        if (!get) throw HttpError(405, "Method not allowed");
        auto file = files_.Static(path);
        if (!file) throw HttpError(404, "Not found");
        return Reply::Text(200, file->contentType, std::move(file->body));
    }
    if (path == kApi + "signin") {
        if (request.method() != http::verb::post) throw HttpError(405, "Method not allowed");
        return SignIn(request, address);
    }
    // Everything below needs a live session; a route placed above this line would be open to
    // anyone.
    const ConsoleSession session = SessionOf(request);
    if (get && path == kApi + "session") {
        return Json(
            200, {{"name", session.actor}, {"csrf", session.csrf}, {"expires", session.expires}});
    }
    if (get && path == kApi + "figures") return Json(200, figures_());
    if (get && path == kApi + "reports") {
        json list = json::array();
        for (const ReportFile& r : files_.Reports())
            list.push_back({{"name", r.name}, {"bytes", r.bytes}, {"modified", r.modified}});
        return Json(200, list);
    }
    if (get && path.rfind(kReports, 0) == 0) {
        // The rest of the path is passed on unchecked here; Report refuses whatever is not a plain
        // report name.
        auto page = files_.Report(path.substr(kReports.size()));
        if (!page) throw HttpError(404, "No such report");
        HttpResponse response = Reply::Text(200, "text/html; charset=utf-8", std::move(*page));
        response.set("Content-Security-Policy", kReportPolicy);
        return response;
    }
    // A GET that matched no route above ends here, so an unknown API path answers 405 to GET and
    // 404 to a POST that passes CheckChange.
    if (request.method() != http::verb::post) throw HttpError(405, "Method not allowed");
    CheckChange(request, session);
    if (path == kApi + "signout") {
        sessions_.Close(CookieOf(request, kCookie));
        HttpResponse response = Json(200, {{"signedOut", true}});
        // A browser replaces a cookie only under the same name and path, so these must match what
        // SignIn set. Max-Age=0 makes it drop the cookie at once.
        response.set(http::field::set_cookie, std::string(kCookie) +
                                                  "=; Path=/console; HttpOnly; SameSite=Strict; "
                                                  "Max-Age=0");
        return response;
    }
    if (path.rfind(kAction, 0) == 0) {
        const std::string name = path.substr(kAction.size());
        if (!IsConsoleAction(name)) throw HttpError(404, "No such console action: " + name);
        json body = BodyOf(request);
        // A missing "args" becomes an empty object, while an explicit null is kept and refused
        // below.
        json args = body.value("args", json::object());
        if (!args.is_object()) throw HttpError::BadRequest("\"args\" is a JSON object");
        // The actor comes from the session and not from the body, so a request cannot act under
        // another name.
        return Json(200, runAction_(session.actor, name, args));
    }
    throw HttpError(404, "Not found");
}

HttpResponse ConsoleApi::SignIn(const HttpRequest& request, const std::string& address) {
    const int64_t now = c_.clock.NowSeconds();
    // Asked before the key is looked at: an address that is locked out gets 429 even with the
    // right key.
    if (!throttle_.MayTry(address, now)) {
        LogEvent({{"console", "sign-in refused"}, {"peer", address}});
        return Reply::Error(429, "Too many wrong keys: wait a little and try again");
    }
    json body = BodyOf(request);
    // A missing field reads as null, so absent and wrongly typed fields fail the same test.
    if (!body.value("key", json()).is_string() || !body.value("name", json()).is_string())
        throw HttpError::BadRequest("sign in with {\"key\", \"name\"}");
    const std::string name = body["name"];
    // Runs before the keys are compared, so an exception from here is not counted as a wrong key.
    OperatorActions::CheckActor(name);
    if (!TokenSigner::SameBytes(body["key"].get<std::string>(), c_.adminKey)) {
        throttle_.Failed(address, now);
        LogEvent({{"console", "wrong key"}, {"peer", address}});
        throw HttpError(401, "Wrong key");
    }
    throttle_.Succeeded(address);
    ConsoleSession session;
    // The token leaves in the cookie alone; the JSON answer carries the CSRF token, which the
    // page's script must be able to read and send back.
    const std::string token = sessions_.Open(name, now, &session);
    LogEvent({{"console", "sign-in"}, {"peer", address}, {"actor", name}});
    HttpResponse response =
        Json(200, {{"name", name}, {"csrf", session.csrf}, {"expires", session.expires}});
    response.set(http::field::set_cookie,
                 std::string(kCookie) + "=" + token +
                     "; Path=/console; HttpOnly; SameSite=Strict; Max-Age=" +
                     std::to_string(ConsoleSessions::kLifetime));
    return response;
}

// A request without the cookie yields an empty token, which Find treats as no session. Find may
// also erase an expired session, which is why sessions_ is mutable in this const method.
ConsoleSession ConsoleApi::SessionOf(const HttpRequest& request) const {
    auto session = sessions_.Find(CookieOf(request, kCookie), c_.clock.NowSeconds());
    if (!session) throw HttpError(401, "Sign in first");
    return *session;
}

void ConsoleApi::CheckChange(const HttpRequest& request, const ConsoleSession& session) {
    if (!TokenSigner::SameBytes(std::string(request["X-CSRF-Token"]), session.csrf))
        throw HttpError(403, "The page's token does not match: reload the page");
    // A page of another origin that somehow carries the cookie still names its origin.
    const std::string origin(request[http::field::origin]);
    const std::string host(request[http::field::host]);
    if (!origin.empty() && origin != "http://" + host && origin != "https://" + host)
        throw HttpError(403, "A change from another site's page");
}

void ConsoleApi::LogEvent(json fields) const {
    // Operators' sign-ins are logged whether or not requests are.
    fields["time"] = c_.clock.HttpDateNow();
    std::fprintf(stderr, "%s\n", Reply::Dump(fields).c_str());
}

}  // namespace cloud
