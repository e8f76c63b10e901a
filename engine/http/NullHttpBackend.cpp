/*
 * Answers requests in-process from the handlers, or with a connection failure when there is none.
 * Callbacks run inside Start and StartStream, on the caller's thread, before those return.
 */
#include "engine/http/NullHttpBackend.h"

namespace engine {

NullHttpBackend::NullHttpBackend(Handler handler, StreamHandler streamHandler)
    : handler_(std::move(handler)), streamHandler_(std::move(streamHandler)) {}

HttpResponse NullHttpBackend::ConnectionFailure() {
    HttpResponse r;
    // Status stays 0, so answered() and ok() are both false.
    r.error = "no network";
    return r;
}

HttpResponse NullHttpBackend::Answer(const HttpRequest& request) const {
    return handler_ ? handler_(request) : ConnectionFailure();
}

void NullHttpBackend::Start(Id, HttpRequest request, OnDone onDone) {
    onDone(Answer(request));
}

void NullHttpBackend::StartStream(Id, HttpRequest request, OnEvent onEvent, OnDone onDone) {
    if (streamHandler_) {
        for (auto& e : streamHandler_(request)) onEvent(std::move(e));
    }
    onDone(Answer(request));
}

// Nothing is left to stop, since each request ends within its own start call.
void NullHttpBackend::Cancel(Id) {}

bool NullHttpBackend::CanConnect(const std::string&) {
    return static_cast<bool>(handler_);
}

}  // namespace engine
