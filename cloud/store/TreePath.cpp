/*
 * Validates tree keys and builds paths from them, refusing bad input with a 400 error. Text from
 * outside enters through Parse or Child, where CheckKey tests each key; the other methods only
 * recombine keys that have already passed. A path holds its keys twice, as a list and as one
 * slash-joined string, and each method that builds a path has to keep the two alike, since depth
 * comes from the list and comparison from the string.
 */
#include "cloud/store/TreePath.h"

#include "cloud/HttpError.h"

#include <cstdint>

namespace cloud {

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        size_t extra;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the last continuation byte, so the loop below never reads past
        // the end of a cut-off sequence.
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Indexed by the number of continuation bytes: the smallest code point that needs that
        // length. C0 AF decodes to 0x2F, below 0x80, so this overlong slash is refused; E2 82 AC
        // gives 0x20AC, which is at least 0x800, and passes.
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool TreePath::ValidKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyBytes) return false;
    for (char ch : key) {
        auto c = static_cast<unsigned char>(ch);
        // Refusing control bytes also keeps the \x01 that TreeStore puts between keys from
        // occurring inside one. Bytes from 0x80 up pass here and are judged by the UTF-8 check at
        // the end.
        if (c < 0x20 || c == 0x7F) return false;
        switch (c) {
            case '.':
            case '$':
            case '#':
            case '[':
            case ']':
            case '/':
                return false;
            default:
                break;
        }
    }
    return IsValidUtf8(key);
}

void TreePath::CheckKey(std::string_view key) {
    if (ValidKey(key)) return;
    std::string shown(key.substr(0, 64));
    // Control bytes would make the error text itself unreadable.
    for (char& ch : shown) {
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
    }
    if (!IsValidUtf8(shown)) shown = "(not UTF-8)";
    throw HttpError::BadRequest("Invalid key: \"" + shown +
                                "\" (keys are 1 to 768 bytes of UTF-8 without . $ # [ ] / or "
                                "control characters)");
}

TreePath TreePath::Parse(std::string_view joined) {
    TreePath path;
    if (joined.empty()) return path;
    size_t start = 0;
    while (true) {
        size_t slash = joined.find('/', start);
        std::string_view key = joined.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Catches "a//b", "/a" and "a/" alike: after a final slash, start equals the length and
        // substr yields an empty key.
        if (key.empty())
            throw HttpError::BadRequest("Invalid path: empty key in \"/" +
                                        std::string(joined.substr(0, 200)) + "\"");
        CheckKey(key);
        path.keys_.emplace_back(key);
        // Tested after the push, so 32 keys pass and the 33rd throws.
        if (path.keys_.size() > kMaxDepth) {
            throw HttpError::BadRequest("Invalid path: deeper than 32 levels");
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    path.joined_ = std::string(joined);
    return path;
}

TreePath TreePath::Child(std::string_view key) const {
    CheckKey(key);
    if (keys_.size() >= kMaxDepth)
        throw HttpError::BadRequest("Invalid path: deeper than 32 levels");
    TreePath child = *this;
    child.keys_.emplace_back(key);
    if (!child.joined_.empty()) child.joined_ += '/';
    child.joined_ += key;
    return child;
}

TreePath TreePath::Append(const TreePath& tail) const {
    if (keys_.size() + tail.keys_.size() > kMaxDepth) {
        throw HttpError::BadRequest("Invalid path: deeper than 32 levels");
    }
    TreePath out = *this;
    for (const auto& key : tail.keys_) out.keys_.push_back(key);
    if (!out.joined_.empty() && !tail.joined_.empty()) out.joined_ += '/';
    out.joined_ += tail.joined_;
    return out;
}

TreePath TreePath::Prefix(size_t n) const {
    if (n >= keys_.size()) return *this;
    TreePath out;
    for (size_t i = 0; i < n; ++i) {
        if (i) out.joined_ += '/';
        out.joined_ += keys_[i];
        out.keys_.push_back(keys_[i]);
    }
    return out;
}

TreePath TreePath::Parent() const {
    return keys_.empty() ? *this : Prefix(keys_.size() - 1);
}

bool TreePath::IsWithin(const TreePath& other) const {
    if (other.keys_.size() > keys_.size()) return false;
    if (other.joined_.empty()) return true;
    // The byte after the shared text has to be a slash: "ab" begins with "a" but is not within it,
    // while "a/b" is.
    return joined_.compare(0, other.joined_.size(), other.joined_) == 0 &&
           (joined_.size() == other.joined_.size() || joined_[other.joined_.size()] == '/');
}

TreePath TreePath::RelativeTo(const TreePath& ancestor) const {
    TreePath out;
    // Only the ancestor's depth is used, its keys are not compared: "a/b/c" relative to "a" gives
    // "b/c", and an ancestor of equal depth gives the root.
    for (size_t i = ancestor.keys_.size(); i < keys_.size(); ++i) {
        if (!out.joined_.empty()) out.joined_ += '/';
        out.joined_ += keys_[i];
        out.keys_.push_back(keys_[i]);
    }
    return out;
}

}  // namespace cloud
