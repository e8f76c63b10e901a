#pragma once
// One streaming client of a path: sends the events for the changes beneath it, keep-alives,
// and ends the stream when its token expires (auth_revoked) or its read is denied (cancel).

#include <memory>
#include <string>

#include "cloud/http/HttpSession.h"
#include "cloud/stream/TreeChange.h"

namespace cloud {

class Watcher : public std::enable_shared_from_this<Watcher> {
  public:
    // auth is null for anonymous; authExpiry (unix seconds) is 0 when there is no token.
    Watcher(std::shared_ptr<HttpSession> session, TreePath path, json auth, int64_t authExpiry,
            int64_t nowSeconds, int keepAliveSeconds);

    const TreePath& path() const { return path_; }
    const json* auth() const { return auth_.is_null() ? nullptr : &auth_; }

    // Starts the keep-alive and expiry timers; from the session's executor.
    void Begin();
    static std::string Event(const std::string& name, const json& data);
    void Send(const std::string& eventText);
    void Cancel();
    // The events a change makes for this path (none when it does not touch it).
    static std::vector<std::string> EventsFor(const TreePath& watched, const TreeChange& change);

  private:
    void KeepAlive();

    std::shared_ptr<HttpSession> session_;
    TreePath path_;
    json auth_;
    int64_t secondsToExpiry_;
    int keepAliveSeconds_;
    asio::steady_timer keepAlive_, expiry_;
};

}  // namespace cloud
