/*
 * Carries a hit on any box from health loss through cracks, damage number and flash to the break.
 * AnyDamage drives that order and leaves the ending to the derived class through IsBroken and Die.
 * Derived classes call PrepareSprite or ShowSprite while setting up and BeginBreak when dying.
 */
#include "game/combat/BoxBase.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
constexpr float kHitFlash = 0.07f;
}  // namespace

// The upper-case BOX names and the mixed-case Box names are separate sets of pictures, so both
// loops to 48 are needed.
void DeclareBoxSprites(engine::AssetLibrary& assets) {
    for (int32_t level = 1; level <= 48; ++level)
        assets.Declare("Sprite/Box/BOX" + std::to_string(level));
    for (int32_t level = 1; level <= 3; ++level)
        assets.Declare("Sprite/Box/TREASURE" + std::to_string(level));
    assets.Declare("Sprite/Box/BoxMoney");
    assets.Declare("Sprite/Box/BoxWaffle");
    // The box book's pictures, which the bosses wear too.
    for (int32_t level = 1; level <= 48; ++level)
        assets.Declare("Sprite/Box/Box" + std::to_string(level));
}

void BoxBase::Awake() {
    boxSpr = node().GetComponent<engine::SpriteRenderer>();
    if (engine::Node* crack = node().Find("Crack"))
        crackSpr = crack->GetComponent<engine::SpriteRenderer>();
}

int32_t BoxBase::CrackStage(double healthShare) {
    // Written as a negation so that a NaN share also counts as undamaged. Below it, 0.6 gives
    // stage 1, 0.3 gives 2 and 0.1 gives the last stage.
    if (!(healthShare < 0.75)) return 0;
    if (healthShare >= 0.5) return 1;
    if (healthShare >= 0.25) return 2;
    return kCrackStages;
}

void BoxBase::ShowCracks() {
    if (!crackSpr) return;
    // While stacks remain the share is held at 1, so cracks appear only on the final stretch of
    // health. The same value avoids dividing by a zero maximum.
    const double share = healthStack > 0 || maxHealth <= 0
                             ? 1.0
                             : static_cast<double>(curHealth) / static_cast<double>(maxHealth);
    const int32_t stage = CrackStage(share);
    crackSpr->enabled = stage > 0;
    if (stage == 0) return;
    crackSpr->SetSprite("Sprite/Box/Crack" + std::to_string(stage));
    if (boxSpr) crackSpr->sortingOrder = boxSpr->sortingOrder + 1;
}

// Clears the flash, outline and cracks of earlier use; the node must already be in place for the
// depth order.
void BoxBase::PrepareSprite() {
    if (!boxSpr) return;
    boxSpr->sortingOrder = -static_cast<int32_t>(node().transform.position.y);
    boxSpr->DisableKeyword("HITEFFECT_ON");
    boxSpr->DisableKeyword("INNEROUTLINE_ON");
    if (crackSpr) crackSpr->enabled = false;
}

bool BoxBase::ShowSprite(const std::string& path) {
    // Checked before anything changes, so a missing picture leaves the current one showing.
    if (!engine::Renderer::Of(scene()).assets().Exists(path)) return false;
    if (boxSpr) {
        boxSpr->SetSprite(path);
        boxSpr->enabled = true;
    }
    return true;
}

// Health drops first because the cracks and the break test read it. Die comes last, as it may
// switch the node off; hits on an inactive box are ignored.
void BoxBase::AnyDamage(int64_t damage, bool isStackDamage, bool isCritical, bool isCriticalUp) {
    if (!node().activeInHierarchy()) return;
    SubHealth(isStackDamage, damage);
    ShowCracks();
    PoolManager::instance->SpawnHitDamage(node().transform.position, damage, isStackDamage,
                                          isCritical, isCriticalUp);
    FlashHit(boxSpr, kHitFlash);
    if (IsBroken()) Die();
}

void BoxBase::StopHitEffect() {
    IEnumHitEffect.Stop();
    // Stopping the routine midway would leave the flash on, so it is cleared by hand.
    if (boxSpr) boxSpr->DisableKeyword("HITEFFECT_ON");
}

void BoxBase::BeginBreak() {
    StopHitEffect();
    GameManager::instance->player->RemoveTarget(this);
    PoolManager::instance->SpawnDestroyBoxEffect(node().transform.position);
}

}  // namespace game
