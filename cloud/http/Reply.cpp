/*
 * Builds HTTP/1.1 responses: Error wraps its message in JSON and passes through Json and Dump to
 * Text, while Empty sets just the status.
 */
#include "cloud/http/Reply.h"

namespace cloud {

HttpResponse Reply::Text(int status, const std::string& contentType, std::string body) {
    HttpResponse response{static_cast<http::status>(status), 11};
    response.set(http::field::content_type, contentType);
    response.body() = std::move(body);
    return response;
}

std::string Reply::Dump(const nlohmann::json& body) {
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

HttpResponse Reply::Json(int status, const std::string& body) {
    return Text(status, "application/json; charset=utf-8", body);
}

HttpResponse Reply::Error(int status, const std::string& message) {
    // The doubled braces make an object with one member, which selects the Json overload that
    // calls Dump.
    return Json(status, nlohmann::json{{"error", message}});
}

HttpResponse Reply::Empty(int status) {
    HttpResponse response{static_cast<http::status>(status), 11};
    return response;
}

}  // namespace cloud
