#include "cloud/admin/Mailbox.h"

#include "cloud/HttpError.h"

namespace cloud {

const TreePath& Mailbox::ListPath() {
    static const TreePath path = TreePath::Parse("list/postMail/postInfo/name");
    return path;
}

void Mailbox::Check(const std::string& code, const std::string& text, const std::string& expiry) {
    if (code.empty() || code.find('_') != std::string::npos) {
        throw HttpError::BadRequest("a mail code is not empty and has no \"_\"");
    }
    if (text.find('_') != std::string::npos || !IsValidUtf8(text)) {
        throw HttpError::BadRequest("a mail text is UTF-8 without \"_\"");
    }
    static constexpr int kLow[] = {1, 1, 1, 0, 0, 0}, kHigh[] = {9999, 12, 31, 23, 59, 59};
    size_t start = 0;
    for (int i = 0; i < 6; ++i) {
        size_t dash = expiry.find('-', start);
        if ((i < 5) == (dash == std::string::npos)) {
            throw HttpError::BadRequest("an expiry is Y-M-D-h-m-s, such as 2025-1-31-0-0-0");
        }
        std::string part = expiry.substr(start, dash == std::string::npos ? dash : dash - start);
        if (part.empty() || part.size() > 4 ||
            part.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(part) < kLow[i] || std::stoi(part) > kHigh[i]) {
            throw HttpError::BadRequest("an expiry is Y-M-D-h-m-s, such as 2025-1-31-0-0-0");
        }
        start = dash + 1;
    }
}

TreeChange Mailbox::Add(Connection& connection, const std::string& code, const std::string& text,
                        const std::string& expiry) {
    Check(code, text, expiry);
    TreeStore& tree = connection.tree();
    int64_t next = 0;
    for (const auto& key : tree.ChildKeys(ListPath())) {
        int64_t index;
        if (!JsonTree::IsIndexKey(key, &index)) {
            throw HttpError(409, "the mail list holds a key that is not an index: " + key);
        }
        next = std::max(next, index + 1);
    }
    TreeChange change;
    change.base = ListPath();
    change.isPatch = true;
    for (int64_t filler = next; filler < 2; ++filler) {
        change.writes.emplace_back(ListPath().Child(std::to_string(filler)), "");
    }
    change.writes.emplace_back(ListPath().Child(std::to_string(std::max<int64_t>(next, 2))),
                               code + "_" + text + "_" + expiry);
    for (const auto& [path, value] : change.writes) {
        tree.Put(path, value);
        connection.index().Touch(path);
    }
    return change;
}

}  // namespace cloud
