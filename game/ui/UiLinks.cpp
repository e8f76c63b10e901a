#include "game/ui/UiLinks.h"

#include "game/combat/PlayerJoystick.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"

namespace game {

void UiLinks::PlayEffect(int32_t index) {
    if (SoundManager::instance) SoundManager::instance->PlayEffect(index);
}

void UiLinks::StopBGM() {
    if (SoundManager::instance) SoundManager::instance->StopBGM();
}

void UiLinks::SetBGMSound(bool isEnable) {
    if (SoundManager::instance) SoundManager::instance->SetBGMSound(isEnable);
}

void UiLinks::SetEffectSound(bool isEnable) {
    if (SoundManager::instance) SoundManager::instance->SetEffectSound(isEnable);
}

void UiLinks::SetFloatingT(bool isEnable) {
    if (PoolManager::instance) PoolManager::instance->isFloatingT = isEnable;
}

void UiLinks::SetEffectT(bool isEnable) {
    if (PoolManager::instance) PoolManager::instance->isEffectT = isEnable;
}

void UiLinks::ReleaseJoystick() {
    if (PlayerJoystick::instance) PlayerJoystick::instance->isTouch = false;
}

void UiLinks::SpawnFirework(engine::Vec3 position) {
    if (PoolManager::instance) PoolManager::instance->SpawnFireworkEffect(position);
}

}  // namespace game
