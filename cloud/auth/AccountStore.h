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
    // A new refresh token for uid; the user's tokens older than lifetimeSeconds are dropped.
    std::string NewRefreshToken(const std::string& uid, int64_t nowSeconds,
                                int64_t lifetimeSeconds);
    // The user of a refresh token, which is used up: each is good for one refresh, within
    // lifetimeSeconds of its making. Empty for an unknown, used or expired token.
    std::optional<std::string> TakeRefreshToken(const std::string& token, int64_t nowSeconds,
                                                int64_t lifetimeSeconds);

  private:
    Sqlite& db_;
};

}  // namespace cloud
