/*
 * Setting turns the node's current height into a draw order, using the renderer cached by Awake.
 */
#include "game/combat/Block.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace game {

void Block::Awake() {
    spr = node().GetComponent<engine::SpriteRenderer>();
}

void Block::Setting() {
    if (spr) spr->sortingOrder = -static_cast<int32_t>(node().transform.position.y);
}

}  // namespace game
