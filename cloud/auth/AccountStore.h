#pragma once
// Platform accounts (the desktop stand-in for a phone's game-services account), the cloud
// users they sign in as, and refresh tokens. Secrets and refresh tokens are kept only as
// salted hashes.

#include <optional>
#include <string>

#include "cloud/store/Sqlite.h"

namespace cloud {

class AccountStore {
  public:
    explicit AccountStore(Sqlite& db) : db_(db) {}
    static void CreateSchema(Sqlite& db);

    struct NewAccount {
        std::string account, secret;
    };
    NewAccount Create(int64_t nowSeconds);
    bool CheckSecret(const std::string& account, const std::string& secret);
    bool Exists(const std::string& account);

    struct User {
        std::string uid;
        bool isNew = false;
    };
    // The cloud user of a platform account, made on its first sign-in.
    User UserOf(const std::string& account, int64_t nowSeconds);
    std::string NewRefreshToken(const std::string& uid, int64_t nowSeconds);
    std::optional<std::string> UidOfRefreshToken(const std::string& token);

  private:
    Sqlite& db_;
};

}  // namespace cloud
