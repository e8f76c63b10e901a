#include "cloud/admin/RemoteAdmin.h"

#include <stdexcept>

#include "engine/http/UrlEncoding.h"

namespace cloud {

RemoteAdmin::RemoteAdmin(const std::string& baseUrl, std::string adminKey)
    : client_(baseUrl), key_(std::move(adminKey)) {
    if (key_.empty()) throw std::runtime_error("no admin key: set CHANGGO_ADMIN_KEY");
}

nlohmann::json RemoteAdmin::Call(const std::string& method, const std::string& target,
                                 const std::string& body) {
    auto answer = client_.Send(method, target, body,
                               {{"X-Admin-Key", key_}, {"Content-Type", "application/json"}});
    nlohmann::json parsed = nlohmann::json::parse(answer.body, nullptr, false);
    if (answer.status != 200) {
        std::string message =
            parsed.is_object() && parsed.contains("error") ? parsed["error"].dump() : answer.body;
        throw std::runtime_error("server answered " + std::to_string(answer.status) + ": " +
                                 message);
    }
    return parsed;
}

nlohmann::json RemoteAdmin::Send(const std::string& method, const std::string& path,
                                 const nlohmann::json& body) {
    std::string target = "/admin/db";
    size_t start = path.rfind('/', 0) == 0 ? 1 : 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        target += "/" + engine::UrlEncode(
                            path.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    target += ".json";
    return Call(method, target,
                method == "GET" || method == "DELETE" ? std::string() : body.dump());
}

std::string RemoteAdmin::AddMail(const std::string& code, const std::string& text,
                                 const std::string& expiry) {
    nlohmann::json mail = {{"code", code}, {"text", text}, {"expiry", expiry}};
    return Call("POST", "/admin/mail", mail.dump()).value("path", "");
}

}  // namespace cloud
