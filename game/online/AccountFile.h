#pragma once
// The platform account kept on this machine: `account.json` in the profile, and a copy of it in
// the profile's "backup" folder beside the store's backups, so that a lost or damaged account file
// is restored rather than replaced by a new account. It also keeps this device's identifier, from
// which a damaged `device-id` file is repaired.

#include <string>

namespace game {

struct AccountFile {
    std::string account;
    std::string secret;
    std::string device;  // "" when not known

    bool usable() const { return !account.empty() && !secret.empty(); }
};

enum class AccountRead {
    Read,        // from the file, or from the copy (and then the file was written anew from it)
    Missing,     // neither the file nor the copy exists
    Unreadable,  // one exists but neither holds an account; both are left alone
};

std::string AccountCopyPath(const std::string& path);
AccountRead ReadAccountFile(const std::string& path, AccountFile& out);
// The file and its copy, each written beside itself and renamed into place, readable by the owner
// only (the secret is the account's password). False when the file could not be written.
bool WriteAccountFile(const std::string& path, const AccountFile& account);
// The device identifier kept with the account, or "".
std::string KeptDeviceId(const std::string& path);

}  // namespace game
