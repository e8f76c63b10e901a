#pragma once
// Read access to a version of the tree (as stored, or as it would be after a write), as the
// rules see it through data, newData and root.

#include "cloud/store/JsonTree.h"
#include "cloud/store/TreePath.h"

namespace cloud {

class TreeView {
  public:
    virtual ~TreeView() = default;
    virtual json Get(const TreePath& path) = 0;  // stored form; null when absent
    virtual bool Exists(const TreePath& path) = 0;
};

}  // namespace cloud
