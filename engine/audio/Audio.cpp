/*
 * Applies the sound switches and volumes, then forwards what remains to a replaceable backend. The
 * settings and the current music index live here rather than in the backend, which is how
 * SetBackend can carry them over to a new one.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/scene/Scene.h"

namespace engine {

Audio& Audio::Of(Scene& scene) {
    if (Audio* existing = scene.service<Audio>()) return *existing;
    auto made = std::make_unique<Audio>(std::make_unique<NullAudioBackend>(&scene));
    // The reference is taken before the pointer is moved away; the object itself stays where it
    // is.
    Audio& ref = *made;
    scene.setService(std::move(made));
    return ref;
}

Audio& Audio::OpenDevice(Scene& scene, std::string assetsRoot) {
    auto report = [&scene](std::string_view message) { scene.ReportError(message); };
    Audio& audio = Of(scene);
    // Of has already supplied a working backend, so when opening yields nothing that one simply
    // stays in use.
    if (auto device =
            SdlAudioBackend::Open(SoundBank(std::move(assetsRoot)), kEffectVoices, report))
        audio.SetBackend(std::move(device));
    return audio;
}

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    backend_->SetMusicVolume(musicVolume_);
    if (music_ >= 0) backend_->PlayMusic(music_, musicVolume_);
}

void Audio::PlayEffect(int32_t index) {
    if (effectsOn_ && index >= 0) backend_->PlayEffect(index, effectsVolume_);
}

void Audio::PlayMusic(int32_t index) {
    // A refused request leaves any music already playing untouched.
    if (!musicOn_ || index < 0) return;
    backend_->PlayMusic(index, musicVolume_);
    music_ = index;
}

void Audio::StopMusic() {
    if (music_ < 0) return;
    backend_->StopMusic();
    music_ = -1;
}

void Audio::SetMusicOn(bool on) {
    musicOn_ = on;
    // StopMusic also forgets the index, so switching music on again resumes nothing; a new
    // PlayMusic is needed.
    if (!on) StopMusic();
}

void Audio::SetEffectsOn(bool on) {
    effectsOn_ = on;
}

void Audio::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->SetMusicVolume(musicVolume_);
}

void Audio::SetEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
