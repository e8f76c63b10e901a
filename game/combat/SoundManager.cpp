/*
 * Plays effects and music only while their switch is on; stopping the music is not gated.
 */
#include "game/combat/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace game {

void SoundManager::Awake() {
    RegisterSingleton();
}

void SoundManager::PlayEffect(int32_t index) {
    if (isEffectSound) engine::Audio::Of(scene()).PlayEffect(index);
}

void SoundManager::PlayBGM(int32_t index) {
    if (isBGMSound) engine::Audio::Of(scene()).PlayMusic(index);
}

void SoundManager::StopBGM() {
    engine::Audio::Of(scene()).StopMusic();
}

void SoundManager::SetBGMSound(bool isEnable) {
    // Must be set before PlayBGM, which plays nothing while the flag is false.
    isBGMSound = isEnable;
    engine::Audio::Of(scene()).SetMusicOn(isEnable);
    if (isEnable) {
        PlayBGM(0);
    } else {
        StopBGM();
    }
}

void SoundManager::SetEffectSound(bool isEnable) {
    // PlayEffect tests this flag, not the audio's own switch, so both are set together.
    isEffectSound = isEnable;
    engine::Audio::Of(scene()).SetEffectsOn(isEnable);
}

}  // namespace game
