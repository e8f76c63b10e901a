#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cloud/rules/TreeView.h"

namespace cloud {

// The tree as it would be after a list of writes (path, stored value), applied in order over a
// base view; nothing is written, and the writes must outlive the view. The writes are sorted into a
// tree of their paths once, so a look-up costs the depth of its path plus what it returns, whatever
// the number of writes; a node above written paths is merged from the base once and kept.
class PendingView : public TreeView {
  public:
    using Write = std::pair<TreePath, json>;
    PendingView(TreeView& base, const std::vector<Write>& writes);

    json Get(const TreePath& path) override;
    bool Exists(const TreePath& path) override;

  private:
    struct Node {
        std::map<std::string, std::unique_ptr<Node>> children;
        bool written = false;         // value replaces everything beneath
        const json* value = nullptr;  // a write's own (a whole record is not copied), or owned
        json owned;                   // a written value that a later write changed
        bool holdsValue = false;      // some write at or beneath leaves a value
    };
    // Where a path meets the writes: the written node covering it (and how deep), the node at
    // the path itself, or neither.
    struct Meeting {
        const Node* covering = nullptr;
        size_t coveringDepth = 0;
        const Node* at = nullptr;
    };
    void Add(const TreePath& path, const json& value);
    // Sets holdsValue beneath node from the writes as they finally stand.
    static bool Settle(Node& node);
    Meeting Meet(const TreePath& path) const;
    static void Merge(json& value, const Node& node, std::vector<std::string>& keys);

    TreeView& base_;
    Node root_;
    std::unordered_map<std::string, json> merged_;
};

}  // namespace cloud
