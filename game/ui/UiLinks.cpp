/*
 * Static forwarders from screens to three singletons. A call looks up the manager's static
 * instance, tests it for null, then calls a method or sets a flag on it; the scene argument is
 * left unread. No state is kept here.
 */
#include "game/ui/UiLinks.h"

#include "game/combat/PlayerJoystick.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"

namespace game {

void UiLinks::PlayEffect(engine::Scene&, int32_t index) {
    if (SoundManager::instance) SoundManager::instance->PlayEffect(index);
}

void UiLinks::StopBGM(engine::Scene&) {
    if (SoundManager::instance) SoundManager::instance->StopBGM();
}

void UiLinks::SetBGMSound(engine::Scene&, bool isEnable) {
    if (SoundManager::instance) SoundManager::instance->SetBGMSound(isEnable);
}

void UiLinks::SetEffectSound(engine::Scene&, bool isEnable) {
    if (SoundManager::instance) SoundManager::instance->SetEffectSound(isEnable);
}

void UiLinks::SetFloatingT(engine::Scene&, bool isEnable) {
    // The flag lives on the pool, so a switch made while there is no pool is dropped, not
    // remembered for later.
    if (PoolManager::instance) PoolManager::instance->isFloatingT = isEnable;
}

void UiLinks::SetEffectT(engine::Scene&, bool isEnable) {
    if (PoolManager::instance) PoolManager::instance->isEffectT = isEnable;
}

void UiLinks::ReleaseJoystick(engine::Scene&) {
    if (PlayerJoystick::instance) PlayerJoystick::instance->isTouch = false;
}

void UiLinks::SpawnFirework(engine::Scene&, engine::Vec3 position) {
    if (PoolManager::instance) PoolManager::instance->SpawnFireworkEffect(position);
}

}  // namespace game
