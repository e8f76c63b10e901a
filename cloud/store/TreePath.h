#pragma once
// A validated path in the JSON tree: zero or more keys, stored as "a/b/c".

#include <string>
#include <string_view>
#include <vector>

namespace cloud {

class TreePath {
  public:
    static constexpr size_t kMaxKeyBytes = 768;
    static constexpr size_t kMaxDepth = 32;

    TreePath() = default;
    // Parses "a/b/c" (already percent-decoded, no leading or trailing slash); throws HttpError 400.
    static TreePath Parse(std::string_view joined);
    // True when key is a legal tree key.
    static bool ValidKey(std::string_view key);
    // Throws HttpError 400 naming the key when it is not legal.
    static void CheckKey(std::string_view key);

    const std::vector<std::string>& keys() const { return keys_; }
    size_t depth() const { return keys_.size(); }
    bool IsRoot() const { return keys_.empty(); }
    const std::string& str() const { return joined_; }
    std::string Slashed() const { return "/" + joined_; }

    TreePath Child(std::string_view key) const;  // key must be valid (checked)
    TreePath Append(const TreePath& tail) const;
    TreePath Parent() const;  // root stays root
    TreePath Prefix(size_t n) const;
    // True when this path equals other or lies beneath it.
    bool IsWithin(const TreePath& other) const;
    // The path of this one relative to an ancestor (which must contain it).
    TreePath RelativeTo(const TreePath& ancestor) const;

    bool operator==(const TreePath& other) const { return joined_ == other.joined_; }
    bool operator<(const TreePath& other) const { return joined_ < other.joined_; }

  private:
    std::vector<std::string> keys_;
    std::string joined_;
};

// True when text is well-formed UTF-8 without overlong forms or surrogates.
bool IsValidUtf8(std::string_view text);

}  // namespace cloud
