#include "cloud/rules/PendingView.h"

namespace cloud {

void PendingView::SetAt(json& stored, const TreePath& relative, json value) {
    JsonTree::SetAt(stored, relative, std::move(value));
}

bool PendingView::Touched(const TreePath& path) const {
    for (const auto& [written, value] : writes_) {
        if (written.IsWithin(path) || path.IsWithin(written)) return true;
    }
    return false;
}

json PendingView::Get(const TreePath& path) {
    // The last write covering the path gives the starting value; later writes inside it apply.
    size_t first = 0;
    json value;
    bool covered = false;
    for (size_t i = writes_.size(); i-- > 0;) {
        if (path.IsWithin(writes_[i].first)) {
            value = JsonTree::Extract(writes_[i].second, path.RelativeTo(writes_[i].first));
            first = i + 1;
            covered = true;
            break;
        }
    }
    if (!covered) value = base_.Get(path);
    for (size_t i = first; i < writes_.size(); ++i) {
        const auto& [written, stored] = writes_[i];
        if (written.IsWithin(path) && !(written == path)) {
            SetAt(value, written.RelativeTo(path), stored);
        }
    }
    return value;
}

bool PendingView::Exists(const TreePath& path) {
    if (!Touched(path)) return base_.Exists(path);
    return !Get(path).is_null();
}

}  // namespace cloud
