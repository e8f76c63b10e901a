#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The game's sound effects and music by index, through the scene's audio (the window's device,
// or a recorder in headless runs). The two switches follow the options.
class SoundManager : public engine::Component, public engine::Singleton<SoundManager> {
  public:
    bool isBGMSound = true;
    bool isEffectSound = true;

    void Awake() override;

    void PlayEffect(int32_t index);
    void PlayBGM(int32_t index);
    void StopBGM();
    // Switching the music on plays the lobby music.
    void SetBGMSound(bool isEnable);
    void SetEffectSound(bool isEnable);
};

}  // namespace game
