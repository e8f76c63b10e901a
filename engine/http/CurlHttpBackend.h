#pragma once

#include <memory>

#include "engine/http/HttpBackend.h"

namespace engine {

// libcurl's multi interface driven by one worker thread. Start, StartStream and Cancel only hand
// work to the worker and wake it; every callback runs on the worker.
class CurlHttpBackend : public HttpBackend {
  public:
    CurlHttpBackend();
    // Aborts the transfers in flight and joins the worker.
    ~CurlHttpBackend() override;

    void Start(Id id, HttpRequest request, OnDone onDone) override;
    void StartStream(Id id, HttpRequest request, OnEvent onEvent, OnDone onDone) override;
    void Cancel(Id id) override;
    bool CanConnect(const std::string& url) override;

  private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
