/*
 * Runs HTTP requests and event streams on one worker thread around a libcurl multi handle. A
 * request becomes a Transfer that passes from incoming to waiting to active, and ends in onDone or
 * goes back to waiting for a retry. Other threads touch only incoming, cancels and stop, under the
 * mutex, and then wake the worker; the remaining lists belong to the worker and need no lock.
 * Callbacks run without the mutex held, so they may start or cancel requests themselves.
 */
#include "engine/http/CurlHttpBackend.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/http/SseParser.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Global setup must happen once per process before other libcurl use, however many backends or
// threads get here.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Negative times become 0 and fractions of a millisecond are cut off: 1.5 gives 1500.
long Millis(float seconds) {
    return static_cast<long>(std::max(0.0f, seconds) * 1000.0f);
}

// Also strips the line ending that libcurl leaves on each header line. The casts matter because
// isspace is undefined for negative char values.
std::string Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// One request from its first attempt to its last callback. Owned by the worker.
struct Transfer {
    HttpBackend::Id id = 0;
    HttpRequest request;
    bool isStream = false;
    HttpBackend::OnEvent onEvent;
    HttpBackend::OnDone onDone;

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // libcurl writes here during the transfer, so the buffer must live as long as the easy handle.
    char errorText[CURL_ERROR_SIZE] = {};
    HttpResponse response;
    std::unique_ptr<SseParser> parser;
    bool decided = false;  // whether the body is an event stream has been settled
    bool tooLarge = false;
    int32_t attemptsLeft = 0;
    Clock::time_point due{};

    ~Transfer() { Release(); }

    // Safe to repeat, since the pointers are cleared. The easy handle must already be out of the
    // multi handle, and it goes before the header list it refers to.
    void Release() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
        easy = nullptr;
        headerList = nullptr;
    }

    // Called by libcurl for each header line. "Content-Type: text/html" is stored as
    // "content-type" and "text/html"; splitting at the first colon keeps later colons in the
    // value. Lines without a colon, such as the blank one at the end, are skipped.
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::string_view line(data, size * count);
        if (line.rfind("HTTP/", 0) == 0) {
            t->response.headers.clear();  // a new answer after a redirect or "100 Continue"
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            t->response.headers.emplace_back(Lower(Trim(line.substr(0, colon))),
                                             Trim(line.substr(colon + 1)));
        }
        return size * count;
    }

    // Returning fewer bytes than were given makes libcurl abort the transfer, which is how a full
    // body or a parser that refuses more input ends it.
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::string_view bytes(data, size * count);
        // The status and headers are complete once body bytes arrive, so the choice can be made on
        // the first piece.
        if (!t->decided) t->Decide();
        if (t->parser) return t->parser->Feed(bytes) ? bytes.size() : 0;
        if (t->response.body.size() + bytes.size() > t->request.maxBodyBytes) {
            t->tooLarge = true;
            return 0;
        }
        t->response.body.append(bytes);
        return bytes.size();
    }

    // A stream's events are parsed only from a 200 text/event-stream answer; anything else is
    // an error answer whose body is kept whole.
    void Decide() {
        decided = true;
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        const std::string type = Lower(response.Header("content-type"));
        // Matching only the start accepts a type followed by parameters, such as
        // "text/event-stream; charset=utf-8".
        if (isStream && code == 200 && type.rfind("text/event-stream", 0) == 0) {
            parser = std::make_unique<SseParser>([this](SseEvent e) { onEvent(std::move(e)); },
                                                 request.maxBodyBytes);
        }
    }

    // Prepares a fresh easy handle for one attempt. Everything left from an earlier attempt is
    // reset first, and Release must have run since then or the old handle would leak. libcurl
    // keeps pointers to this object, the body and the header list, so none may move or change
    // until the handle is released.
    bool Setup() {
        response = HttpResponse{};
        parser.reset();
        decided = false;
        tooLarge = false;
        errorText[0] = '\0';
        easy = curl_easy_init();
        if (!easy) return false;
        const HttpRequest& r = request;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Keeps libcurl from using signals for timeouts, which do not mix with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(r.connectTimeoutSeconds));
        // A stream may stay open without limit, so only silence ends it. The idle time is in whole
        // seconds and at least 1, because 0 would switch the check off: 0.5 becomes 1 and 2.9
        // becomes 2.
        if (isStream) {
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                             std::max(1L, Millis(r.idleTimeoutSeconds) / 1000));
        } else {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(r.timeoutSeconds));
        }
        if (r.method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (r.method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        }
        if (!r.body.empty() || r.method == "POST" || r.method == "PUT" || r.method == "PATCH") {
            // The explicit size lets a body contain zero bytes. libcurl does not copy the body,
            // which stays in request.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
        }
        // A header name with no value removes libcurl's own "Expect: 100-continue", which could
        // delay a large upload while it waits for the server.
        headerList = curl_slist_append(headerList, "Expect:");
        for (const auto& [name, value] : r.headers) {
            headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // Lets Collect find the Transfer from the bare easy handle.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        return true;
    }

    // Needs the easy handle, so it runs before Release. The status is kept even on failure, and
    // the error text prefers the size limit, then libcurl's detailed message, then the general one
    // for the code.
    void Conclude(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int32_t>(status);
        if (code != CURLE_OK) {
            response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
            response.error = tooLarge            ? "response body too large"
                             : errorText[0] != 0 ? errorText
                                                 : curl_easy_strerror(code);
        }
    }
};

}  // namespace

struct CurlHttpBackend::Worker {
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::vector<Id> cancels;
    bool stop = false;

