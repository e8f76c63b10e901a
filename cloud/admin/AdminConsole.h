#pragma once
// The operators' console: the tree without rules, the server switch, the notice, the version
// and the mailbox; against a running server (with the admin key) or, when it is stopped,
// directly on its data folder. Failures throw std::runtime_error with the server's text.

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace cloud {

class AdminConsole {
  public:
    virtual ~AdminConsole() = default;

    static std::unique_ptr<AdminConsole> Remote(const std::string& baseUrl,
                                                const std::string& adminKey);
    // rulesPath empty: the built-in rules (for their indexes).
    static std::unique_ptr<AdminConsole> Local(const std::string& dataDir,
                                               const std::string& rulesPath);

    nlohmann::json Get(const std::string& path) { return Send("GET", path, nullptr); }
    nlohmann::json Set(const std::string& path, const nlohmann::json& value) {
        return Send("PUT", path, value);
    }
    nlohmann::json Update(const std::string& path, const nlohmann::json& value) {
        return Send("PATCH", path, value);
    }
    nlohmann::json Remove(const std::string& path) { return Send("DELETE", path, nullptr); }
    nlohmann::json SetServerOn(bool on) { return Set("server/onoff", on); }
    nlohmann::json SetVersion(int64_t version) { return Set("server/version", version); }
    nlohmann::json SetNotice(const std::string& text) {
        return Set("server/notice", nlohmann::json::array({text}));
    }
    // Returns the path of the new entry.
    virtual std::string AddMail(const std::string& code, const std::string& text,
                                const std::string& expiry) = 0;

  protected:
    // path: "a/b" (a leading "/" is allowed).
    virtual nlohmann::json Send(const std::string& method, const std::string& path,
                                const nlohmann::json& body) = 0;
};

}  // namespace cloud
