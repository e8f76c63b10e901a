/*
 * Talks to a JSON database over HTTP: single reads and writes, and streams that keep a local copy
 * of a watched value. Reads and writes pass through one queue, where a write holds back everything
 * behind it until its answer comes, so a later read is sent only after that. Watches bypass the
 * queue; their events are merged into the stored value, which is then handed on whole. A shared
 * flag and weak pointers stop late callbacks from touching destroyed objects.
 */
#include "game/online/CloudDatabase.h"

#include "engine/http/UrlEncoding.h"

namespace game {

namespace {

using Json = CloudDatabase::Json;

// A watch that drops is opened again after this pause (game time).
constexpr float kReconnectSeconds = 2.0f;

// Empty parts are skipped: "/a//b/" gives a and b, and "/" gives no keys, meaning the root itself.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> keys;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) keys.push_back(path.substr(start, end - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return keys;
}

// Puts value at the relative path inside root; null removes, and emptied objects go with it.
void SetAt(Json& root, const std::vector<std::string>& keys, size_t at, const Json& value) {
    if (at == keys.size()) {
        root = value;
        return;
    }
    // Removing something below a plain value or null changes nothing, while setting something
    // there turns it into an object first.
    if (!root.is_object()) {
        if (value.is_null()) return;
        root = Json::object();
    }
    // Indexing creates a missing key as null; if it is still null after the call, it is erased
    // again below.
    auto& child = root[keys[at]];
    SetAt(child, keys, at + 1, value);
    // Removing a/b from {"a":{"b":1}} erases b, which turns a into null; one level up a is erased
    // too, and the root ends as null.
    if (child.is_null() || (child.is_object() && child.empty())) root.erase(keys[at]);
    if (root.empty()) root = nullptr;
}

}  // namespace

// One watched path. The list watches_ owns it and callbacks hold weak pointers; value is the local
// copy that events change, and stream is the request to cancel.
struct CloudDatabase::WatchState {
    Path path;
    std::function<void(const Json&)> onValue;
    Json value;
    engine::Http::RequestId stream = 0;
};

CloudDatabase::CloudDatabase(engine::Http& http, std::string baseUrl)
    : http_(http), baseUrl_(std::move(baseUrl)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

CloudDatabase::~CloudDatabase() {
    *alive_ = false;
    for (auto id : outstanding_) http_.Cancel(id);
    for (auto& w : watches_) http_.Cancel(w->stream);
}

bool CloudDatabase::IsValidKey(std::string_view key) {
    // The limit counts bytes, not characters: a key of Korean letters, three bytes each in UTF-8,
    // can hold 256.
    if (key.empty() || key.size() > 768) return false;
    for (char ch : key) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and fail the control
        // character test.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || ch == '.' || ch == '$' || ch == '#' || ch == '[' ||
            ch == ']' || ch == '/') {
            return false;
        }
    }
    return true;
}

// Too large, too many requests and server errors count as refusals; other failures, such as 401,
// do not reach the refusal handler.
bool CloudDatabase::IsRefusal(const engine::HttpResponse& r) {
    return r.status == 413 || r.status == 429 || r.status >= 500;
}

// Allows 1 to 32 keys. Refusing an empty path keeps callers from reading, replacing or deleting
// the whole database.
bool CloudDatabase::ValidPath(const Path& path) const {
    if (path.empty() || path.size() > 32) return false;
    for (const auto& key : path) {
        if (!IsValidKey(key)) return false;
    }
    return true;
}

// Path {"users","7"} with query "print=silent" and token T gives the base address plus
// "/users/7.json?print=silent&auth=T". Without query and token there is no "?".
std::string CloudDatabase::Url(const Path& path, const std::string& query) const {
    std::string url = baseUrl_;
    for (const auto& key : path) url += "/" + engine::UrlEncode(key);
    url += ".json";
    std::string q = query;
    if (!token_.empty())
        q += (q.empty() ? "" : "&") + std::string("auth=") + engine::UrlEncode(token_);
    if (!q.empty()) url += "?" + q;
    return url;
}

void CloudDatabase::Read(const Path& path, std::string query, OnResult onResult) {
    if (!ValidPath(path)) {
        // Here the callback runs before Read returns; otherwise it runs when the answer comes.
        onResult(Result{});  // a key the database would refuse: fail the read, ask nothing
        return;
    }
    queue_.push_back([this, url = Url(path, query), onResult = std::move(onResult)]() mutable {
        auto id = std::make_shared<engine::Http::RequestId>(0);
        *id = http_.Send(engine::HttpRequest::Json("GET", url, nullptr),
                         [this, id, alive = alive_,
                          onResult = std::move(onResult)](const engine::HttpResponse& r) {
                             if (!*alive) return;
                             outstanding_.erase(*id);
                             Result result;
                             if (r.ok()) {
                                 // A body of "null" is a successful read of a place that holds
                                 // nothing: ok is true and value is null. Broken JSON also yields
                                 // null, but with ok false.
                                 result.value = Json::parse(r.body, nullptr, false);
                                 result.ok = !result.value.is_discarded();
                                 if (!result.ok) result.value = nullptr;
                             }
                             onResult(result);
                         });
        Track(*id);
    });
    Pump();
}

