#pragma once

#include <utility>
#include <vector>

#include "cloud/rules/TreeView.h"

namespace cloud {

// The tree as it would be after a list of writes (path, stored value), applied in order over a
// base view; nothing is written.
class PendingView : public TreeView {
  public:
    using Write = std::pair<TreePath, json>;
    PendingView(TreeView& base, const std::vector<Write>& writes) : base_(base), writes_(writes) {}

    json Get(const TreePath& path) override;
    bool Exists(const TreePath& path) override;

    // Sets (or, with null, removes) the value at a relative path of a stored value, dropping
    // parents left empty.
    static void SetAt(json& stored, const TreePath& relative, json value);

  private:
    bool Touched(const TreePath& path) const;

    TreeView& base_;
    const std::vector<Write>& writes_;
};

}  // namespace cloud
