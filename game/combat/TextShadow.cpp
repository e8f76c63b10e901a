/*
 * Mirrors a text into the TextSprite on its own node at every LateUpdate, doing nothing while
 * either is missing.
 */
#include "game/combat/TextShadow.h"

#include "engine/render/TextSprite.h"
#include "engine/scene/Node.h"

namespace game {

void TextShadow::Awake() {
    shadow_ = node().GetComponent<engine::TextSprite>();
}

void TextShadow::LateUpdate(float) {
    if (!source || !shadow_) return;
    shadow_->text = source->text;
    shadow_->height = source->height;
    shadow_->bold = source->bold;
    shadow_->maxWidth = source->maxWidth;
    // Scaled from the source, so both fade together: alpha 0.4 gives 0.3.
    shadow_->color = engine::Color{0, 0, 0, source->color.a * 0.75f};
}

}  // namespace game
