#pragma once
// The mailbox's list "list/postMail/postInfo/name" as operators keep it: entry i is mail i,
// "CODE_TEXT_EXPIRY"; entries 0 and 1 are never offered; a removed mail leaves "" in its place.

#include <cstdint>
#include <string>
#include <vector>

#include "cloud/store/Connection.h"

namespace cloud {

// One mail of the list, addressed by its index.
struct MailEntry {
    int64_t index = 0;
    std::string code, text, expiry;  // the three parts of "CODE_TEXT_EXPIRY"
    std::string raw;                 // the entry as stored
    bool removed = false;            // a removed mail's place, kept so indexes are never reused
    json ToJson() const;
};

class Mailbox {
  public:
    static constexpr int64_t kFirstMail = 2;
    static constexpr size_t kMaxTextBytes = 300;

    static const TreePath& ListPath();
    // "CODE_TEXT_EXPIRY" from a code of letters and digits and a one-line text without "_"
    // (expiry already in the game's form); throws HttpError 400.
    static std::string Compose(const std::string& code, const std::string& text,
                               const std::string& expiry);
    // One past the highest index in the list (0 for none); throws HttpError 409 when the list
    // holds a key that is not an index.
    static int64_t NextIndex(Connection& connection);
    // Every entry from kFirstMail on, in order.
    static std::vector<MailEntry> List(Connection& connection);
};

}  // namespace cloud
