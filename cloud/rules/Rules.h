#pragma once
// The access rules of the tree (the rules file of the hosted service, in the subset that
// RuleExpr supports): who may read and write where, what a write must look like, and which
// children are indexed for ordered queries.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cloud/rules/RuleExpr.h"
#include "cloud/store/TreeIndex.h"

namespace cloud {

class Rules {
  public:
    // Parses a rules file's text; throws RulesError naming what it does not support.
    static Rules Parse(const std::string& text);
    static Rules FromFile(const std::string& path);
    // The rules this game ships (cloud/database.rules.json, built in).
    static Rules Builtin();

    // auth is null for anonymous requests.
    bool CanRead(const TreePath& path, const json* auth, TreeView& data, int64_t nowMs) const;
    // Every written path of one request; after is the tree with the whole request applied. A
    // rule above many written paths is evaluated once for all of them.
    bool CanWriteAll(const std::vector<TreePath>& paths, const json* auth, TreeView& before,
                     TreeView& after, int64_t nowMs) const;

    std::vector<IndexSpec> Indexes() const;

    struct Node {
        std::optional<RuleExpr> read, write, validate;
        std::vector<std::string> indexOn;
        std::map<std::string, std::shared_ptr<Node>> children;
        std::string wildcard;  // "$name", or empty
        std::shared_ptr<Node> wildcardNode;
    };

  private:
    // Outcomes of .write and .validate at a path, shared by the written paths of one request.
    struct Verdicts {
        std::unordered_map<std::string, bool> write, validate;
    };
    bool CanWrite(const TreePath& path, RuleContext& context, Verdicts& verdicts) const;
    static bool Judge(const RuleExpr& rule, const RuleContext& context,
                      std::unordered_map<std::string, bool>& verdicts);
    bool ValidateNew(const Node& node, const TreePath& path, const json& value,
                     std::map<std::string, std::string>& vars, RuleContext& context) const;

    std::shared_ptr<Node> root_;
};

}  // namespace cloud
