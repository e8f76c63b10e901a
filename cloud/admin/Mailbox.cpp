#include "cloud/admin/Mailbox.h"

#include <algorithm>

#include "cloud/HttpError.h"

namespace cloud {

json MailEntry::ToJson() const {
    return {{"index", index},   {"code", code}, {"text", text},
            {"expiry", expiry}, {"raw", raw},   {"removed", removed}};
}

namespace {

MailEntry Parse(int64_t index, const json& stored) {
    MailEntry mail;
    mail.index = index;
    mail.raw = stored.is_string() ? stored.get<std::string>() : stored.dump();
    mail.removed = mail.raw.empty();
    std::vector<std::string> parts;
    size_t start = 0;
    while (stored.is_string() && !mail.removed) {
        size_t cut = mail.raw.find('_', start);
        parts.push_back(mail.raw.substr(start, cut == std::string::npos ? cut : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    parts.resize(std::max<size_t>(parts.size(), 3));
    mail.code = parts[0];
    mail.text = parts[1];
    mail.expiry = parts[2];
    return mail;
}

}  // namespace

const TreePath& Mailbox::ListPath() {
    static const TreePath path = TreePath::Parse("list/postMail/postInfo/name");
    return path;
}

std::string Mailbox::Compose(const std::string& code, const std::string& text,
                             const std::string& expiry) {
    bool plainCode =
        !code.empty() && code.size() <= 32 &&
        std::all_of(code.begin(), code.end(), [](unsigned char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
    if (!plainCode) throw HttpError::BadRequest("a mail code is 1 to 32 letters and digits");
    bool control = std::any_of(text.begin(), text.end(),
                               [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    if (text.find('_') != std::string::npos || control || text.size() > kMaxTextBytes ||
        !IsValidUtf8(text)) {
        throw HttpError::BadRequest("a mail text is one line of UTF-8, at most " +
                                    std::to_string(kMaxTextBytes) + " bytes, without \"_\"");
    }
    return code + "_" + text + "_" + expiry;
}

int64_t Mailbox::NextIndex(Connection& connection) {
    int64_t next = 0;
    for (const auto& key : connection.tree().ChildKeys(ListPath())) {
        int64_t index;
        if (!JsonTree::IsIndexKey(key, &index)) {
            throw HttpError(409, "the mail list holds a key that is not an index: " + key);
        }
        next = std::max(next, index + 1);
    }
    return next;
}

std::vector<MailEntry> Mailbox::List(Connection& connection) {
    std::vector<MailEntry> mails;
    for (const auto& key : connection.tree().ChildKeys(ListPath())) {
        int64_t index;
        if (!JsonTree::IsIndexKey(key, &index) || index < kFirstMail) continue;
        mails.push_back(Parse(index, connection.tree().Get(ListPath().Child(key))));
    }
    std::sort(mails.begin(), mails.end(),
              [](const MailEntry& a, const MailEntry& b) { return a.index < b.index; });
    return mails;
}

}  // namespace cloud
