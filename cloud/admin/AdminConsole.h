#pragma once
// The operators' console: the actions of OperatorActions, named as ActionCalls names them, run
// against a running server (with the admin key) or, when it is stopped, directly on its data
// folder. Every change is made in the name of the console's operator. Failures throw
// std::runtime_error with the server's text.

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace cloud {

class AdminConsole {
  public:
    virtual ~AdminConsole() = default;

    static std::unique_ptr<AdminConsole> Remote(const std::string& baseUrl,
                                                const std::string& adminKey,
                                                const std::string& actor);
    // rulesPath empty: the built-in rules (for their indexes).
    static std::unique_ptr<AdminConsole> Local(const std::string& dataDir,
                                               const std::string& rulesPath,
                                               const std::string& actor);

    // An action by name with its arguments (ActionCalls); its answer.
    virtual nlohmann::json Call(const std::string& action, const nlohmann::json& args) = 0;

    // The tree without rules; a write answers what the REST protocol answers.
    nlohmann::json Get(const std::string& path) { return Call("tree.get", {{"path", path}}); }
    nlohmann::json Set(const std::string& path, const nlohmann::json& value) {
        return Write("PUT", path, value.dump());
    }
    nlohmann::json Update(const std::string& path, const nlohmann::json& value) {
        return Write("PATCH", path, value.dump());
    }
    nlohmann::json Remove(const std::string& path) { return Write("DELETE", path, ""); }
    nlohmann::json Write(const std::string& method, const std::string& path,
                         const std::string& body) {
        return Call("tree.write", {{"method", method}, {"path", Bare(path)}, {"body", body}})
            .value("answer", nlohmann::json());
    }
    nlohmann::json SetServerOn(bool on) { return Call("server.onoff", {{"on", on}}); }
    nlohmann::json SetVersion(int64_t version) {
        return Call("server.version", {{"version", version}});
    }
    nlohmann::json SetNotice(const std::string& text) {
        return Call("server.notice", {{"text", text}});
    }
    // The path of the new entry.
    std::string AddMail(const std::string& code, const std::string& text,
                        const std::string& expiry) {
        return Call("mail.add", {{"code", code}, {"text", text}, {"expiry", expiry}})
            .value("target", "");
    }

  private:
    // "a/b" from "/a/b".
    static std::string Bare(const std::string& path) {
        return path.rfind('/', 0) == 0 ? path.substr(1) : path;
    }
};

}  // namespace cloud
