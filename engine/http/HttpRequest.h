#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// One request to send. Built with the helpers below for the usual shapes.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpFields headers;  // sent as given, "Name: value"
    std::string body;
    // Whole-transfer limit; streams use idleTimeoutSeconds instead.
    float timeoutSeconds = 15.0f;
    float connectTimeoutSeconds = 5.0f;
    // A stream with no bytes (not even a keep-alive) for this long is closed as timed out.
    float idleTimeoutSeconds = 90.0f;
    // Extra attempts after a connection failure (no HTTP answer). Never used for writes that
    // must not be applied twice; the caller decides.
    int32_t retries = 0;
    float retryDelaySeconds = 0.5f;
    // Bodies above this size fail the request instead of growing without bound.
    size_t maxBodyBytes = 64u * 1024u * 1024u;

    static HttpRequest Get(std::string url);
    // Form fields, application/x-www-form-urlencoded.
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
    // A JSON body (application/json) with any method; a null body sends no body.
    static HttpRequest Json(std::string method, std::string url, const nlohmann::json& body);
    // The same with the body already written as JSON text ("" sends no body).
    static HttpRequest JsonText(std::string method, std::string url, std::string body);
    // GET with Accept: text/event-stream.
    static HttpRequest EventStream(std::string url);
};

}  // namespace engine
