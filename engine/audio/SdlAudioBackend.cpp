/*
 * Plays effects and music through SDL_mixer, with the sound bank deciding whether an index comes
 * from a file or a tone. Open brings up the audio system and device before it builds the object,
 * so the other methods rely on a working mixer. Effects are loaded whole as chunks and music as a
 * stream, each cached by index. A file that fails to load is reported and its generated tone is
 * cached in its place.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace engine {

namespace {

// SDL_mixer volumes run from 0 to 128, so 0.5 gives 64 and 0.3 gives 38 (from 38.4).
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(SoundBank bank, int32_t voices,
                                                       ErrorHandler onError) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        onError(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // No object exists yet to clean up, so a failure here undoes the earlier steps by hand, in
    // reverse order.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        onError(std::string("no sound: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(voices);
    return std::unique_ptr<SdlAudioBackend>(
        new SdlAudioBackend(std::move(bank), std::move(onError)));
}

SdlAudioBackend::SdlAudioBackend(SoundBank bank, ErrorHandler onError)
    : bank_(std::move(bank)), onError_(std::move(onError)) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the chunks and music it reads are freed, and both are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [index, chunk] : effects_) Mix_FreeChunk(chunk);
    for (auto& [index, m] : music_) Mix_FreeMusic(m.music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::PlayEffect(int32_t index, float volume) {
    Mix_Chunk* chunk = Effect(index);
    if (!chunk) return false;
    // The volume belongs to the cached chunk, not to one playing of it, so it is set before each
    // play.
    Mix_VolumeChunk(chunk, MixerVolume(volume));
    // Channel -1 asks for any free one; with all voices busy the call returns -1 and the effect is
    // refused.
    return Mix_PlayChannel(-1, chunk, 0) >= 0;
}

void SdlAudioBackend::PlayMusic(int32_t index, float volume) {
    // The old music stops even if the new one then fails to load.
    Mix_HaltMusic();
    Mix_Music* music = LoadMusic(index);
    if (!music) return;
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(music, -1) != 0)
        onError_("music " + std::to_string(index) + " did not play: " + Mix_GetError());
}

void SdlAudioBackend::StopMusic() {
    Mix_HaltMusic();
}

void SdlAudioBackend::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

int32_t SdlAudioBackend::effectsPlaying() const {
    return Mix_Playing(-1);
}

Mix_Chunk* SdlAudioBackend::Effect(int32_t index) {
    if (auto it = effects_.find(index); it != effects_.end()) return it->second;
    SoundBank::Source source = bank_.Effect(index);
    Mix_Chunk* chunk = LoadChunk(source);
    if (!chunk && !source.file.empty()) {
        onError_("effect file " + source.file + " did not load (" + Mix_GetError() +
                 "); a tone plays instead");
        chunk = LoadChunk(SoundBank::GeneratedEffect(index));
    }
    // A failure is not cached, so the next request tries to load again.
    if (chunk) effects_.emplace(index, chunk);
    return chunk;
}

Mix_Music* SdlAudioBackend::LoadMusic(int32_t index) {
    if (auto it = music_.find(index); it != music_.end()) return it->second.music;
    SoundBank::Source source = bank_.Music(index);
    Music entry;
    entry.music = LoadStream(source, entry.bytes);
    if (!entry.music && !source.file.empty()) {
        onError_("music file " + source.file + " did not load (" + Mix_GetError() +
                 "); a tone plays instead");
        entry.music = LoadStream(SoundBank::GeneratedMusic(index), entry.bytes);
    }
    if (!entry.music) return nullptr;
    // Moving the entry keeps the bytes' buffer, and a map node never moves once placed.
    return music_.emplace(index, std::move(entry)).first->second.music;
}

Mix_Chunk* SdlAudioBackend::LoadChunk(const SoundBank::Source& source) {
    if (!source.file.empty()) return Mix_LoadWAV(source.file.c_str());
    // The chunk gets its own decoded samples, so the WAV bytes need to last only for this call;
    // the final 1 closes the reader.
    return Mix_LoadWAV_RW(
        SDL_RWFromConstMem(source.wav.data(), static_cast<int>(source.wav.size())), 1);
}

Mix_Music* SdlAudioBackend::LoadStream(const SoundBank::Source& source,
                                       std::vector<uint8_t>& keep) {
    if (!source.file.empty()) return Mix_LoadMUS(source.file.c_str());
    // The reader does not copy its memory, so the bytes go into the caller's buffer, which must
    // outlive the music.
    keep = source.wav;
    return Mix_LoadMUS_RW(SDL_RWFromConstMem(keep.data(), static_cast<int>(keep.size())), 1);
}

}  // namespace engine
