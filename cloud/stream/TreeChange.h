#pragma once
// One committed write, as watchers hear of it.

#include <vector>

#include "cloud/rules/PendingView.h"

namespace cloud {

struct TreeChange {
    TreePath base;  // the request's path
    bool isPatch = false;
    std::vector<PendingView::Write> writes;  // absolute paths, stored values (null = removed)
};

}  // namespace cloud
