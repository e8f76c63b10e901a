/*
 * Takes the node's generation at construction and compares it on each Get, so a reused slot reads
 * as stale.
 */
#include "engine/scene/NodeRef.h"

#include "engine/scene/Node.h"

namespace engine {

NodeRef::NodeRef(Node* node) : node_(node), generation_(node ? node->generation() : 0) {}

Node* NodeRef::Get() const {
    if (!node_ || node_->destroyed() || node_->generation() != generation_) return nullptr;
    return node_;
}

}  // namespace engine
