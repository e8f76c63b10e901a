#pragma once
// The operators' actions by name, with their arguments as a JSON object: how a console names an
// action when it sends it to a running server (POST /admin/action/<name> with {"actor", "args"})
// and how the server, or the console on a stopped server's folder, runs it.
//
//   server.onoff {on}            server.version {version}     server.notice {text}
//   mail.list {}                 mail.add {code, text, expiry}
//   mail.remove {index}          mail.onoff {on}
//   player.show {nickname}       player.ban {nickname, until ("" lifts)}
//   player.rankLimit {nickname, on}                           player.resetReload {nickname}
//   board.read {board, limit}    board.remove {board, nickname}
//   tree.get {path}              tree.write {method, path, body (JSON text; "" for DELETE)}
//   audit.list {limit, before}
//
// A change answers its audit entry (AuditEntry::ToJson; tree.write adds the protocol's "answer");
// a read answers its rows. Throws HttpError: 404 for an unknown action, 400 for a missing or
// mistyped argument, and whatever the action throws.

#include <string>

#include <nlohmann/json.hpp>

#include "cloud/admin/OperatorActions.h"

namespace cloud {

class ActionCalls {
  public:
    static nlohmann::json Run(OperatorActions& actions, const std::string& actor,
                              const std::string& name, const nlohmann::json& args);
};

}  // namespace cloud
