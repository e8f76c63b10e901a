#pragma once
// A posted chat line's form ("tier", "nickname", "chat"), checked: what the game sends, and
// nothing that would break a line of the export.

#include <cstddef>
#include <string>

namespace cloud {

struct ChatForm {
    static constexpr size_t kMaxMessage = 30;  // UTF-16 code units, as the game counts them

    int tier = 0;  // 0 to 6
    std::string nickname, message;

    // Throws HttpError 400 for a missing field, a tier outside 0 to 6, a nickname that is not
    // a tree key, or a message that is not one line of 1 to 30 characters.
    static ChatForm Parse(const std::string& body);
    // Length in UTF-16 code units of valid UTF-8.
    static size_t Utf16Length(const std::string& text);
};

}  // namespace cloud
