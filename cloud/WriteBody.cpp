/*
 * Turns the body of a PUT, POST, PATCH or DELETE into the path and value pairs it stores. A body
 * with non-null limits goes through Parse, which counts while it parses; without limits it goes
 * straight to JsonTree::Parse. PATCH alone can yield several writes, or none for an empty object,
 * so its targets must also pass CheckDisjoint.
 */
#include "cloud/WriteBody.h"

#include <algorithm>

#include "cloud/HttpError.h"

namespace cloud {

std::vector<PendingView::Write> WriteBody::WritesOf(http::verb method, const TreePath& path,
                                                    const std::string& body, std::string* echo,
                                                    std::string* pushId, PushId& ids, int64_t nowMs,
                                                    const Limits* limits) {
    std::vector<PendingView::Write> writes;
    if (method == http::verb::delete_) {
        // A delete is a write of null at the path; the body is not looked at.
        writes.emplace_back(path, nullptr);
        if (echo) *echo = "null";
        return writes;
    }
    bool isPatch = method == http::verb::patch;
    json value = limits ? Parse(body, isPatch, *limits) : JsonTree::Parse(body);
    // The echo is what was sent; the stored values are then made from it in place.
    if (echo) *echo = value.dump();
    if (method == http::verb::put) {
        writes.emplace_back(path, JsonTree::Normalize(std::move(value), path.depth()));
    } else if (method == http::verb::post) {
        *pushId = ids.Next(nowMs);
        TreePath child = path.Child(*pushId);
        writes.emplace_back(child, JsonTree::Normalize(std::move(value), child.depth()));
    } else {
        if (!value.is_object())
            throw HttpError::BadRequest("Invalid data; a PATCH body is an object");
        for (auto& [key, item] : value.get_ref<json::object_t&>()) {
            // An empty key would name the patched node itself.
            if (key.empty()) TreePath::CheckKey(key);
            // A PATCH key may itself be a path: at "list", the key "rank/gold" targets
            // "list/rank/gold". That is why distinct keys can still overlap and need the check
            // below.
            TreePath target = path.Append(TreePath::Parse(key));
            writes.emplace_back(target, JsonTree::Normalize(std::move(item), target.depth()));
        }
        std::vector<TreePath> paths;
        paths.reserve(writes.size());
        for (const auto& write : writes) paths.push_back(write.first);
        CheckDisjoint(std::move(paths));
    }
    return writes;
}

json WriteBody::Parse(std::string_view body, bool isPatch, const Limits& limits) {
    if (JsonTree::NestingDepth(body) > TreePath::kMaxDepth + 1) {
        throw HttpError::BadRequest("Invalid data; nested deeper than 32 levels");
    }
    // With {"a": {"b": 1}} sent as a PATCH, keys ends at 1, as only "a" sits at depth 1, and
    // values at 3: the outer object, the inner object and the 1. Reaching a limit exactly is
    // accepted; one more throws from inside the parser, so the rest of the body is not read.
    size_t keys = 0, values = 0;
    auto count = [&](int depth, json::parse_event_t event, json&) {
        using Event = json::parse_event_t;
        if (isPatch && depth == 1 && event == Event::key && ++keys > limits.patchKeys) {
            throw HttpError(413, "Invalid data; a PATCH may set at most " +
                                     std::to_string(limits.patchKeys) + " keys");
        }
        if ((event == Event::value || event == Event::object_start ||
             event == Event::array_start) &&
            ++values > limits.writeLeaves) {
            throw HttpError(413, "Invalid data; a write may hold at most " +
                                     std::to_string(limits.writeLeaves) + " values");
        }
        // Returning false would make the parser drop the element instead of keeping it.
        return true;
    };
    try {
        return json::parse(body, count);
    } catch (const json::exception&) {
        throw HttpError::BadRequest("Invalid data; couldn't parse JSON object, array, or value.");
    }
}

void WriteBody::CheckDisjoint(std::vector<TreePath> paths) {
    // Ordered key by key, a path's descendants follow it directly.
    std::sort(paths.begin(), paths.end(),
              [](const TreePath& a, const TreePath& b) { return a.keys() < b.keys(); });
    // Comparing neighbours is enough because the sort is by keys and not by text: "a", "a/b",
    // "a-b" come out in that order, whereas as text "a-b" would fall between "a" and "a/b" and
    // hide the overlap.
    for (size_t i = 1; i < paths.size(); ++i) {
        if (paths[i].IsWithin(paths[i - 1])) {
            throw HttpError::BadRequest("Invalid data; path " + paths[i - 1].Slashed() +
                                        " is an ancestor of " + paths[i].Slashed());
        }
    }
}

}  // namespace cloud
