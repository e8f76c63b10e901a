// Hits on the character, its abnormal states and its death.
#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerJoystick.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {
constexpr float kFlashTime = 0.2f;
constexpr float kDeathWait = 3.0f;
constexpr float kHitScreenRise = 0.3f;
constexpr float kHitScreenShown = 1.2f;
constexpr float kPenaltyUnfold = 1.2f;

// Disabling also drops the current touch, so a thumb held down at that moment no longer counts.
// Enabling does not restore it.
void SetJoystick(bool enable) {
    if (!PlayerJoystick::instance) return;
    PlayerJoystick::instance->isEnable = enable;
    if (!enable) PlayerJoystick::instance->isTouch = false;
}
}  // namespace

void Player::AnyDamage(int64_t damage, bool isStackDamage_, bool isCritical, bool isCriticalUp) {
    // Hits stopped here leave no trace: no dodge roll, no floating text and no OnAnyDamage.
    if (isDie || !node().activeInHierarchy() || isImmortal) return;
    GameManager& gm = *GameManager::instance;
    PoolManager& pool = *PoolManager::instance;
    engine::Vec3 pos = node().transform.position;
    // A dodge ends the hit before health, event and flash. With cookingList[34] set, 30 % of
    // dodges also restore one health point.
    if (gm.GetChance(dodge)) {
        pool.SpawnFloatingDodge(pos);
        if (playerDT.cookingList[34] && gm.GetChance(0.3f)) {
            pool.SpawnAddHealthEffect(pos, &node());
            AddHealth(1);
        }
        return;
    }
    SubHealth(isStackDamage_, damage);
    OnAnyDamage.Invoke();
    SoundManager::instance->PlayEffect(17);
    pool.SpawnFloatingDamage(pos, damage, isStackDamage_, engine::Color{1, 0, 0, 1}, 0.55f);
    IEnumHitEffect.Stop();
    IEnumHitEffect = StartRoutine(HitFlashCor());
    // Otherwise the earlier hit's routine would hide the overlay 1.2 s after its own start, in the
    // middle of the new display.
    hitScreenCor_.Stop();
    hitScreenCor_ = StartRoutine(HitScreenCor());
    // Health is read after OnAnyDamage has run, so a listener that raises it above zero still
    // prevents the death.
    if (curHealth <= 0) Die();
}

// The red overlay: up to opaque red in 0.3 s, then gone 1.2 s after the hit.
engine::Routine Player::HitScreenCor() {
    engine::ui::Image* overlay =
        CanvasManager::instance ? CanvasManager::instance->hitScreenImg : nullptr;
    if (!overlay) co_return;
    overlay->node().SetActive(true);
    overlay->color = hitColor;
    engine::Tweener::Of(overlay->node())
        .ColorTo(overlay->color, engine::Color{1, 0, 0, 1}, kHitScreenRise);
    co_await engine::Wait(kHitScreenShown);
    // The tween back toward the clear colour would end hidden at once: the overlay simply goes.
    overlay->color = hitColor;
    overlay->node().SetActive(false);
}

engine::Routine Player::HitFlashCor() {
    SetKeyword("NEGATIVE_ON", true);
    co_await engine::Wait(kFlashTime);
    SetKeyword("NEGATIVE_ON", false);
}

void Player::Die() {
    // Set first: from here AnyDamage ignores further hits, so Die is not entered twice from there,
    // and the attack loop skips its cycles.
    isDie = true;
    if (TopMenu::instance) TopMenu::instance->stageBox->SetActive(false);
    // A stopped flash never reaches its own switching off, so the keyword is cleared by hand right
    // after.
    IEnumHitEffect.Stop();
    SetKeyword("NEGATIVE_ON", false);
    SetJoystick(false);
    SoundManager::instance->PlayEffect(6);
    PoolManager::instance->SpawnDiePlayerEffect(node().transform.position);
    PlayAnimation(2, 1);
    DestorySkillObject();
    // Paid before the death wait starts, so the notice can be seen during those 3 seconds until
    // Die_ hides it.
    PayDeathPenalty();
    iEnumDie.Stop();
    iEnumDie = StartRoutine(Die_());
}

void Player::PayDeathPenalty() {
    GameManager& gm = *GameManager::instance;
    bool lighter = playerDT.cookingList[5];
    float fraction = lighter ? 0.1f : 0.2f;
    // With 1000 gold the price is 200, or 100 with cookingList[5]. Fractions are dropped, so 4
    // gold cost nothing, and the price is capped at the gold held.
    int64_t price =
        std::min(static_cast<int64_t>(fraction * static_cast<float>(playerDT.gold)), playerDT.gold);
    // If the gold cannot be taken, there is no sound, save or notice; the return to the lobby
    // follows all the same.
    if (!gm.SubGold(price)) return;
    SoundManager::instance->PlayEffect(26);
    gm.SaveGold();
    if (TopMenu* top = TopMenu::instance) {
        top->UpdatePenaltyBox(lighter, price);
        top->penaltyBox->SetActive(true);
        // The notice unfolds from no height.
        engine::Node& unfold = *top->penaltyscaleBox;
        unfold.transform.scale = {1, 0, 1};
        engine::Tweener::Of(unfold).ScaleTo({1, 1, 1}, kPenaltyUnfold);
    }
}

engine::Routine Player::Die_() {
    co_await engine::Wait(kDeathWait);
    if (TopMenu::instance) TopMenu::instance->penaltyBox->SetActive(false);
    GameManager::instance->MoveLobby();
}

void Player::AnyStun(float time) {
    // A new stun replaces the remaining time rather than adding to it: 1 s arriving 0.5 s into a 2
    // s stun ends it at 1.5 s.
    iEnumStun.Stop();
    iEnumStun = StartRoutine(StunCor(time));
}

engine::Routine Player::StunCor(float time) {
    // A restarted stun finds the flag still set, because the stopped routine never cleared it, and
    // so does not start the animation again.
    if (!isStun) {
        isStun = true;
        SetJoystick(false);
        PlayAnimation(3, 1);
    }
    co_await engine::Wait(time);
    PlayAnimation(0, 1);
    SetJoystick(true);
    isStun = false;
}

void Player::AnySlow(float time) {
    iEnumSlow.Stop();
    iEnumSlow = StartRoutine(SlowCor(time));
}

engine::Routine Player::SlowCor(float time) {
    // As with the stun, a renewed slow only starts the wait afresh; flag and keyword are still on.
    if (!isSlow) {
        isSlow = true;
        SetKeyword("HITEFFECT_ON", true);
    }
    co_await engine::Wait(time);
    SetKeyword("HITEFFECT_ON", false);
    isSlow = false;
}

void Player::AnyImmortal(float time) {
    // The latest call decides the end, so a short immortality given during a long one cuts it
    // short.
    iEnumImmortal.Stop();
    iEnumImmortal = StartRoutine(ImmortalCor(time));
}

engine::Routine Player::ImmortalCor(float time) {
    isImmortal = true;
    co_await engine::Wait(time);
    isImmortal = false;
}

void Player::RemoveAbnormal() {
    // Stopped routines do not run their closing lines, so the joystick, flags and keyword are
    // reset here. Immortality is left running.
    iEnumStun.Stop();
    iEnumSlow.Stop();
    SetJoystick(true);
    isStun = false;
    SetKeyword("HITEFFECT_ON", false);
    isSlow = false;
}

}  // namespace game