    CURLM* multi = nullptr;
    std::unordered_map<Id, std::unique_ptr<Transfer>> active;  // in the multi handle
    std::vector<std::unique_ptr<Transfer>> waiting;            // due for a (re)try
    std::thread thread;

    Worker() {
        GlobalInit();
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("curl_multi_init failed");
        // The thread starts last because Run uses the multi handle at once.
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        // The wakeup cuts a poll short so that the join does not wait for its timeout. After the
        // join nothing else uses the lists, and the handles leave the multi handle before either
        // side is cleaned up. Unfinished requests get no onDone.
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& [id, t] : active) curl_multi_remove_handle(multi, t->easy);
        active.clear();
        curl_multi_cleanup(multi);
    }

    void Submit(std::unique_ptr<Transfer> t) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(t));
        }
        curl_multi_wakeup(multi);
    }

    // Only queues the id, so callbacks may still arrive until the worker takes it. This also lets
    // a callback running inside libcurl cancel its own transfer without removing the handle there
    // and then.
    void RequestCancel(Id id) {
        {
            std::lock_guard lock(mutex);
            cancels.push_back(id);
        }
        curl_multi_wakeup(multi);
    }

    // Returns false when the worker must stop.
    bool TakeWork() {
        std::vector<std::unique_ptr<Transfer>> fresh;
        std::vector<Id> dropped;
        {
            std::lock_guard lock(mutex);
            if (stop) return false;
            fresh.swap(incoming);
            dropped.swap(cancels);
        }
        // New requests are filed before cancels are applied, so a request started and cancelled
        // within one round is still found and dropped.
        for (auto& t : fresh) waiting.push_back(std::move(t));
        for (Id id : dropped) Drop(id);
        return true;
    }

    // Discards the transfer without calling onDone; an id that has already finished matches
    // nothing.
    void Drop(Id id) {
        if (auto it = active.find(id); it != active.end()) {
            curl_multi_remove_handle(multi, it->second->easy);
            active.erase(it);
        }
        std::erase_if(waiting, [id](const auto& t) { return t->id == id; });
    }

    void StartDue() {
        const auto now = Clock::now();
        for (auto it = waiting.begin(); it != waiting.end();) {
            if ((*it)->due > now) {
                ++it;
                continue;
            }
            std::unique_ptr<Transfer> t = std::move(*it);
            it = waiting.erase(it);
            // A request that cannot be started is reported at once and uses no retries.
            if (!t->Setup() || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
                t->response.error = "could not start the request";
                t->onDone(std::move(t->response));
                continue;
            }
            const Id id = t->id;
            active.emplace(id, std::move(t));
        }
    }

    void Collect() {
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
            // The message is no longer valid after its handle is removed, so the result is copied
            // first.
            const CURLcode code = msg->data.result;
            curl_multi_remove_handle(multi, msg->easy_handle);
            auto node = active.extract(raw->id);
            if (node.empty()) continue;
            std::unique_ptr<Transfer> t = std::move(node.mapped());
            t->Conclude(code);
            t->Release();
            // Only plain requests that got no answer are tried again. With retries at 2,
            // attemptsLeft goes 2, 1, 0, giving at most three attempts.
            if (!t->response.answered() && !t->isStream && t->attemptsLeft > 0) {
                --t->attemptsLeft;
                t->due =
                    Clock::now() + std::chrono::milliseconds(Millis(t->request.retryDelaySeconds));
                waiting.push_back(std::move(t));
                continue;
            }
            t->onDone(std::move(t->response));
        }
    }

    // Waits at most a second, or less if a retry is due sooner: one due in 250 ms gives 250, an
    // overdue one 0.
    int PollMillis() const {
        auto wait = std::chrono::milliseconds(1000);
        const auto now = Clock::now();
        for (const auto& t : waiting) {
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::max(t->due - now, Clock::duration::zero())));
        }
        return static_cast<int>(wait.count());
    }

    void Run() {
        while (TakeWork()) {
            StartDue();
            int running = 0;
            curl_multi_perform(multi, &running);
            Collect();
            // A retry that is already due goes straight back to StartDue instead of polling.
            if (!waiting.empty() && PollMillis() == 0) continue;
            curl_multi_poll(multi, nullptr, 0, PollMillis(), nullptr);
        }
    }
};

CurlHttpBackend::CurlHttpBackend() : worker_(std::make_unique<Worker>()) {}

CurlHttpBackend::~CurlHttpBackend() = default;

void CurlHttpBackend::Start(Id id, HttpRequest request, OnDone onDone) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    // Read before request is moved away. It counts the retries after the first attempt, and the
    // default due time makes that attempt start right away.
    t->attemptsLeft = std::max<int32_t>(0, request.retries);
    t->request = std::move(request);
    t->onDone = std::move(onDone);
    worker_->Submit(std::move(t));
}

// attemptsLeft stays 0, as a stream is not retried.
void CurlHttpBackend::StartStream(Id id, HttpRequest request, OnEvent onEvent, OnDone onDone) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->isStream = true;
    t->request = std::move(request);
    t->onEvent = std::move(onEvent);
    t->onDone = std::move(onDone);
    worker_->Submit(std::move(t));
}

void CurlHttpBackend::Cancel(Id id) {
    worker_->RequestCancel(id);
}

// Blocks the calling thread, for about a second at most while connecting, and bypasses the worker.
// CONNECT_ONLY stops once the connection is made, so no request is sent and no HTTP status is
// judged.
bool CurlHttpBackend::CanConnect(const std::string& url) {
    GlobalInit();
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 1000L);
    const CURLcode code = curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    return code == CURLE_OK;
}

}  // namespace engine
