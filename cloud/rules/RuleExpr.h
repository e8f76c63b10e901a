#pragma once
// One expression of the rules language (the subset we support), parsed once at start-up and
// evaluated per request. Anything outside the subset is refused by Parse.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "cloud/rules/TreeView.h"

namespace cloud {

class RulesError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct RuleContext {
    const json* auth = nullptr;                                // null or {uid, provider, token}
    const std::map<std::string, std::string>* vars = nullptr;  // "$uid" -> "abc"
    TreeView* before = nullptr;                                // data and root
    TreeView* after = nullptr;                                 // newData
    TreePath path;                                             // where data and newData point
    int64_t nowMs = 0;
};

class RuleExpr {
  public:
    struct Node;

    // Parses an expression; `vars` are the $names bound at this place of the rules.
    static RuleExpr Parse(const std::string& text, const std::set<std::string>& vars);
    static RuleExpr Constant(bool value);

    // True only when the expression evaluates to the boolean true; an error counts as false.
    bool Allows(const RuleContext& context) const;
    const std::string& text() const { return text_; }

  private:
    std::shared_ptr<const Node> root_;
    std::string text_;
};

}  // namespace cloud