void CloudDatabase::Get(const Path& path, OnResult onResult) {
    Read(path, "", std::move(onResult));
}

void CloudDatabase::GetLastByValue(const Path& path, int32_t limit, OnResult onResult) {
    // The database expects the ordering key as a quoted JSON string, so the quotes are part of the
    // escaped value.
    Read(path,
         "orderBy=" + engine::UrlEncode("\"$value\"") + "&limitToLast=" + std::to_string(limit),
         std::move(onResult));
}

// A bad path drops the write without a report. Otherwise the write is queued, and a failed one is
// not sent again.
void CloudDatabase::Write(const std::string& method, const Path& path, std::string body) {
    if (!ValidPath(path)) return;
    queue_.push_back(
        [this, method, url = Url(path, "print=silent"), body = std::move(body)]() mutable {
            writing_ = true;
            auto id = std::make_shared<engine::Http::RequestId>(0);
            *id = http_.Send(engine::HttpRequest::JsonText(method, url, std::move(body)),
                             [this, id, alive = alive_](const engine::HttpResponse& r) {
                                 if (!*alive) return;
                                 outstanding_.erase(*id);
                                 // Has to be cleared before Pump, which sends nothing while it is
                                 // set. Failed answers clear it too, so one bad write does not
                                 // block the queue.
                                 writing_ = false;
                                 if (IsRefusal(r) && onRefused_) onRefused_(r.status);
                                 Pump();
                             });
            Track(*id);
        });
    Pump();
}

// With a read, a write and a read queued, the first two go out at once; sending the write sets
// writing_ and ends the loop, and the last read waits for the write's answer.
void CloudDatabase::Pump() {
    while (!writing_ && !queue_.empty()) {
        auto send = std::move(queue_.front());
        queue_.pop_front();
        send();
    }
}

// Invalid UTF-8 is replaced by a substitute character; by default dump would throw on it.
std::string CloudDatabase::Text(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void CloudDatabase::Set(const Path& path, const Json& value) {
    Write("PUT", path, Text(value));
}

// PATCH changes only the children named, whereas Set's PUT replaces everything at the path.
void CloudDatabase::Update(const Path& path, const Json& children) {
    Write("PATCH", path, Text(children));
}

void CloudDatabase::Remove(const Path& path) {
    Write("DELETE", path, "");
}

void CloudDatabase::Watch(const Path& path, std::function<void(const Json&)> onValue) {
    if (!ValidPath(path)) return;
    auto watch = std::make_shared<WatchState>();
    watch->path = path;
    watch->onValue = std::move(onValue);
    // The list holds the lasting reference; without it the watch would die on return and its
    // callbacks would find nothing.
    watches_.push_back(watch);
    OpenWatch(watch);
}

// Used for the first opening and for each reopening. The URL is built anew, so a reopened stream
// carries the current token.
void CloudDatabase::OpenWatch(std::shared_ptr<WatchState> watch) {
    std::weak_ptr<WatchState> weak = watch;
    watch->stream = http_.Stream(
        engine::HttpRequest::EventStream(Url(watch->path)),
        [this, weak, alive = alive_](const engine::SseEvent& e) {
            if (auto w = weak.lock(); w && *alive) ApplyEvent(*w, e);
        },
        [this, weak, alive = alive_](const engine::HttpResponse&) {
            if (!*alive || !schedule_) return;
            // Both checks are repeated after the pause, since the database may have been destroyed
            // meanwhile. Without a scheduler a dropped watch stays closed.
            schedule_(kReconnectSeconds, [this, weak, alive] {
                if (auto w = weak.lock(); w && *alive) OpenWatch(w);
            });
        });
}

void CloudDatabase::ApplyEvent(WatchState& watch, const engine::SseEvent& e) {
    if (e.event == "auth_revoked") {
        // The token expired; the stream is opened again with the current one.
        http_.Cancel(watch.stream);
        // OpenWatch needs the shared pointer, but only a reference is at hand, so the list is
        // searched for the same object.
        for (auto& w : watches_) {
            if (w.get() == &watch) OpenWatch(w);
        }
        return;
    }
    if (e.event != "put" && e.event != "patch") return;
    const auto body = Json::parse(e.data, nullptr, false);
    // Data must be present but may be null, which means removal.
    if (!body.is_object() || !body.contains("path") || !body["path"].is_string() ||
        !body.contains("data")) {
        return;
    }
    const auto keys = SplitPath(body["path"].get<std::string>());
    const auto& data = body["data"];
    if (e.event == "put") {
        SetAt(watch.value, keys, 0, data);
    } else if (data.is_object()) {
        // Each member of a patch is a path of its own: path "/p" with {"x/y":1} sets p/x/y and
        // leaves the rest of p alone.
        for (const auto& [k, v] : data.items()) {
            auto childKeys = keys;
            for (auto& part : SplitPath(k)) childKeys.push_back(std::move(part));
            SetAt(watch.value, childKeys, 0, v);
        }
    }
    // Called once per event, after all children of a patch are in, so the receiver never sees half
    // a patch.
    watch.onValue(watch.value);
}

}  // namespace game
