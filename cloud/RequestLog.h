#pragma once
// Structured logs, one JSON object a line. Callers pass paths without their query, so a token
// never reaches the log.

#include <cstdio>
#include <mutex>

#include <nlohmann/json.hpp>

namespace cloud {

class RequestLog {
  public:
    explicit RequestLog(std::FILE* out) : out_(out) {}
    void Write(nlohmann::json fields);
    bool enabled() const { return out_ != nullptr; }

  private:
    std::mutex mutex_;
    std::FILE* out_;
};

}  // namespace cloud
