#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"

namespace engine {

// Where the sound of an index comes from. A file under the assets folder wins:
//   effects  <assets>/Sound/Effect/<index>.wav (or .ogg, .mp3)
//   music    <assets>/Sound/Music/<index>.ogg  (or .wav, .mp3)
// otherwise a tone generated for the index (ToneSynth), as a WAV file in memory.
class SoundBank {
  public:
    struct Source {
        std::string file;          // the asset file, or "" for a generated tone
        std::vector<uint8_t> wav;  // the generated tone when there is no file
    };

    explicit SoundBank(std::string assetsRoot);

    Source Effect(int32_t index) const;
    Source Music(int32_t index) const;
    // The generated tone whatever the folder holds (a file that will not decode falls back).
    static Source GeneratedEffect(int32_t index);
    static Source GeneratedMusic(int32_t index);

    static std::string EffectPath(int32_t index);  // "Sound/Effect/12"
    static std::string MusicPath(int32_t index);   // "Sound/Music/0"

  private:
    AssetLibrary assets_;  // only its safe file lookup is used
};

}  // namespace engine
