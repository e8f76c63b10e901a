#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/http/Http.h"
#include "engine/http/NullHttpBackend.h"

namespace test {

// An Http service answered in-process by a function, with its own main-thread queue, recording
// every request it saw. For tests of the online clients that need no server.
class ScriptedCloud {
  public:
    using Handler = std::function<engine::HttpResponse(const engine::HttpRequest&)>;
    using StreamHandler = engine::NullHttpBackend::StreamHandler;

    explicit ScriptedCloud(Handler handler, StreamHandler streams = {})
        : handler_(std::move(handler)),
          http_([this](std::function<void()> fn) { queue_.push_back(std::move(fn)); },
                std::make_unique<engine::NullHttpBackend>(
                    [this](const engine::HttpRequest& r) {
                        requests.push_back(r);
                        return handler_(r);
                    },
                    std::move(streams))) {}

    engine::Http& http() { return http_; }
    // Runs the completions queued so far (and any they queue in turn).
    void Drain() {
        while (!queue_.empty()) {
            auto batch = std::move(queue_);
            queue_.clear();
            for (auto& fn : batch) fn();
        }
    }

    static engine::HttpResponse Answer(int32_t status, std::string body) {
        engine::HttpResponse r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }

    std::vector<engine::HttpRequest> requests;

  private:
    Handler handler_;
    std::vector<std::function<void()>> queue_;
    engine::Http http_;
};

}  // namespace test
