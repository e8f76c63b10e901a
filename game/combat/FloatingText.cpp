/*
 * Places, fills and raises a text, then deactivates its node when its life is over.
 */
#include "game/combat/FloatingText.h"

#include "engine/render/TextSprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"

namespace game {

void FloatingText::Awake() {
    text = node().GetComponentInChildren<engine::TextSprite>(true);
}

void FloatingText::Show(engine::Vec3 pos, std::string text_, engine::Color color, float size,
                        float rise, float riseTime, float life) {
    // Set before the tween, which starts from where the node stands.
    node().transform.position = pos;
    if (text) {
        text->text = std::move(text_);
        text->color = color;
        text->height = size;
    }
    engine::Tweener::Of(node()).MoveTo({pos.x, pos.y + rise, pos.z}, riseTime);
    // Counted from now, not from the end of the rise, so life should not be shorter than riseTime.
    Invoke([this] { Remove(); }, life);
}

void FloatingText::Remove() {
    node().SetActive(false);
}

}  // namespace game
