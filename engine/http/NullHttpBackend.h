#pragma once

#include <vector>

#include "engine/http/HttpBackend.h"

namespace engine {

// A backend without a network. By default every request fails as a connection failure; a
// handler, when given, answers requests in-process (for tests of code built on top of Http).
class NullHttpBackend : public HttpBackend {
  public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    // The events a stream delivers before it ends with the response of `Handler`.
    using StreamHandler = std::function<std::vector<SseEvent>(const HttpRequest&)>;

    explicit NullHttpBackend(Handler handler = {}, StreamHandler streamHandler = {});

    void Start(Id id, HttpRequest request, OnDone onDone) override;
    void StartStream(Id id, HttpRequest request, OnEvent onEvent, OnDone onDone) override;
    void Cancel(Id id) override;
    bool CanConnect(const std::string& url) override;

    // The answer a request gets when no handler is set.
    static HttpResponse ConnectionFailure();

  private:
    HttpResponse Answer(const HttpRequest& request) const;

    Handler handler_;
    StreamHandler streamHandler_;
};

}  // namespace engine
