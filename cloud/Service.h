#pragma once
// changgo-cloud as a library: the realtime database, sign-in, clock, chat and operators'
// endpoints on one HTTP origin, the same service `changgo-cloud serve` runs.
//
// For the game (running it in-process on a loopback port):
//
//     cloud::ServiceOptions options;
//     options.dataDir = profileDir + "/cloud";     // created if missing; holds cloud.db
//     cloud::Service service(options);
//     uint16_t port = service.Start();              // serves on its own threads
//     std::string base = service.BaseUrl();         // "http://127.0.0.1:PORT", both db and auth
//     ...
//     service.Stop();                               // also done by the destructor
//
// The wire protocol is /work/shared/protocol.md. Facts a client relies on:
// - Database: <base>/<path>.json with GET/PUT/PATCH/POST/DELETE, ?auth=<idToken>, print=silent,
//   shallow=true, orderBy="$value"&limitToLast=N (answered from an index), Accept:
//   text/event-stream for streaming. Errors are {"error": "..."}; denials are 401.
// - Sign-in: POST <base>/idp/v1/accounts (new platform account {account, secret}),
//   POST <base>/idp/v1/token {account, secret} -> {id_token, expires_in},
//   POST <base>/v1/accounts:signInWithIdp?key=K, POST <base>/v1/token?key=K (refresh).
//   The api key is not checked.
// - Clock: every answer has a Date header; GET <base>/time answers 204 with headers only.
// - Chat: GET <base>/chat/export?format=tsv&range=B:B, POST <base>/chat/post (form fields
//   tier, nickname, chat, and ?auth=<idToken>).
// - The operator console: <base>/console/ (cloud/console/ConsoleApi.h), off without an admin key.
// - A fresh database starts with "server" = {onoff: true, version: 0, notice: [""]} and
//   "list/postMail/postInfo" = {onoff: true, name: ["", ""]}.
// - The rules (cloud/database.rules.json, built in) let a player write "user/<uid>/playerDT"
//   and "user/<uid>/userInfo" (not its "loginLimitTime" or "rankLimit", which operators set),
//   register "list/nickname/<name>" = uid only while the name is free, and write
//   "list/rank/<gold|sandbag|highSandbag>/<name>" (numbers) only while <name> is registered to
//   it; an entry of a name nobody owns may be removed. So on a rename remove the old rank
//   entries before (or in the same PATCH as) the old nickname, and wait for a write's answer
//   before sending one that the rules judge by it (nickname before rank entries).
// - Beyond the rules file the server holds the game's own assumptions (GameWritePolicy): one
//   registered nickname per account, passing the game's nickname rule; board values whole
//   from 0 to 9e18; no gold-board entry or chat line from an account with "rankLimit"; a
//   record's "nickname" empty or the one registered to its player. The chat line's tier is
//   the writer's place on the gold board (0 stays 0).
// - Limits (ServiceOptions::limits) answer 413 (a PATCH of too many keys, a write of too many
//   values, an account past its bytes) or 429 (too many new accounts from an address, wrong
//   secrets for an account, chat lines of an account, connections from an address). A refresh
//   token is good for one refresh, and its answer carries the next one.
//
// Start() throws std::exception (bad listen address, unreadable rules, database errors).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cloud/Limits.h"

namespace cloud {

struct ServiceOptions {
    std::string listen = "127.0.0.1:0";       // HOST:PORT; port 0 picks a free port
    std::string dataDir;                      // required: the database and the generated server key
    int64_t clockOffsetSeconds = 0;           // moves the service's clock (tests that cross a day)
    std::optional<int64_t> fixedTimeSeconds;  // stops the clock at this Unix time (replayed runs)
    std::string serverKey;      // token signing key; empty: generated once, kept in dataDir
    std::string adminKey;       // operators' key; empty: admin endpoints are off
    std::string rulesPath;      // empty: the built-in cloud/database.rules.json
    int threads = 0;            // 0: one per core, at most 8
    bool logRequests = false;   // one JSON line per request on standard error
    int keepAliveSeconds = 30;  // between keep-alive events of a stream
    Limits limits;              // what one client may cost; operators are held to none of it
    std::string webDir;         // the operator console's pages; empty: web/ of the source tree
    std::string reportsDir;     // the balance reports the console shows; empty: dataDir/reports
};

class Service {
  public:
    explicit Service(ServiceOptions options);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Opens the database and starts serving; returns the bound port.
    uint16_t Start();
    void Stop();
    // "http://HOST:PORT" once started.
    std::string BaseUrl() const;

  private:
    struct Impl;
    ServiceOptions options_;
    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
};

}  // namespace cloud
