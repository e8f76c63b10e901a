/*
 * Fires at the player for as long as its routine runs. Setting resets the sprites and marker and
 * starts CannonCor, which checks the range and awaits FireCor for each shot. A shot marks a spot,
 * waits, then hurts the player only if they are near that spot.
 */
#include "game/combat/Cannon.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/combat/Vec.h"

namespace game {

namespace {
// Gives null when the child or its renderer is missing, which is why the sprites are tested before
// use.
engine::SpriteRenderer* RendererOf(engine::Node& root, const char* child) {
    engine::Node* n = root.Find(child);
    return n ? n->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void Cannon::Awake() {
    spr1 = RendererOf(node(), "Spr1");
    spr2 = RendererOf(node(), "Spr2");
    fireEffect = node().Find("FireEffect");
    ballShadowSpr = RendererOf(node(), "BallShadow");
}

void Cannon::Setting(float fireTime_, float attackRange_) {
    engine::Vec3 pos = node().transform.position;
    int32_t y = static_cast<int32_t>(pos.y);
    if (spr1) spr1->sortingOrder = -y;
    // One above the first sprite: at y 3 the orders are -3 and -2.
    if (spr2) spr2->sortingOrder = 1 - y;
    if (fireEffect) fireEffect->SetActive(false);
    ShowMarker(false);
    attackRange = attackRange_;
    fireTime = fireTime_;
    startPos = pos;
    RememberPlayer();
    ballShadowSize = {0.43f, 0.43f, 1};
    StartRoutine(CannonCor());
}

void Cannon::ShowMarker(bool shown) {
    if (ballShadowSpr) ballShadowSpr->node().SetActive(shown);
}

engine::Routine Cannon::CannonCor() {
    // The random delay spreads out the first shots of cannons set up together.
    co_await engine::Wait(scene().random().Range(0.0f, 2.0f));
    co_await engine::Wait(fireTime);
    while (true) {
        // The loop waits for the whole 3 s shot, so shots in range start fireTime + 3 s apart. Out
        // of range, the next check comes after fireTime.
        if (DistanceToPlayer() < attackRange) co_await FireCor();
        co_await engine::Wait(fireTime);
    }
}

engine::Routine Cannon::FireCor() {
    SoundManager& sound = *SoundManager::instance;
    sound.PlayEffect(39);
    anim = "CannonFire";
    if (fireEffect) fireEffect->SetActive(true);
    // The shell lands where the character stands now.
    engine::Vec3 landing = player->node().transform.position;
    ShowMarker(true);
    if (ballShadowSpr) {
        engine::Node& marker = ballShadowSpr->node();
        marker.SetWorldPosition(landing);
        // Starts from nothing, so the marker grows to ballShadowSize on every shot rather than
        // staying at its last size.
        marker.transform.scale = {0, 0, 0};
        engine::Tweener::Of(marker).ScaleTo(ballShadowSize, kMarkerGrowTime);
    }
    // This wait and the next give the player 3 s to leave the marked spot.
    co_await engine::Wait(2.0f);
    sound.PlayEffect(40);
    co_await engine::Wait(1.0f);
    ShowMarker(false);
    sound.PlayEffect(13);
    PoolManager::instance->SpawnDestroyBoomEffect(landing);
    // Measured from the saved landing point, not from the cannon, so a player who moved away in
    // time is spared.
    if (Distance(player->node().transform.position, landing) < kBlastDistance) HitPlayer();
}

}  // namespace game
