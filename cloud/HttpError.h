#pragma once
// A request that cannot be served: the status and the text of the {"error": ...} answer.

#include <stdexcept>
#include <string>

namespace cloud {

class HttpError : public std::runtime_error {
  public:
    HttpError(int status, const std::string& message)
        : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

    static HttpError BadRequest(const std::string& m) { return {400, m}; }
    static HttpError Denied() { return {401, "Permission denied"}; }

  private:
    int status_;
};

}  // namespace cloud
