#include "cloud/admin/AdminApi.h"

#include "cloud/HttpError.h"
#include "cloud/admin/Mailbox.h"
#include "cloud/http/Reply.h"
#include "cloud/rules/StoreView.h"

namespace cloud {

bool AdminApi::Handle(HttpRequest& request, const Url& url,
                      const std::shared_ptr<HttpSession>& session) {
    const std::string& path = url.path();
    if (path != "/admin" && path.rfind("/admin/", 0) != 0) return false;
    if (c_.adminKey.empty()) throw HttpError(403, "Admin endpoints are off: no admin key is set");
    std::string given(request["X-Admin-Key"]);
    if (!TokenSigner::SameBytes(given, c_.adminKey)) throw HttpError::Denied();
    static const std::string kDb = "/admin/db";
    if (path == "/admin/mail") {
        if (request.method() != http::verb::post) throw HttpError(405, "Method not allowed");
        AddMail(request, session);
        return true;
    }
    if (path.rfind(kDb, 0) == 0 && path.size() >= kDb.size() + 5 &&
        path.compare(path.size() - 5, 5, ".json") == 0) {
        std::string treePath = path.substr(kDb.size(), path.size() - kDb.size() - 5);
        if (!treePath.empty() && treePath[0] == '/') treePath.erase(0, 1);
        database_.Handle(request, url, treePath, session, true);
        return true;
    }
    throw HttpError(404, "No such admin endpoint");
}

void AdminApi::AddMail(const HttpRequest& request, const std::shared_ptr<HttpSession>& session) {
    json body = JsonTree::Parse(request.body());
    if (!body.is_object() || !body.value("code", json()).is_string() ||
        !body.value("text", json()).is_string() || !body.value("expiry", json()).is_string()) {
        throw HttpError::BadRequest("a mail is {\"code\", \"text\", \"expiry\"}, all strings");
    }
    std::string code = body["code"], text = body["text"], expiry = body["expiry"];
    Mailbox::Check(code, text, expiry);
    auto change = std::make_shared<TreeChange>();
    ServiceContext& c = c_;
    c_.db.writer().Submit(
        [change, code, text, expiry](Connection& connection) {
            *change = Mailbox::Add(connection, code, text, expiry);
        },
        [&c, change, session, size = request.body().size()](std::exception_ptr error,
                                                            Connection& connection) {
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (const HttpError& e) {
                    return session->Reply(Reply::Error(e.status(), e.what()));
                } catch (const std::exception&) {
                    return session->Reply(Reply::Error(500, "Internal error; nothing was written"));
                }
            }
            c.log.Write({{"admin", "mail"},
                         {"path", change->writes.back().first.Slashed()},
                         {"bytes", size},
                         {"time", c.clock.HttpDateNow()}});
            StoreView now(connection.tree());
            c.hub.Publish(*change, c.rules, now, c.clock.NowMs());
            json answer = {{"path", change->writes.back().first.Slashed()}};
            session->Reply(Reply::Json(200, answer));
        });
}

}  // namespace cloud
