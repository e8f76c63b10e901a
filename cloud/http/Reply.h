#pragma once
// Ready-made answers: JSON bodies, the {"error": ...} form and empty ones.

#include <string>

#include <nlohmann/json.hpp>

#include "cloud/http/HttpTypes.h"

namespace cloud {

class Reply {
  public:
    static HttpResponse Json(int status, const std::string& body);
    // Text that is not UTF-8 (echoed from a request) is replaced rather than thrown on.
    static HttpResponse Json(int status, const nlohmann::json& body) {
        return Json(status, Dump(body));
    }
    static std::string Dump(const nlohmann::json& body);
    static HttpResponse Error(int status, const std::string& message);
    static HttpResponse Empty(int status);
    static HttpResponse Text(int status, const std::string& contentType, std::string body);
};

}  // namespace cloud
