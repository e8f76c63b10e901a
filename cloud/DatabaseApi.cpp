/*
 * Serves reads, event streams and writes of the JSON tree. Handle parses the path and options,
 * settles who is asking and picks Get, Stream or Write. Reads check the rules and build their text
 * inside one db.Read call. Writes are prepared on the request's thread, then handed to the single
 * writer as a job that checks and applies them and a done step that publishes the change and
 * answers the session. Both steps run after Write may have returned, so what they need is held by
 * shared pointers or copied.
 */
#include "cloud/DatabaseApi.h"

#include <algorithm>

#include "cloud/HttpError.h"
#include "cloud/WriteBody.h"
#include "cloud/http/Reply.h"
#include "cloud/rules/GameWritePolicy.h"
#include "cloud/rules/StoreView.h"

namespace cloud {

namespace {

// A leaf is returned as it is; an object becomes its child keys, each mapped to true, so no
// child's value has to be loaded.
json Shallow(TreeStore& tree, const TreePath& path) {
    bool isObject;
    json leaf = tree.Probe(path, &isObject);
    if (!isObject) return leaf;
    json out = json::object();
    for (const auto& key : tree.ChildKeys(path)) out[key] = true;
    return out;
}

// Both bounds are inclusive, and equalTo overrides them. The bounds must hold strings, because
// get_ref throws on another JSON type.
bool InKeyRange(const std::string& key, const IndexQuery& q) {
    auto bound = [](const std::optional<json>& b) { return b->get_ref<const std::string&>(); };
    if (q.equalTo) return key == bound(q.equalTo);
    if (q.startAt && KeyLess(key, bound(q.startAt))) return false;
    if (q.endAt && KeyLess(bound(q.endAt), key)) return false;
    return true;
}

// The range is applied before the limits, so a limit counts matching keys only. Of a, b, c, d, e
// with startAt "b", limitToFirst 2 leaves b, c and limitToLast 2 leaves d, e.
std::vector<std::string> SelectByKey(TreeStore& tree, const TreePath& path, const IndexQuery& q) {
    std::vector<std::string> keys = tree.ChildKeys(path);
    std::sort(keys.begin(), keys.end(), KeyLess);
    keys.erase(std::remove_if(keys.begin(), keys.end(),
                              [&](const std::string& k) { return !InKeyRange(k, q); }),
               keys.end());
    if (q.limitToFirst && keys.size() > static_cast<size_t>(*q.limitToFirst)) {
        keys.resize(static_cast<size_t>(*q.limitToFirst));
    }
    if (q.limitToLast && keys.size() > static_cast<size_t>(*q.limitToLast)) {
        keys.erase(keys.begin(), keys.end() - *q.limitToLast);
    }
    return keys;
}

bool WantsStream(const HttpRequest& request) {
    return request[http::field::accept].find("text/event-stream") != beast::string_view::npos;
}

// What tells the reads of one path apart in the cache: every parameter that shapes the answer.
std::string FormOf(const DbRequest& options) {
    if (options.shallow) return "shallow";
    if (!options.orderBy) return std::string();
    const IndexQuery& q = options.query;
    auto bound = [](const std::optional<json>& b) { return b ? *b : json("-"); };
    auto limit = [](const std::optional<int64_t>& l) { return l ? json(*l) : json("-"); };
    // Dumped as JSON, the bounds "5" and 5 stay different.
    return json::array({q.key, bound(q.startAt), bound(q.endAt), bound(q.equalTo),
                        limit(q.limitToFirst), limit(q.limitToLast)})
        .dump();
}

// Expects the caller to have checked the rules already. Shallow wins over orderBy; ordering by
// ".key" needs no index, while another key must have one defined for this very path or the request
// ends in a 400.
std::string Compose(Connection& connection, const TreePath& path, const DbRequest& options) {
    TreeStore& tree = connection.tree();
    if (options.shallow) return Shallow(tree, path).dump();
    if (!options.orderBy) return JsonTree::ReadForm(tree.Get(path)).dump();
    std::vector<std::string> keys;
    if (options.query.key == ".key") {
        keys = SelectByKey(tree, path, options.query);
    } else {
        if (!connection.index().Find(path, options.query.key)) {
            throw HttpError::BadRequest("Index not defined, add \".indexOn\": \"" +
                                        options.query.key + "\", for path \"" + path.Slashed() +
                                        "\", to the rules");
        }
        keys = connection.index().Select(path, options.query);
    }
    // Written in query order (a JSON object of ours would sort its keys).
    std::string out = "{";
    for (const auto& key : keys) {
        // Longer than the opening brace means a child is already written, so a comma is due.
        if (out.size() > 1) out += ',';
        out += json(key).dump() + ":" + JsonTree::ReadForm(tree.Get(path.Child(key))).dump();
    }
    return out + "}";
}

}  // namespace

std::string DatabaseApi::Read(Connection& connection, const TreePath& path,
                              const DbRequest& options) {
    return *connection.tree().Answer(path, FormOf(options),
                                     [&] { return Compose(connection, path, options); });
}

void DatabaseApi::Handle(HttpRequest& request, const Url& url, const std::string& path,
                         const std::shared_ptr<HttpSession>& session, bool asOperator) {
    TreePath treePath = TreePath::Parse(path);
    http::verb method = request.method();
    bool isRead = method == http::verb::get;
    if (!isRead && method != http::verb::put && method != http::verb::patch &&
        method != http::verb::post && method != http::verb::delete_) {
        throw HttpError(405, "Method not allowed");
    }
    DbRequest options = DbRequest::Parse(url.params(), isRead);
    AuthInfo auth = asOperator ? AuthInfo{} : c_.ResolveAuth(options.authToken);
    // Tested before the plain read, since a stream is also a GET and differs only in its Accept
    // header.
    if (isRead && WantsStream(request)) return Stream(treePath, auth, session, asOperator);
    if (isRead) return Get(treePath, options, auth, session, asOperator);
    // An operator's writes go through OperatorActions, which keeps the audit trail.
    if (asOperator) throw HttpError(405, "Method not allowed");
    Write(request, treePath, options, auth, session);
}

void DatabaseApi::Get(const TreePath& path, const DbRequest& options, const AuthInfo& auth,
                      const std::shared_ptr<HttpSession>& session, bool asOperator) {
    // The rules and the answer use the same connection. The reply is sent after the read is over,
    // so the connection is not held while answering.
    std::string body = c_.db.Read([&](Connection& connection) {
        StoreView view(connection.tree());
        if (!asOperator && !c_.rules.CanRead(path, auth.get(), view, c_.clock.NowMs())) {
            throw HttpError::Denied();
        }
        return Read(connection, path, options);
    });
    // A silent read still passes the rules and builds its body; only the answer is left empty.
    session->Reply(options.silent ? Reply::Empty(204) : Reply::Json(200, body));
}

void DatabaseApi::Stream(const TreePath& path, const AuthInfo& auth,
                         const std::shared_ptr<HttpSession>& session, bool asOperator) {
    auto watcher = std::make_shared<Watcher>(session, path, auth.auth, auth.expiry,
                                             c_.clock.NowSeconds(), c_.keepAliveSeconds);
    session->OpenStream();
    // Registered before the first read, so no change falls between the two; a change that
    // the read already saw is told again, which a put makes harmless.
    c_.hub.Add(watcher);
    ServiceContext* context = &c_;
    Watcher* raw = watcher.get();
    // The hook keeps the watcher alive until the session closes. It leaves the hub first and is
    // let go afterwards, so raw is still valid during Remove.
    session->OnClose([context, raw, watcher]() mutable {
        context->hub.Remove(raw);
        watcher.reset();
    });
    json current;
    bool allowed = c_.db.Read([&](Connection& connection) {
        StoreView view(connection.tree());
        if (!asOperator && !c_.rules.CanRead(path, auth.get(), view, c_.clock.NowMs()))
            return false;
        current = JsonTree::ReadForm(connection.tree().Get(path));
        return true;
    });
    // The stream is already open by now, so a refusal cancels the watcher instead of answering 401
    // as Get does.
    if (!allowed) return watcher->Cancel();
    // The path "/" is relative to the watched node, so the first event carries its whole value. It
    // is sent before Begin.
    watcher->Send(Watcher::Event("put", {{"path", "/"}, {"data", current}}));
    watcher->Begin();
}

void DatabaseApi::Write(HttpRequest& request, const TreePath& path, const DbRequest& options,
                        const AuthInfo& auth, const std::shared_ptr<HttpSession>& session) {
    // Shared by the job and the done step, and also kept by the values handed to the store, so it
    // outlives this call.
    auto change = std::make_shared<TreeChange>();
    change->base = path;
    change->isPatch = request.method() == http::verb::patch;
    std::string echo;
    std::string pushId;
    change->writes = WriteBody::WritesOf(request.method(), path, request.body(),
                                         options.silent ? nullptr : &echo, &pushId, c_.pushIds,
                                         c_.clock.NowMs(), &c_.limits);
    // Only a write that was given a push id answers with {"name": id}; the others answer with the
    // echoed value.
    std::string answer = pushId.empty() ? std::move(echo) : json{{"name", pushId}}.dump();
    bool silent = options.silent;
    // Whole records written as the game uploads them are made text here, on the request's
    // thread, rather than by the one writer.
    auto texts = std::make_shared<std::vector<std::string>>(change->writes.size());
    for (size_t i = 0; i < change->writes.size(); ++i) {
        const auto& [written, value] = change->writes[i];
        // Deletions and writes that are not whole records keep an empty text, which the job passes
        // to Put as a null pointer.
        if (!value.is_null() && c_.db.layout().IsRecordRoot(written.keys()))
            (*texts)[i] = value.dump();
    }
    auto sizes = std::make_shared<std::vector<int64_t>>(AccountUsage::Sizes(change->writes));
    // The closures capture c by reference, which means the context itself and not a local, so they
    // stay valid after Write returns.
    ServiceContext& c = c_;
    // The rules, the game's policy and the quota are all checked before the first Put, so a write
    // refused by one of them changes nothing in the tree. The quota check must also come first
    // because it measures the old values still stored there.
    auto job = [&c, change, texts, sizes, auth](Connection& connection) {
        StoreView before(connection.tree());
        PendingView after(before, change->writes);
        std::vector<TreePath> paths;
        paths.reserve(change->writes.size());
        for (const auto& write : change->writes) paths.push_back(write.first);
        if (!c.rules.CanWriteAll(paths, auth.get(), before, after, c.clock.NowMs()))
            throw HttpError::Denied();
        // A write without sign-in reaches the policy with an empty uid.
        std::string uid = auth.get() ? auth.auth["uid"].get<std::string>() : std::string();
        GameWritePolicy::Check(change->writes, uid, after, connection.index());
        c.usage.Admit(change->writes, *sizes, connection.tree(), c.limits.accountBytes);
        for (size_t i = 0; i < change->writes.size(); ++i) {
            const auto& [written, value] = change->writes[i];
            const std::string& text = (*texts)[i];
            // The store may keep the value itself (a whole record) for as long as the change.
            connection.tree().Put(written, std::shared_ptr<const json>(change, &value),
                                  text.empty() ? nullptr : &text);
            connection.index().Touch(written);
        }
    };
    auto done = [&c, change, session, answer, silent](std::exception_ptr error,
                                                      Connection& connection) {
        if (error) {
            // Rethrown to tell an HttpError, whose status and text go to the client, from other
            // failures, which get a plain 500.
            try {
                std::rethrow_exception(error);
            } catch (const HttpError& e) {
                session->Reply(Reply::Error(e.status(), e.what()));
            } catch (const std::exception& e) {
                session->Reply(Reply::Error(500, "Internal error; nothing was written"));
            }
            return;
        }
        StoreView now(connection.tree());
        // Only a write that succeeded is published, judged against the tree as it now stands, and
        // before its own client is answered.
        c.hub.Publish(*change, c.rules, now, c.clock.NowMs());
        session->Reply(silent ? Reply::Empty(204) : Reply::Json(200, answer));
    };
    c_.db.writer().Submit(std::move(job), std::move(done));
}

}  // namespace cloud
