#pragma once
// The operators' side of the mailbox "list/postMail/postInfo": adding one mail to its list.

#include <string>

#include "cloud/store/Connection.h"
#include "cloud/stream/TreeChange.h"

namespace cloud {

class Mailbox {
  public:
    static const TreePath& ListPath();
    // Checks a mail (a code and a text without "_", an expiry time string "Y-M-D-h-m-s");
    // throws HttpError 400.
    static void Check(const std::string& code, const std::string& text, const std::string& expiry);
    // Appends "CODE_TEXT_EXPIRY" after the last entry (entries 0 and 1, never delivered, are
    // filled with "" when missing) and returns the change made.
    static TreeChange Add(Connection& connection, const std::string& code, const std::string& text,
                          const std::string& expiry);
};

}  // namespace cloud
