/*
 * Runs a bomb's life as one routine started by Setting: wait for the player, redden, explode,
 * switch the node off. Place the node before calling Setting, which reads its height for the draw
 * order.
 */
#include "game/combat/Boom.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"
#include "game/combat/CameraResolution.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"

namespace game {

namespace {
constexpr float kCheck = 0.2f;
constexpr float kRedTime = 1.8f;
constexpr float kFuse = 2.0f;
}  // namespace

void Boom::Awake() {
    spr = node().GetComponent<engine::SpriteRenderer>();
}

void Boom::Setting(BoxName name, int32_t level) {
    if (spr) {
        spr->sortingOrder = -static_cast<int32_t>(node().transform.position.y);
        // Undoes the red left by an earlier fuse.
        spr->color = engine::colors::kWhite;
        spr->SetSprite(std::string("Sprite/Box/") + BoxNameText(name) + std::to_string(level));
    }
    RememberPlayer();
    StartRoutine(BoomCor());
}

engine::Routine Boom::BoomCor() {
    while (true) {
        co_await engine::Wait(kCheck);
        if (DistanceToPlayer() < kTriggerDistance) break;
    }
    // Once lit the fuse burns down even if the character walks away.
    if (spr) engine::Tweener::Of(node()).ColorTo(spr->color, engine::Color{1, 0, 0, 1}, kRedTime);
    // Outlasts the 1.8 s colour change, leaving 0.2 s at full red.
    co_await engine::Wait(kFuse);
    Explode();
}

void Boom::Explode() {
    SoundManager::instance->PlayEffect(13);
    CameraResolution::instance->ShakeCamera(0.3f, 0.8f);
    PoolManager::instance->SpawnDestroyBoomEffect(node().transform.position);
    // Distance is measured afresh here, so a player who has moved beyond 2.7 escapes.
    if (DistanceToPlayer() < kBlastDistance) HitPlayer();
    node().SetActive(false);
}

}  // namespace game
