#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/http/HttpBackend.h"

namespace engine {

class MainThreadQueue;

// The scene's http service. Called on the main thread only; every completion and stream event is
// handed to `post` (the scene's main-thread queue) and so runs on the main thread too, never on
// the backend's worker.
class Http {
  public:
    using RequestId = uint64_t;
    using Poster = std::function<void(std::function<void()>)>;
    using OnDone = std::function<void(const HttpResponse&)>;
    using OnEvent = std::function<void(const SseEvent&)>;

    Http(Poster post, std::unique_ptr<HttpBackend> backend);
    // Completions go to the scene's queue, which must outlive the service.
    Http(MainThreadQueue& queue, std::unique_ptr<HttpBackend> backend);
    // Stops every transfer and joins the worker; callbacks still queued are dropped.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // A libcurl backend on its own worker thread.
    static std::unique_ptr<HttpBackend> CurlBackend();

    RequestId Send(HttpRequest request, OnDone onDone);
    // onEvent per event, then onClosed once when the stream ends for any reason but Cancel.
    // Reconnecting is the caller's business.
    RequestId Stream(HttpRequest request, OnEvent onEvent, OnDone onClosed);
    // The callbacks of that request never run after this.
    void Cancel(RequestId id);
    // Requests and streams whose final callback has not run yet.
    size_t inFlight() const;

    // A switch for the whole network: while off, every request fails at once as a connection
    // failure and IsReachable is false (settings and tests use it).
    void SetNetworkEnabled(bool enabled);
    bool networkEnabled() const { return networkEnabled_; }
    // An address whose host must accept a connection for IsReachable to be true ("" = none).
    void SetReachabilityProbe(std::string url);
    bool IsReachable();

  private:
    struct Core;

    RequestId Begin(OnDone onDone, OnEvent onEvent);
    HttpBackend::OnDone Finisher(RequestId id) const;

    Poster post_;
    std::shared_ptr<Core> core_;
    std::unique_ptr<HttpBackend> backend_;
    RequestId nextId_ = 1;
    bool networkEnabled_ = true;
    std::string probeUrl_;
    std::chrono::steady_clock::time_point probeOkUntil_{};
};

}  // namespace engine
