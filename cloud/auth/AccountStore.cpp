/*
 * Keeps accounts, their user ids and refresh tokens in two SQLite tables. An account row starts
 * without a uid; UserOf fills it in at the first sign-in, and refresh rows then carry that uid.
 * The clear secret and token leave as return values, while the tables hold their hashes. The
 * object has no state beyond the borrowed Sqlite, so it can be made afresh for one job on that
 * job's connection.
 */
#include "cloud/auth/AccountStore.h"

#include "cloud/auth/TokenSigner.h"

namespace cloud {

namespace {
std::string HashSecret(const std::string& salt, const std::string& secret) {
    // Secrets are 256 random bits, so one salted SHA-256 is as strong as a slow hash.
    return TokenSigner::Sha256(salt + secret);
}
}  // namespace

void AccountStore::CreateSchema(Sqlite& db) {
    // uid is null until the first sign-in, and SQLite's UNIQUE lets many nulls stand side by side.
    // The index on uid serves the per-user delete in NewRefreshToken.
    db.Exec(
        "CREATE TABLE IF NOT EXISTS account(id TEXT PRIMARY KEY, salt BLOB NOT NULL, "
        "hash BLOB NOT NULL, uid TEXT UNIQUE, created INTEGER NOT NULL) WITHOUT ROWID;"
        "CREATE TABLE IF NOT EXISTS refresh(hash BLOB PRIMARY KEY, uid TEXT NOT NULL, "
        "created INTEGER NOT NULL) WITHOUT ROWID;"
        "CREATE INDEX IF NOT EXISTS refresh_uid ON refresh(uid);");
}

AccountStore::NewAccount AccountStore::Create(int64_t nowSeconds) {
    // 16 random bytes make an id of 32 hex characters, and 32 bytes make a secret of 43 base64url
    // characters.
    NewAccount out{TokenSigner::Hex(TokenSigner::RandomBytes(16)),
                   TokenSigner::Base64Url(TokenSigner::RandomBytes(32))};
    std::string salt = TokenSigner::RandomBytes(16);
    db_.Prepare("INSERT INTO account(id, salt, hash, created) VALUES(?1, ?2, ?3, ?4)")
        .Bind(1, out.account)
        .BindBlob(2, salt)
        .BindBlob(3, HashSecret(salt, out.secret))
        .Bind(4, nowSeconds)
        .Run();
    return out;
}

// An unknown account gives false, just as a wrong secret does.
bool AccountStore::CheckSecret(const std::string& account, const std::string& secret) {
    Statement st = db_.Prepare("SELECT salt, hash FROM account WHERE id = ?1");
    st.Bind(1, account);
    if (!st.Step()) return false;
    // Copied out before Reset, since SQLite keeps column data only until the statement is stepped
    // or reset.
    std::string salt = st.ColumnText(0), hash = st.ColumnText(1);
    st.Reset();
    return TokenSigner::SameBytes(hash, HashSecret(salt, secret));
}

bool AccountStore::Exists(const std::string& account) {
    Statement st = db_.Prepare("SELECT 1 FROM account WHERE id = ?1");
    st.Bind(1, account);
    bool found = st.Step();
    st.Reset();
    return found;
}

AccountStore::User AccountStore::UserOf(const std::string& account, int64_t nowSeconds) {
    Statement st = db_.Prepare("SELECT uid FROM account WHERE id = ?1");
    st.Bind(1, account);
    if (!st.Step()) throw SqliteError("no such account");
    bool hasUid = st.ColumnType(0) != 5;  // SQLITE_NULL
    std::string uid = hasUid ? st.ColumnText(0) : std::string();
    st.Reset();
    if (hasUid) return {uid, false};
    // 28 characters of [A-Za-z0-9], like the hosted service's user ids.
    static constexpr char kChars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string bytes = TokenSigner::RandomBytes(28);
    // The cast matters where char is signed: byte 200 gives 200 % 62 = 14, an 'O', but read as -56
    // it would index before the table.
    for (char b : bytes) uid += kChars[static_cast<unsigned char>(b) % 62];
    db_.Prepare("UPDATE account SET uid = ?1 WHERE id = ?2").Bind(1, uid).Bind(2, account).Run();
    return {uid, true};
}

std::string AccountStore::NewRefreshToken(const std::string& uid, int64_t nowSeconds,
                                          int64_t lifetimeSeconds) {
    // The boundary matches TakeRefreshToken: with a lifetime of 100 at time 1000, rows made at 900
    // or earlier go and one made at 901 stays. The user's younger tokens are kept, so several can
    // be live at once.
    db_.Prepare("DELETE FROM refresh WHERE uid = ?1 AND created <= ?2")
        .Bind(1, uid)
        .Bind(2, nowSeconds - lifetimeSeconds)
        .Run();
    std::string token = TokenSigner::Base64Url(TokenSigner::RandomBytes(32));
    // Hashed without a salt, so that the hash of a presented token finds its row directly.
    db_.Prepare("INSERT INTO refresh(hash, uid, created) VALUES(?1, ?2, ?3)")
        .BindBlob(1, TokenSigner::Sha256(token))
        .Bind(2, uid)
        .Bind(3, nowSeconds)
        .Run();
    return token;
}

std::optional<std::string> AccountStore::TakeRefreshToken(const std::string& token,
                                                          int64_t nowSeconds,
                                                          int64_t lifetimeSeconds) {
    std::string hash = TokenSigner::Sha256(token);
    Statement st = db_.Prepare("SELECT uid, created FROM refresh WHERE hash = ?1");
    st.BindBlob(1, hash);
    if (!st.Step()) return std::nullopt;
    std::string uid = st.ColumnText(0);
    int64_t created = st.ColumnInt(1);
    st.Reset();
    // Comes before the age test, so it runs for an expired token too. The select and this delete
    // are two statements and need to share one write job; otherwise two callers could both read
    // the row before it goes.
    db_.Prepare("DELETE FROM refresh WHERE hash = ?1").BindBlob(1, hash).Run();
    if (created + lifetimeSeconds <= nowSeconds) return std::nullopt;
    return uid;
}

}  // namespace cloud
