#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/http/Http.h"

namespace game {

// The realtime database's REST protocol over the scene's http service: reads with their
// outcome, writes that are sent and never awaited, and watches kept open. Main thread only.
//
// Writes reach the server one after another in the order they were made, and a read waits for
// the writes made before it: the rules judge some writes by earlier ones (a leaderboard entry by
// the nickname registered just before), and a read should see this client's own writes.
class CloudDatabase {
  public:
    using Path = std::vector<std::string>;
    // Keys keep the order they were written in, as the records' JSON wants.
    using Json = nlohmann::ordered_json;
    struct Result {
        bool ok = false;  // false: no answer, an error status, or a body that is not JSON
        Json value;       // null when nothing is stored at the path
    };
    using OnResult = std::function<void(const Result&)>;
    // A write the cloud answered but would not take now (see IsRefusal), with its status.
    using OnRefused = std::function<void(int32_t status)>;
    // Runs fn after the given seconds (game time), for reconnecting watches.
    using Scheduler = std::function<void(float seconds, std::function<void()> fn)>;

    CloudDatabase(engine::Http& http, std::string baseUrl);
    // Cancels what is still outstanding: no callback runs afterwards.
    ~CloudDatabase();
    CloudDatabase(const CloudDatabase&) = delete;
    CloudDatabase& operator=(const CloudDatabase&) = delete;

    // The signed-in account's token, sent as "auth" with every request ("" = anonymous).
    void SetToken(std::string idToken) { token_ = std::move(idToken); }
    void SetScheduler(Scheduler scheduler) { schedule_ = std::move(scheduler); }
    void SetOnRefused(OnRefused onRefused) { onRefused_ = std::move(onRefused); }

    void Get(const Path& path, OnResult onResult);
    // The last `limit` children ordered by value (an object; its key order means nothing).
    void GetLastByValue(const Path& path, int32_t limit, OnResult onResult);
    void Set(const Path& path, const Json& value);
    void Update(const Path& path, const Json& children);
    void Remove(const Path& path);
    // Delivers the value at the path now and after every change, for the rest of the run; a
    // dropped stream is opened again after a pause.
    void Watch(const Path& path, std::function<void(const Json& value)> onValue);

    // Whether a key may be stored: non-empty, at most 768 bytes, none of . $ # [ ] / or control
    // characters.
    static bool IsValidKey(std::string_view key);
    // Whether an answer says the cloud would not take the request now: too big for the account
    // (413), too many of them (429) or a fault of the server (5xx). Refusals by the rules (401)
    // and malformed requests (400) are not among them.
    static bool IsRefusal(const engine::HttpResponse& r);
    // Writes made and not yet answered (or not yet sent).
    bool HasPendingWrites() const { return writing_ || !queue_.empty(); }
    std::string Url(const Path& path, const std::string& query = "") const;
    const std::string& baseUrl() const { return baseUrl_; }

  private:
    struct WatchState;

    void Read(const Path& path, std::string query, OnResult onResult);
    void Write(const std::string& method, const Path& path, std::string body);
    static std::string Text(const Json& value);
    bool ValidPath(const Path& path) const;
    void OpenWatch(std::shared_ptr<WatchState> watch);
    void ApplyEvent(WatchState& watch, const engine::SseEvent& event);
    void Track(engine::Http::RequestId id) { outstanding_.insert(id); }
    // Runs queued requests until a write is on its way.
    void Pump();

    engine::Http& http_;
    std::string baseUrl_;
    std::string token_;
    Scheduler schedule_;
    OnRefused onRefused_;
    std::set<engine::Http::RequestId> outstanding_;
    std::vector<std::shared_ptr<WatchState>> watches_;
    std::deque<std::function<void()>> queue_;  // requests behind the write in flight
    bool writing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
