/*
 * Reads and writes the account as JSON in a main file and a backup copy. Reading tries the main
 * file first and falls back to the copy, from which it then rebuilds the main file. Both are
 * written through a temporary file, so a write that breaks off leaves the previous content in
 * place.
 */
#include "game/online/AccountFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace game {

namespace {

namespace fs = std::filesystem;

std::string Text(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return "";
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : "";
}

// The account in one file; nothing usable when the file is missing or damaged.
AccountFile ReadOne(const fs::path& path) {
    // A file that cannot be opened gives empty text, which parses to a discarded value without
    // throwing; Text then returns "" for each field.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto j = nlohmann::json::parse(text.str(), nullptr, false);
    return {Text(j, "account"), Text(j, "secret"), Text(j, "device")};
}

bool WriteOne(const fs::path& path, const AccountFile& account) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        // Permissions are narrowed while the file is still empty, before the secret goes in.
        fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, ec);
        nlohmann::json j{{"account", account.account}, {"secret", account.secret}};
        if (!account.device.empty()) j["device"] = account.device;
        out << j.dump();
        // Flushing first brings out errors of buffered data, such as a full disk, before the
        // check.
        out.flush();
        if (!out) return false;
    }
    // The stream was closed by the end of its block, since some systems refuse to rename an open
    // file.
    fs::rename(temp, path, ec);
    return !ec;
}

}  // namespace

// For example, "profile/account.json" gives "profile/backup/account.json".
std::string AccountCopyPath(const std::string& path) {
    const fs::path file(path);
    return (file.parent_path() / "backup" / file.filename()).string();
}

AccountRead ReadAccountFile(const std::string& path, AccountFile& out) {
    std::error_code ec;
    const bool hasFile = fs::exists(path, ec);
    if (hasFile) {
        out = ReadOne(path);
        if (out.usable()) return AccountRead::Read;
    }
    const std::string copy = AccountCopyPath(path);
    const bool hasCopy = fs::exists(copy, ec);
    if (hasCopy) {
        out = ReadOne(copy);
        if (out.usable()) {
            std::fprintf(stderr, "changgo: the account file %s was restored from %s\n",
                         path.c_str(), copy.c_str());
            // The damaged file is moved aside rather than overwritten, so its content is kept.
            if (hasFile) fs::rename(path, path + ".damaged", ec);
            WriteOne(path, out);
            return AccountRead::Read;
        }
    }
    // Clears fields a damaged file may have filled in part, such as an account without its secret.
    out = {};
    return hasFile || hasCopy ? AccountRead::Unreadable : AccountRead::Missing;
}

// The result speaks for the main file alone; a failed copy is only logged.
bool WriteAccountFile(const std::string& path, const AccountFile& account) {
    const bool ok = WriteOne(path, account);
    if (!WriteOne(AccountCopyPath(path), account))
        std::fprintf(stderr, "changgo: cannot keep a copy of the account file %s\n", path.c_str());
    return ok;
}

std::string KeptDeviceId(const std::string& path) {
    AccountFile account;
    ReadAccountFile(path, account);
    return account.device;
}

}  // namespace game
