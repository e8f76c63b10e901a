/*
 * Turns tree changes into server-sent event text and runs the two timers of one stream. Begin
 * starts a keep-alive chain that rearms itself and, for a credential with an expiry, a single shot
 * that ends the stream. The timer callbacks hold the watcher weakly, so a pending wait does not
 * prolong its life. EventsFor is static and depends only on path and change, so its result can be
 * shared by watchers of the same path.
 */
#include "cloud/stream/Watcher.h"

namespace cloud {

// An expiry of 0 becomes -1, meaning no expiry timer. One already past is clamped to 0 and fires
// at once; expiry 1000 at time 940 gives 60 seconds.
Watcher::Watcher(std::shared_ptr<HttpSession> session, TreePath path, json auth, int64_t authExpiry,
                 int64_t nowSeconds, int keepAliveSeconds)
    : session_(std::move(session)),
      path_(std::move(path)),
      auth_(std::move(auth)),
      secondsToExpiry_(authExpiry ? std::max<int64_t>(authExpiry - nowSeconds, 0) : -1),
      keepAliveSeconds_(keepAliveSeconds),
      keepAlive_(session_->executor()),
      expiry_(session_->executor()) {}

std::string Watcher::Event(const std::string& name, const json& data) {
    return "event: " + name + "\ndata: " + data.dump() + "\n\n";
}

// The watcher must already be owned by a shared_ptr: weak_from_this would otherwise be empty and
// the callbacks would do nothing.
void Watcher::Begin() {
    KeepAlive();
    if (secondsToExpiry_ < 0) return;
    expiry_.expires_after(std::chrono::seconds(secondsToExpiry_));
    std::weak_ptr<Watcher> weak = weak_from_this();
    expiry_.async_wait([weak](beast::error_code ec) {
        auto self = weak.lock();
        if (ec || !self) return;
        // Cancelling the wait makes its callback return with an error, which stops the chain from
        // rearming after the final event.
        self->keepAlive_.cancel();
        self->session_->Push(Event("auth_revoked", "credential is no longer valid"), true);
    });
}

void Watcher::KeepAlive() {
    keepAlive_.expires_after(std::chrono::seconds(keepAliveSeconds_));
    std::weak_ptr<Watcher> weak = weak_from_this();
    keepAlive_.async_wait([weak](beast::error_code ec) {
        auto self = weak.lock();
        if (ec || !self) return;
        self->session_->Push(Event("keep-alive", nullptr));
        self->KeepAlive();
    });
}

void Watcher::Send(const std::string& eventText) {
    session_->Push(eventText);
}

void Watcher::Cancel() {
    session_->Push(Event("cancel", "Permission denied"), true);
}

std::vector<std::string> Watcher::EventsFor(const TreePath& watched, const TreeChange& change) {
    std::vector<std::string> events;
    // A patch based at or below the watched path stays one event, with keys relative to its base.
    // Watching a, a patch at a/b that writes a/b/c gives path "/b" and data key "c".
    if (change.isPatch && change.base.IsWithin(watched)) {
        json data = json::object();
        for (const auto& [path, value] : change.writes) {
            data[path.RelativeTo(change.base).str()] = JsonTree::ReadForm(value);
        }
        events.push_back(Event("patch", {{"path", change.base.RelativeTo(watched).Slashed()},
                                         {"data", std::move(data)}}));
        return events;
    }
    // Other changes, including a patch based above the watched path, become one put per relevant
    // write; unrelated writes add nothing.
    for (const auto& [path, value] : change.writes) {
        if (path.IsWithin(watched)) {
            events.push_back(Event("put", {{"path", path.RelativeTo(watched).Slashed()},
                                           {"data", JsonTree::ReadForm(value)}}));
        } else if (watched.IsWithin(path)) {
            // The write covers more than is watched, so only the watched part is cut out: for a
            // write to a and a watcher of a/b, the value at b is sent as "/".
            json part = JsonTree::Extract(value, watched.RelativeTo(path));
            events.push_back(Event("put", {{"path", "/"}, {"data", JsonTree::ReadForm(part)}}));
        }
    }
    return events;
}

}  // namespace cloud
