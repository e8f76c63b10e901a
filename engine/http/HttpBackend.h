#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/http/SseEvent.h"

namespace engine {

// Where requests really go: libcurl, or a null backend for runs without a network.
// Callbacks may run on any thread; `Http` moves them to the main thread.
class HttpBackend {
  public:
    using Id = uint64_t;
    using OnDone = std::function<void(HttpResponse)>;
    using OnEvent = std::function<void(SseEvent)>;

    // Stops every transfer; no callback runs once the destructor has returned.
    virtual ~HttpBackend() = default;

    // onDone runs exactly once, unless the request is cancelled or the backend destroyed first.
    virtual void Start(Id id, HttpRequest request, OnDone onDone) = 0;
    // onEvent for each event of a text/event-stream answer, then onDone when the stream ends.
    // An answer that is not an event stream (an error status) ends at once with its body.
    virtual void StartStream(Id id, HttpRequest request, OnEvent onEvent, OnDone onDone) = 0;
    // After this no callback of the request runs (one already running may finish).
    virtual void Cancel(Id id) = 0;
    // Whether a connection to the host of url opens within about a second. Blocks the caller.
    virtual bool CanConnect(const std::string& url) = 0;
};

}  // namespace engine
