/*
 * Serves the paths under /admin once the operator key has been checked. Handle sends named actions
 * to ActionCalls and tree reads to the DatabaseApi, while tree writes go through OperatorActions
 * under an actor's name.
 */
#include "cloud/admin/AdminApi.h"

#include "cloud/HttpError.h"
#include "cloud/admin/ActionCalls.h"
#include "cloud/http/Reply.h"

namespace cloud {

namespace {

// Operators that write through /admin/db without naming themselves.
const char* const kUnnamed = "(admin key)";

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the tail.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool AdminApi::Handle(HttpRequest& request, const Url& url,
                      const std::shared_ptr<HttpSession>& session) {
    const std::string& path = url.path();
    // False leaves the request to the caller; "/administrator" is not matched, but a bare "/admin"
    // is and ends in the 404 below.
    if (path != "/admin" && path.rfind("/admin/", 0) != 0) return false;
    // This must precede the comparison: a request without the header gives an empty string, which
    // would equal an empty key.
    if (c_.adminKey.empty()) throw HttpError(403, "Admin endpoints are off: no admin key is set");
    std::string given(request["X-Admin-Key"]);
    if (!TokenSigner::SameBytes(given, c_.adminKey)) throw HttpError::Denied();
    static const std::string kAction = "/admin/action/", kDb = "/admin/db";
    if (path.rfind(kAction, 0) == 0) {
        if (request.method() != http::verb::post) throw HttpError(405, "Method not allowed");
        RunAction(request, path.substr(kAction.size()), session);
        return true;
    }
    if (path.rfind(kDb, 0) == 0 && path.size() >= kDb.size() + 5 && EndsWith(path, ".json")) {
        // For "/admin/db/list/rank.json" this takes 24 - 9 - 5 = 10 characters, "/list/rank", and
        // the next line drops the slash. "/admin/db.json" leaves an empty path, the root.
        std::string treePath = path.substr(kDb.size(), path.size() - kDb.size() - 5);
        if (!treePath.empty() && treePath[0] == '/') treePath.erase(0, 1);
        if (request.method() == http::verb::get) {
            database_.Handle(request, url, treePath, session, true);
        } else {
            WriteTree(request, treePath, session);
        }
        return true;
    }
    throw HttpError(404, "No such admin endpoint");
}

void AdminApi::RunAction(const HttpRequest& request, const std::string& name,
                         const std::shared_ptr<HttpSession>& session) {
    json body = JsonTree::Parse(request.body());
    // The object test must come first, since value() throws on any other JSON type.
    if (!body.is_object() || !body.value("actor", json()).is_string()) {
        throw HttpError::BadRequest("an action is {\"actor\": NAME, \"args\": {…}}");
    }
    json args = body.value("args", json::object());
    session->Reply(Reply::Json(
        200, ActionCalls::Run(actions_, body["actor"].get<std::string>(), name, args).dump()));
}

void AdminApi::WriteTree(const HttpRequest& request, const std::string& treePath,
                         const std::shared_ptr<HttpSession>& session) {
    std::string actor(request["X-Admin-Actor"]);
    json answer;
    // The method name is passed on as text, and answer is filled by the call, so the reply is
    // built afterwards.
    actions_.WriteTree(actor.empty() ? kUnnamed : actor, std::string(request.method_string()),
                       treePath, request.body(), &answer);
    session->Reply(Reply::Json(200, answer.dump()));
}

}  // namespace cloud
