/*
 * Builds requests of the usual shapes by filling in the method, address, headers and body, and
 * leaves limits and retries at their defaults. Json only turns its value into text and hands it to
 * JsonText, which sets the headers for both.
 */
#include "engine/http/HttpRequest.h"

#include "engine/http/UrlEncoding.h"

namespace engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    r.body = FormEncode(fields);
    return r;
}

HttpRequest HttpRequest::Json(std::string method, std::string url, const nlohmann::json& body) {
    // A null value is sent as the text "null" with POST, PUT and PATCH, and as no body with other
    // methods such as GET or DELETE.
    const bool hasBody =
        !body.is_null() || method == "PUT" || method == "PATCH" || method == "POST";
    // Invalid UTF-8 in a string is replaced rather than thrown about.
    return JsonText(
        std::move(method), std::move(url),
        hasBody ? body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : "");
}

HttpRequest HttpRequest::JsonText(std::string method, std::string url, std::string body) {
    HttpRequest r;
    r.method = std::move(method);
    r.url = std::move(url);
    r.headers.emplace_back("Accept", "application/json");
    // Content-Type describes a body, so a request without one goes out with Accept alone.
    if (!body.empty()) r.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    r.body = std::move(body);
    return r;
}

HttpRequest HttpRequest::EventStream(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    r.headers.emplace_back("Accept", "text/event-stream");
    return r;
}

}  // namespace engine
