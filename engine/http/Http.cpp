/*
 * Gives each request an id, keeps its callbacks under that id and passes the transfer to the
 * backend. The backend's callbacks may arrive on another thread, so they touch no shared state
 * there: they post a closure, and that closure looks the id up once it runs. An entry leaves the
 * map when its request finishes or is cancelled, which makes a late closure for the same id
 * harmless. The reachability check is separate and asks the backend directly.
 */
#include "engine/http/Http.h"

#include <unordered_map>

#include "engine/core/MainThreadQueue.h"
#include "engine/http/CurlHttpBackend.h"
#include "engine/http/NullHttpBackend.h"

namespace engine {

// Lives on the main thread. Closures in the queue hold it weakly, so a closure that runs after
// the service has gone does nothing.
struct Http::Core {
    struct Entry {
        OnDone onDone;
        OnEvent onEvent;
    };
    std::unordered_map<RequestId, Entry> entries;

    void Finish(RequestId id, const HttpResponse& response) {
        auto it = entries.find(id);
        if (it == entries.end()) return;
        // The callback is moved out and its entry erased before it runs, so inside it inFlight()
        // no longer counts this request, and it may send or cancel without disturbing an entry in
        // use.
        OnDone done = std::move(it->second.onDone);
        entries.erase(it);
        if (done) done(response);
    }
    void Event(RequestId id, const SseEvent& event) {
        auto it = entries.find(id);
        if (it != entries.end() && it->second.onEvent) it->second.onEvent(event);
    }
};

namespace {
// A successful probe is trusted this long, so menus that check before opening stay quick.
constexpr auto kProbeTrust = std::chrono::seconds(2);
}  // namespace

Http::Http(Poster post, std::unique_ptr<HttpBackend> backend)
    : post_(std::move(post)), core_(std::make_shared<Core>()), backend_(std::move(backend)) {}

Http::Http(MainThreadQueue& queue, std::unique_ptr<HttpBackend> backend)
    : Http([&queue](std::function<void()> fn) { queue.Post(std::move(fn)); }, std::move(backend)) {}

Http::~Http() {
    // The backend goes first: once its destructor returns no callback can post again, and closures
    // already queued then fail to lock the core.
    backend_.reset();
    core_.reset();
}

std::unique_ptr<HttpBackend> Http::CurlBackend() {
    return std::make_unique<CurlHttpBackend>();
}

Http::RequestId Http::Begin(OnDone onDone, OnEvent onEvent) {
    const RequestId id = nextId_++;
    // The entry must exist before the backend starts, because a backend may answer from inside
    // Start.
    core_->entries.emplace(id, Core::Entry{std::move(onDone), std::move(onEvent)});
    return id;
}

HttpBackend::OnDone Http::Finisher(RequestId id) const {
    return [post = post_, core = std::weak_ptr<Core>(core_), id](HttpResponse r) {
        // The weak pointer is locked inside the posted closure, not here, so the core is used on
        // the main thread and a waiting closure does not keep it alive.
        post([core, id, r = std::move(r)] {
            if (auto c = core.lock()) c->Finish(id, r);
        });
    };
}

Http::RequestId Http::Send(HttpRequest request, OnDone onDone) {
    const RequestId id = Begin(std::move(onDone), nullptr);
    if (!networkEnabled_) {
        Finisher(id)(NullHttpBackend::ConnectionFailure());
    } else {
        backend_->Start(id, std::move(request), Finisher(id));
    }
    return id;
}

Http::RequestId Http::Stream(HttpRequest request, OnEvent onEvent, OnDone onClosed) {
    const RequestId id = Begin(std::move(onClosed), std::move(onEvent));
    if (!networkEnabled_) {
        Finisher(id)(NullHttpBackend::ConnectionFailure());
        return id;
    }
    auto event = [post = post_, core = std::weak_ptr<Core>(core_), id](SseEvent e) {
        post([core, id, e = std::move(e)] {
            if (auto c = core.lock()) c->Event(id, e);
        });
    };
    backend_->StartStream(id, std::move(request), std::move(event), Finisher(id));
    return id;
}

void Http::Cancel(RequestId id) {
    // For an id already finished or cancelled, erase returns 0 and the backend is not asked.
    if (core_->entries.erase(id) > 0) backend_->Cancel(id);
}

size_t Http::inFlight() const {
    return core_->entries.size();
}

void Http::SetNetworkEnabled(bool enabled) {
    networkEnabled_ = enabled;
}

void Http::SetReachabilityProbe(std::string url) {
    probeUrl_ = std::move(url);
    // Trust earned by the old address must not carry over to the new one.
    probeOkUntil_ = {};
}

bool Http::IsReachable() {
    if (!networkEnabled_) return false;
    if (probeUrl_.empty()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now < probeOkUntil_) return true;
    if (!backend_->CanConnect(probeUrl_)) return false;
    // Only success is remembered; after a failure the next call probes, and blocks, again.
    probeOkUntil_ = now + kProbeTrust;
    return true;
}

}  // namespace engine
