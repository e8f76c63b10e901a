/*
 * Finds a practice target's two sprite layers and resets their drawing order and shader keywords;
 * either layer may be missing.
 */
#include "game/combat/PracticeTarget.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace game {

namespace {
constexpr const char* kHitEffect = "HITEFFECT_ON";
constexpr const char* kOutline = "INNEROUTLINE_ON";

void KeywordsOff(engine::SpriteRenderer* layer) {
    if (!layer) return;
    layer->DisableKeyword(kHitEffect);
    layer->DisableKeyword(kOutline);
}
}  // namespace

void PracticeTarget::Awake() {
    spr1 = node().GetComponent<engine::SpriteRenderer>();
    // Stops at the first child that has a renderer, so child order matters: BuildSand creates the
    // stand before the shield, which makes the stand spr2.
    for (engine::Node* child : node().children()) {
        if ((spr2 = child->GetComponent<engine::SpriteRenderer>())) break;
    }
}

void PracticeTarget::PrepareLayers(int32_t offset1) {
    // Position must be set first. At y = 100.7 the plain order is -100, so targets lower down are
    // drawn in front.
    const auto y = static_cast<int32_t>(node().transform.position.y);
    if (spr1) spr1->sortingOrder = offset1 - y;
    if (spr2) spr2->sortingOrder = -y;
    KeywordsOff(spr1);
    KeywordsOff(spr2);
}

}  // namespace game
