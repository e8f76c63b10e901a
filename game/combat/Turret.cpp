/*
 * Runs a turret on one routine that both fires bullets and tests them against the player. Setting
 * must run first: it fixes the muzzle position and the firing mode, then starts the routine, which
 * checks every 0.1 s. Bullets come from the pool and are tracked in bulletList, to which each
 * holds a pointer.
 */
#include "game/combat/Turret.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Bullet.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/Vec.h"

namespace game {

void Turret::Awake() {
    if (engine::Node* base = node().Find("Spr1"))
        spr1 = base->GetComponent<engine::SpriteRenderer>();
    if (engine::Node* barrel = node().Find("Spr2"))
        spr2 = barrel->GetComponent<engine::SpriteRenderer>();
}

void Turret::Setting(bool isPlayerTargetDir_, float fireTime_, bool isRandomDir, float angle_) {
    engine::Vec3 pos = node().transform.position;
    int32_t y = static_cast<int32_t>(pos.y);
    // Lower y gets a higher order: y 3.7 is cut to 3, giving -2 for the base and -3 for the
    // barrel.
    if (spr1) spr1->sortingOrder = 1 - y;
    if (spr2) spr2->sortingOrder = -y;
    fireTime = fireTime_;
    isPlayerTargetDir = isPlayerTargetDir_;
    startPos = {pos.x, pos.y + 0.3f, pos.z};
    RememberPlayer();
    bulletList.clear();
    // Starts full, so the first check already exceeds fireTime and fires after 0.1 s.
    timer = fireTime;
    if (!isPlayerTargetDir && isRandomDir) {
        angle = static_cast<float>(90 * scene().random().Range(0, 4));
    } else {
        angle = angle_;
    }
    StartRoutine(TurretCor());
}

engine::Routine Turret::TurretCor() {
    while (true) {
        co_await engine::Wait(kCheck);
        timer += kCheck;
        if (timer > fireTime) Fire();
        CheckHit();
    }
}

void Turret::Fire() {
    Bullet* bullet = PoolManager::instance->SpawnBullet(startPos, kBulletLife);
    engine::Vec3 pos = node().transform.position;
    if (isPlayerTargetDir) angle = AngleTo(pos, player->node().transform.position);
    float rad = angle * 0.017453292f;
    if (bullet) {
        bullet->Fly(
            {pos.x + kBulletReach * std::cos(rad), pos.y + kBulletReach * std::sin(rad), pos.z},
            kBulletLife);
        bulletList.push_back(bullet);
        bullet->list = &bulletList;
    }
    // Reset even if the pool gave no bullet, so the next try waits a full interval.
    timer = 0;
}

void Turret::CheckHit() {
    engine::Vec3 p = player->node().transform.position;
    for (Bullet* bullet : bulletList) {
        if (Distance(bullet->node().transform.position, p) >= kHitDistance) continue;
        bullet->Stop();
        bullet->durationCor.Stop();
        bullet->list = nullptr;
        std::erase(bulletList, bullet);
        bullet->node().SetActive(false);
        HitPlayer();
        // The erase invalidated the loop's iterators, so the scan must end here; another bullet in
        // reach waits for the next check.
        return;
    }
}

}  // namespace game
