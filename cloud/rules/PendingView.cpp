/*
 * Lays a list of writes over a base view and leaves the base as it is. The constructor files each
 * write in a tree of nodes by path, then settles which nodes still hold a value. After that a
 * look-up walks the same tree: a write at or above its path answers it, the base answers it where
 * no write meets it, and otherwise the two are merged.
 */
#include "cloud/rules/PendingView.h"

namespace cloud {

namespace {

// The part of a stored value at the keys of path from `from` on, without copying on the way.
const json* Find(const json& stored, const TreePath& path, size_t from) {
    const json* node = &stored;
    for (size_t i = from; i < path.depth(); ++i) {
        if (!node->is_object()) return nullptr;
        auto found = node->find(path.keys()[i]);
        if (found == node->end()) return nullptr;
        node = &*found;
    }
    // A null inside a written value means absent, just like a missing key.
    return node->is_null() ? nullptr : node;
}

TreePath FromKeys(const std::vector<std::string>& keys) {
    TreePath path;
    for (const auto& key : keys) path = path.Child(key);
    return path;
}

}  // namespace

PendingView::PendingView(TreeView& base, const std::vector<Write>& writes) : base_(base) {
    for (const auto& [path, value] : writes) Add(path, value);
    Settle(root_);
}

bool PendingView::Settle(Node& node) {
    node.holdsValue = node.written && !node.value->is_null();
    // Settle stands first in the "or" so that it runs for every child; the other way round, one
    // true child would leave the later ones unsettled.
    for (auto& [key, child] : node.children) node.holdsValue = Settle(*child) || node.holdsValue;
    return node.holdsValue;
}

void PendingView::Add(const TreePath& path, const json& value) {
    Node* node = &root_;
    for (size_t i = 0; i < path.depth(); ++i) {
        if (node->written) {
            // A later write inside an earlier one changes that one's value.
            if (node->value != &node->owned) {
                // Copied on the first change only, because the value belongs to the caller's list;
                // later changes edit the copy.
                node->owned = *node->value;
                node->value = &node->owned;
            }
            JsonTree::SetAt(node->owned, path.RelativeTo(path.Prefix(i)), value);
            return;
        }
        auto& child = node->children[path.keys()[i]];
        if (!child) child = std::make_unique<Node>();
        node = child.get();
    }
    // Earlier writes beneath are replaced by this one, so a written node has no children.
    node->children.clear();
    node->written = true;
    node->owned = nullptr;
    node->value = &value;
}

PendingView::Meeting PendingView::Meet(const TreePath& path) const {
    const Node* node = &root_;
    for (size_t i = 0;; ++i) {
        // Tested before the end of the path, so a write exactly at the path counts as covering it.
        if (node->written) return {node, i, nullptr};
        if (i == path.depth()) return {nullptr, 0, node};
        auto found = node->children.find(path.keys()[i]);
        if (found == node->children.end()) return {};
        node = found->second.get();
    }
}

void PendingView::Merge(json& value, const Node& node, std::vector<std::string>& keys) {
    for (const auto& [key, child] : node.children) {
        keys.push_back(key);
        if (child->written) {
            JsonTree::SetAt(value, FromKeys(keys), *child->value);
        } else {
            Merge(value, *child, keys);
        }
        keys.pop_back();
    }
}

json PendingView::Get(const TreePath& path) {
    Meeting meeting = Meet(path);
    if (meeting.covering) {
        const json* found = Find(*meeting.covering->value, path, meeting.coveringDepth);
        return found ? *found : json();
    }
    if (!meeting.at) return base_.Get(path);
    auto cached = merged_.find(path.str());
    if (cached != merged_.end()) return cached->second;
    json value = base_.Get(path);
    std::vector<std::string> keys;
    Merge(value, *meeting.at, keys);
    return merged_.emplace(path.str(), std::move(value)).first->second;
}

bool PendingView::Exists(const TreePath& path) {
    Meeting meeting = Meet(path);
    if (meeting.covering) return Find(*meeting.covering->value, path, meeting.coveringDepth);
    if (!meeting.at) return base_.Exists(path);
    // Spares the merge. When only removals lie beneath, the merge must show whether anything of
    // the base survives.
    if (meeting.at->holdsValue) return true;
    return !Get(path).is_null();
}

}  // namespace cloud
