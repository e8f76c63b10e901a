#include "cloud/admin/RemoteAdmin.h"

#include <stdexcept>

#include "engine/http/UrlEncoding.h"

namespace cloud {

RemoteAdmin::RemoteAdmin(const std::string& baseUrl, std::string adminKey, std::string actor)
    : client_(baseUrl), key_(std::move(adminKey)), actor_(std::move(actor)) {
    if (key_.empty()) throw std::runtime_error("no admin key: set CHANGGO_ADMIN_KEY");
}

nlohmann::json RemoteAdmin::Call(const std::string& action, const nlohmann::json& args) {
    nlohmann::json body = {{"actor", actor_}, {"args", args}};
    auto answer = client_.Send("POST", "/admin/action/" + engine::UrlEncode(action), body.dump(),
                               {{"X-Admin-Key", key_}, {"Content-Type", "application/json"}});
    nlohmann::json parsed = nlohmann::json::parse(answer.body, nullptr, false);
    if (answer.status != 200) {
        std::string message =
            parsed.is_object() && parsed.contains("error") && parsed["error"].is_string()
                ? parsed["error"].get<std::string>()
                : answer.body;
        throw std::runtime_error("server answered " + std::to_string(answer.status) + ": " +
                                 message);
    }
    return parsed;
}

}  // namespace cloud
