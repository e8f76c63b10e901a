#include "cloud/admin/LocalAdmin.h"

#include <cstdio>
#include <stdexcept>

#include "cloud/Clock.h"
#include "cloud/DatabaseApi.h"
#include "cloud/HttpError.h"
#include "cloud/admin/Mailbox.h"
#include "cloud/rules/Rules.h"

namespace cloud {

LocalAdmin::LocalAdmin(const std::string& dataDir, const std::string& rulesPath) : dir_(dataDir) {
    Rules rules = rulesPath.empty() ? Rules::Builtin() : Rules::FromFile(rulesPath);
    db_ = std::make_unique<Database>(dir_.DatabaseFile(), rules.Indexes());
}

void LocalAdmin::LogWrite(const std::string& what, const std::string& path, size_t bytes) {
    json line = {
        {"admin", what}, {"path", path}, {"bytes", bytes}, {"time", Clock().HttpDateNow()}};
    std::fprintf(stderr, "%s\n", line.dump().c_str());
}

nlohmann::json LocalAdmin::Send(const std::string& method, const std::string& path,
                                const nlohmann::json& body) {
    try {
        TreePath treePath = TreePath::Parse(path.rfind('/', 0) == 0 ? path.substr(1) : path);
        if (method == "GET") {
            return db_->Read([&](Connection& connection) {
                return JsonTree::ReadForm(connection.tree().Get(treePath));
            });
        }
        json echo;
        std::string pushId;
        std::string text = body.dump();
        auto writes = DatabaseApi::WritesOf(http::string_to_verb(method), treePath, text, &echo,
                                            &pushId, ids_, Clock().NowMs());
        db_->writer().Run([&writes](Connection& connection) {
            for (const auto& [written, value] : writes) {
                connection.tree().Put(written, value);
                connection.index().Touch(written);
            }
        });
        LogWrite(method, treePath.Slashed(), method == "DELETE" ? 0 : text.size());
        return echo;
    } catch (const HttpError& e) {
        throw std::runtime_error(e.what());
    }
}

std::string LocalAdmin::AddMail(const std::string& code, const std::string& text,
                                const std::string& expiry) {
    try {
        std::string path;
        db_->writer().Run([&](Connection& connection) {
            path = Mailbox::Add(connection, code, text, expiry).writes.back().first.Slashed();
        });
        LogWrite("mail", path, code.size() + text.size() + expiry.size());
        return path;
    } catch (const HttpError& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace cloud
