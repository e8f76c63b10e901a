#include "game/ui/UiLinks.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"

namespace game {

namespace {
constexpr int32_t kLobbyMusic = 0;
}  // namespace

void UiLinks::PlayEffect(engine::Scene& scene, int32_t index) { engine::Audio::Of(scene).PlayEffect(index); }

void UiLinks::StopBGM(engine::Scene& scene) { engine::Audio::Of(scene).StopMusic(); }

void UiLinks::SetBGMSound(engine::Scene& scene, bool isEnable) {
    engine::Audio& audio = engine::Audio::Of(scene);
    audio.SetMusicOn(isEnable);
    if (isEnable) audio.PlayMusic(kLobbyMusic);
}

void UiLinks::SetEffectSound(engine::Scene& scene, bool isEnable) { engine::Audio::Of(scene).SetEffectsOn(isEnable); }

void UiLinks::SetFloatingT(engine::Scene&, bool) {}

void UiLinks::SetEffectT(engine::Scene&, bool) {}

void UiLinks::ReleaseJoystick(engine::Scene&) {}

void UiLinks::SpawnFirework(engine::Scene&, engine::Vec3) {}

}  // namespace game
