/*
 * Turns the body of a posted chat form into a checked ChatForm. Parse looks the fields up in
 * order, tier, nickname, chat, then checks the nickname as a tree key and the message as text; the
 * first failure throws, so a ChatForm that comes back has passed them all.
 */
#include "cloud/chat/ChatForm.h"

#include "cloud/HttpError.h"
#include "cloud/http/Url.h"
#include "cloud/store/TreePath.h"

namespace cloud {

namespace {

int ParseTier(const std::string& text) {
    // At most two digits reach std::stoi, so it can neither throw nor overflow. "06" passes as 6,
    // "-1" fails on its sign and "10" fails the range check below.
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw HttpError::BadRequest("tier must be 0 to 6");
    }
    int tier = std::stoi(text);
    if (tier > 6) throw HttpError::BadRequest("tier must be 0 to 6");
    return tier;
}

void CheckMessage(const std::string& message) {
    if (!IsValidUtf8(message)) throw HttpError::BadRequest("chat must be UTF-8 text");
    for (unsigned char c : message) {
        // Line breaks would split the export into false lines; no control character is text.
        if (c < 0x20 || c == 0x7F) throw HttpError::BadRequest("chat must be one line of text");
    }
    // Counts lead bytes, so it relies on the UTF-8 check above.
    size_t length = ChatForm::Utf16Length(message);
    if (length < 1 || length > ChatForm::kMaxMessage) {
        throw HttpError::BadRequest("chat must be 1 to 30 characters");
    }
}

std::string Field(const Url::Params& form, const char* name) {
    auto value = Url::Find(form, name);
    if (!value) throw HttpError::BadRequest(std::string("missing form field ") + name);
    return *value;
}

}  // namespace

ChatForm ChatForm::Parse(const std::string& body) {
    Url::Params form = Url::ParseForm(body);
    ChatForm out;
    out.tier = ParseTier(Field(form, "tier"));
    out.nickname = Field(form, "nickname");
    out.message = Field(form, "chat");
    TreePath::CheckKey(out.nickname);
    CheckMessage(out.message);
    return out;
}

size_t ChatForm::Utf16Length(const std::string& text) {
    size_t units = 0;
    for (unsigned char c : text) {
        // Continuation bytes add nothing. A lead byte from 0xF0 up starts a character beyond
        // U+FFFF, a surrogate pair in UTF-16, so 15 emoji of four bytes each fill the 30 units.
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace cloud
