#pragma once

#include "cloud/rules/TreeView.h"
#include "cloud/store/TreeStore.h"

namespace cloud {

// The tree as committed (or as far as the current transaction has written it).
class StoreView : public TreeView {
  public:
    explicit StoreView(TreeStore& store) : store_(store) {}
    json Get(const TreePath& path) override { return store_.Get(path); }
    bool Exists(const TreePath& path) override { return store_.Exists(path); }

  private:
    TreeStore& store_;
};

}  // namespace cloud
