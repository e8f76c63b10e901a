/*
 * Animates an effect's picture from the time since it was last enabled.
 */
#include "game/combat/EffectFade.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/combat/Effect.h"

namespace game {

void EffectFade::Awake() {
    effect_ = node().GetComponent<Effect>();
    sprite_ = node().GetComponent<engine::SpriteRenderer>();
    if (sprite_) {
        // These stay the base values; Update scales from them, not from the last frame, so changes
        // don't pile up.
        size_ = sprite_->size;
        alpha_ = sprite_->color.a;
    }
}

void EffectFade::OnEnable() {
    time_ = 0;
}

void EffectFade::Update(float dt) {
    if (!effect_ || !sprite_) return;
    time_ += dt;
    float scale = 1, alpha = alpha_;
    if (effect_->duration > 0) {
        const float k = std::min(time_ / effect_->duration, 1.f);
        // Growth slows toward the end while fading speeds up: halfway, the scale is 1.125 and the
        // opacity 75%.
        scale = 0.6f + 0.7f * (1 - (1 - k) * (1 - k));
        alpha = alpha_ * (1 - k * k);
    } else {
        // Swings between 0.92 and 1.08 of the size.
        scale = 1 + 0.08f * std::sin(time_ * 6);
    }
    sprite_->size = size_ * scale;
    sprite_->color.a = alpha;
}

}  // namespace game
