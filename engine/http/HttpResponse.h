#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The outcome of one request. status 0 means no HTTP answer arrived at all (connection refused,
// name not resolved, timed out before the headers, cancelled).
struct HttpResponse {
    int32_t status = 0;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case, in order
    std::string body;
    std::string error;  // empty when the transfer completed; otherwise why it did not
    bool timedOut = false;

    bool answered() const { return status != 0; }
    // A complete answer with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    // The value of the last header of that name (case-insensitive), or "" when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

}  // namespace engine
