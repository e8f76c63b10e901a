/*
 * Resolves a sound index to an asset file path or, when the lookup finds none, to a WAV tone built
 * in memory. The generated variants skip the lookup, so a caller can still get a tone after a
 * found file fails to load.
 */
#include "engine/audio/SoundBank.h"

#include "engine/audio/ToneSynth.h"

namespace engine {

SoundBank::SoundBank(std::string assetsRoot) : assets_(std::move(assetsRoot)) {}

std::string SoundBank::EffectPath(int32_t index) {
    return "Sound/Effect/" + std::to_string(index);
}

std::string SoundBank::MusicPath(int32_t index) {
    return "Sound/Music/" + std::to_string(index);
}

SoundBank::Source SoundBank::Effect(int32_t index) const {
    // The path has no extension: index 12 looks up "Sound/Effect/12" with each of these endings.
    std::string file = assets_.FindFile(EffectPath(index), {".wav", ".ogg", ".mp3"});
    return file.empty() ? GeneratedEffect(index) : Source{std::move(file), {}};
}

SoundBank::Source SoundBank::Music(int32_t index) const {
    std::string file = assets_.FindFile(MusicPath(index), {".ogg", ".wav", ".mp3"});
    return file.empty() ? GeneratedMusic(index) : Source{std::move(file), {}};
}

SoundBank::Source SoundBank::GeneratedEffect(int32_t index) {
    return {"", ToneSynth::ToWav(ToneSynth::EffectSamples(index))};
}

SoundBank::Source SoundBank::GeneratedMusic(int32_t index) {
    return {"", ToneSynth::ToWav(ToneSynth::MusicSamples(index))};
}

}  // namespace engine
