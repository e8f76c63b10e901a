/*
 * Serves the chat's export and takes in new lines. Export reads the stored lines through a
 * database read and replies directly. Post checks the sign-in, the form and the rate, then queues
 * a writer job that checks the nickname, the ban and the rank limit, works out the badge and
 * stores the line. The reply to a post comes from the job's completion callback, so success is
 * reported after the job has finished without error.
 */
#include "cloud/chat/ChatApi.h"

#include "cloud/HttpError.h"
#include "cloud/chat/BanDate.h"
#include "cloud/chat/ChatForm.h"
#include "cloud/chat/ChatLog.h"
#include "cloud/http/Reply.h"
#include "cloud/rules/GameWritePolicy.h"
#include "cloud/rules/StoreView.h"

namespace cloud {

namespace {

// The tier of a place on the gold board: 1 to 4 for the first four, 5 up to the 49th, else 6.
int GoldTier(Connection& connection, const std::string& nickname) {
    static const TreePath kBoard = TreePath::Parse("list/rank/gold");
    TreeStore& tree = connection.tree();
    json own = tree.Get(kBoard.Child(nickname));
    // A writer without a numeric score on the board gets the lowest tier.
    if (!own.is_number()) return 6;
    std::vector<std::string> top;
    // With an index on the values the top 50 entries are enough, because place 50 and beyond share
    // tier 6. Without one, all the board's keys are walked.
    if (connection.index().Find(kBoard, ".value")) {
        IndexQuery query;
        query.key = ".value";
        query.limitToLast = 50;
        top = connection.index().Select(kBoard, query);
    } else {
        top = tree.ChildKeys(kBoard);
    }
    // Ties place the writer above the equal entries, as the game's board does.
    int place = 1;
    // Counts the strictly higher scores, so the order of the keys does not matter. With 90, 80, 80
    // and 70 on the board, a writer at 80 has one above and is second; the writer at 70 is fourth.
    for (const auto& key : top) {
        json value = tree.Get(kBoard.Child(key));
        if (key != nickname && value.is_number() && value > own) ++place;
    }
    return place <= 4 ? place : place < 50 ? 5 : 6;
}

}  // namespace

// Returns false for a path that is not the chat's. Errors thrown here or in the handlers before a
// job is queued go to the caller.
bool ChatApi::Handle(HttpRequest& request, const Url& url,
                     const std::shared_ptr<HttpSession>& session) {
    if (url.path() == "/chat/export") {
        if (request.method() != http::verb::get) throw HttpError(405, "Method not allowed");
        Export(url, session);
        return true;
    }
    if (url.path() == "/chat/post") {
        if (request.method() != http::verb::post) throw HttpError(405, "Method not allowed");
        Post(request, url, session);
        return true;
    }
    return false;
}

void ChatApi::Export(const Url& url, const std::shared_ptr<HttpSession>& session) {
    // Both parameters may be left out, but a different value or an unknown name is refused rather
    // than ignored.
    for (const auto& [name, value] : url.params()) {
        if ((name == "format" && value == "tsv") || (name == "range" && value == "B:B")) continue;
        throw HttpError::BadRequest("the export knows only format=tsv and range=B:B");
    }
    std::string text =
        c_.db.Read([](Connection& connection) { return ChatLog(connection.sql()).ExportTsv(); });
    session->Reply(Reply::Text(200, "text/tab-separated-values; charset=utf-8", std::move(text)));
}

void ChatApi::Post(const HttpRequest& request, const Url& url,
                   const std::shared_ptr<HttpSession>& session) {
    AuthInfo auth = c_.ResolveAuth(Url::Find(url.params(), "auth"));
    // Without a signed-in user there is no uid, which the next steps read.
    if (!auth.get()) throw HttpError::Denied();
    ChatForm form = ChatForm::Parse(request.body());
    std::string uid = auth.auth["uid"].get<std::string>();
    int64_t now = c_.clock.NowSeconds();
    // Limited per uid, and before the job is queued, so a refused line takes no place with the
    // writer.
    if (!c_.chatLines.Admit(uid, now)) {
        throw HttpError(429, "Too many chat lines from this account; wait a minute");
    }
    // The job copies the form, uid and now, since this function's locals may be gone when it runs.
    // The account checks are made in the same job as the insert, not earlier when the request
    // arrives.
    c_.db.writer().Submit(
        [=](Connection& connection) {
            TreeStore& tree = connection.tree();
            json owner = tree.Get(TreePath::Parse("list/nickname").Child(form.nickname));
            // Compared as JSON, so an entry that is null or not a string differs from the uid and
            // is denied like another user's nickname.
            if (owner != json(uid)) throw HttpError::Denied();
            json limit = tree.Get(TreePath::Parse("user").Child(uid).Append(
                TreePath::Parse("userInfo/loginLimitTime")));
            // A limit that is not a string bans nobody. The ban is judged at the time the request
            // came in, not when the job runs.
            if (limit.is_string() && BanDate::IsBanned(limit.get<std::string>(), now)) {
                throw HttpError(401, "Chat is refused for this account until its limit date");
            }
            StoreView view(tree);
            if (GameWritePolicy::IsRankLimited(uid, view)) {
                throw HttpError(401, "Permission denied; this account may not chat");
            }
            // The badge is the writer's place on the gold board, not what the form claims; 0
            // (the game has not shown the board yet) stays 0, which shows no badge.
            int shown = form.tier == 0 ? 0 : GoldTier(connection, form.nickname);
            ChatLog(connection.sql()).Add(shown, form.nickname, form.message, uid, now);
        },
        [session](std::exception_ptr error, Connection&) {
            if (!error) return session->Reply(Reply::Json(200, json{{"result", "success"}}));
            try {
                // Rethrown to recover its type: an HttpError from the checks above keeps its
                // status and text, while other failures get a general 500.
                std::rethrow_exception(error);
            } catch (const HttpError& e) {
                session->Reply(Reply::Error(e.status(), e.what()));
            } catch (const std::exception&) {
                session->Reply(Reply::Error(500, "Internal error; nothing was stored"));
            }
        });
}

}  // namespace cloud
