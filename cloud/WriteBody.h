#pragma once
// A write request's body as the writes it makes; a player's is read at a bounded cost: the parser
// stops as soon as the body passes the limits, and the paths of a PATCH are checked for ancestors
// after one sort.

#include <string_view>
#include <vector>

#include "cloud/Limits.h"
#include "cloud/http/HttpTypes.h"
#include "cloud/rules/PendingView.h"
#include "cloud/store/PushId.h"

namespace cloud {

class WriteBody {
  public:
    // The writes of a request body: (absolute path, stored value) pairs, and the answer's echo
    // as JSON text (echo null for a write whose answer is silent) or, for a POST, the new
    // child's push id. Throws HttpError 400, or 413 past the limits of a player's write
    // (operators have none: limits null).
    static std::vector<PendingView::Write> WritesOf(http::verb method, const TreePath& path,
                                                    const std::string& body, std::string* echo,
                                                    std::string* pushId, PushId& ids, int64_t nowMs,
                                                    const Limits* limits);
    // Parses the body of a write; a PATCH of more than limits.patchKeys keys, or a body of more
    // than limits.writeLeaves values (containers count too, so empty objects are not free), is
    // refused with HttpError 413. Malformed or too deeply nested JSON is 400.
    static json Parse(std::string_view body, bool isPatch, const Limits& limits);
    // Throws HttpError 400 when a path equals another or lies beneath it.
    static void CheckDisjoint(std::vector<TreePath> paths);
};

}  // namespace cloud
